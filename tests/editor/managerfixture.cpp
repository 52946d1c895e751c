/*
 * Builds one property tree from item templates or records and lets tests reach its items by path,
 * with no widget involved. Both build() and show() end in replaceTree(), which clears the manager
 * before filling the tree, so a property pointer must not be kept across them. The connections
 * made in the constructor outlast such a change, as the manager itself stays. What it emits piles
 * up as text in m_signals until takeSignals() hands it over.
 */
#include "managerfixture.h"

#include <kamprofile/kamprofileutils.h>
#include <kamprofilepropertywidget/scopedmute_p.h>
#include <support/samples.h>

using namespace TestSupport;

namespace {

void addExtraStreams(QDomDocument &document, int count)
{
    // Each copy is taken from the first audiostream element, which stays as it is because the
    // suffix goes to a clone and the clones are appended behind it. A count of 2 adds copies with
    // the suffix numbers 0 and 1.
    QDomElement format = document.documentElement();
    for (int stream = 0; stream < count; ++stream) {
        QDomElement copy = format.firstChildElement("audiostream").cloneNode().toElement();
        KamProfileUtils::addSuffixDomElementTagName(copy, QString::number(stream));
        format.appendChild(copy);
    }
}

} // namespace

ManagerFixture::ManagerFixture(const QString &items)
{
    build(items);
    recordSignals();
}

void ManagerFixture::build(const QString &items)
{
    QDomDocument parsed;
    // An XML document has one root element, so the wrapper lets the items be several siblings or
    // nothing at all.
    if (!parsed.setContent("<format>" + items + "</format>"))
        qFatal("The test's template is not well-formed");
    replaceTree(parsed);
}

void ManagerFixture::show(QList<KamProfileData> records)
{
    // The pointers lead into the function's own copy of the list, which lives until the values are
    // set. The list must not be empty, since first() is used below.
    QList<KamProfileData *> pointers;
    manager.clearUrls();
    for (KamProfileData &record : records) {
        pointers.append(&record);
        manager.addUrl(record.url);
    }

    QDomDocument composed = store().mergeTemplates(pointers);
    store().applyTemplates(composed);
    store().refreshSimpleGroup(composed);
    addExtraStreams(composed, records.first().extAu.extAuCounts());
    replaceTree(composed);

    manager.rebuildForChoices(root, records.first());
    const ScopedMute mute(&manager);
    Manager::setProfileData(root, records.first());
}

void ManagerFixture::replaceTree(const QDomDocument &newDocument)
{
    const ScopedMute mute(&manager);
    // The blocker silences the manager's own signals, so a rebuild leaves nothing in the recorded
    // ones.
    const QSignalBlocker blocker(manager);
    manager.clear();
    document = newDocument;
    root = manager.addProperty("Profile");
    QDomElement element = document.documentElement();
    manager.setValue(root, element, document);
}

KaProperty *ManagerFixture::find(const QString &path) const
{
    // An empty path yields the root, as there is no id to look for. Once an id is missing, the
    // result stays null for the rest of the path.
    KaProperty *property = root;
    for (const QString &id : path.split('>', Qt::SkipEmptyParts))
        property = property ? property->findProperty(id) : nullptr;
    return property;
}

KaProperty *ManagerFixture::item(const QString &path) const
{
    KaProperty *property = find(path);
    if (!property)
        qFatal("The tree has no item %s", qPrintable(path));
    return property;
}

QString ManagerFixture::text(const QString &path) const
{
    return item(path)->valueText();
}

QStringList ManagerFixture::ids(const QString &path) const
{
    QStringList ids;
    for (const KaProperty *child : item(path)->subProperties())
        ids.append(child->propertyName());
    return ids;
}

KaEnumPropertyManager *ManagerFixture::lists(const QString &path) const
{
    // Gives null for an item that is no list, so names(), data() and pick() need the path of one.
    return qobject_cast<KaEnumPropertyManager *>(item(path)->propertyManager());
}

QStringList ManagerFixture::names(const QString &path) const
{
    return lists(path)->enumNames(item(path));
}

QStringList ManagerFixture::data(const QString &path) const
{
    const QMap<int, QVariant> entries = lists(path)->enumData(item(path));
    QStringList texts;
    // The map may have gaps, which appear as "(none)": with the keys 0 and 3 the result has four
    // texts. The empty check comes first because lastKey() needs an entry.
    for (int index = 0; !entries.isEmpty() && index <= entries.lastKey(); ++index)
        texts.append(entries.value(index, "(none)").toString());
    return texts;
}

void ManagerFixture::write(const QString &path, const QVariant &value) const
{
    Manager::setPropertyValue(item(path), value);
}

QVariant ManagerFixture::read(const QString &path) const
{
    return Manager::propertyValue(item(path));
}

void ManagerFixture::pick(const QString &path, const QString &name) const
{
    KaEnumPropertyManager *listManager = lists(path);
    KaProperty *list = item(path);
    list->setValid(true);
    const int index = listManager->setValueByName(list, name);
    if (index < 0)
        qFatal("%s has no entry %s", qPrintable(path), qPrintable(name));
    listManager->activated(list, index);
}

KamProfileData ManagerFixture::collect(bool forSave) const
{
    KamProfileData record;
    Manager::getProfileData(root, record, forSave);
    return record;
}

QStringList ManagerFixture::takeSignals()
{
    return std::exchange(m_signals, {});
}

void ManagerFixture::recordSignals()
{
    // m_recorder is declared last and so destroyed first, which ends the connections before
    // m_signals goes away.
    const auto record = [this](auto signal, auto describe) {
        QObject::connect(&manager, signal, &m_recorder, describe);
    };
    const auto add = [this](const QStringList &words) { m_signals.append(words.join(' ')); };

    record(&Manager::propertyChanged, [=](KaProperty *prop) { add({"changed", prop->propertyName()}); });
    record(&Manager::valueChanged, [=](KaProperty *prop) { add({"built", prop->propertyName()}); });
    record(&Manager::groupChanged, [=](KaProperty *prop) { add({"rebuilt", prop->propertyName()}); });
    record(qOverload<KaProperty *, int>(&Manager::enumValueChanged), [=](KaProperty *prop, int index) {
        add({"index", prop->propertyName(), QString::number(index)});
    });
    record(&Manager::asyncShowBitCalcDialog, [=](KaProperty *, const QString &from) {
        add({"calculator", from});
    });
    record(&Manager::asyncShowSplitDialog, [=](int type, KaProperty *, const QString &from) {
        add({"split", QString::number(type), from});
    });
    record(&Manager::asyncEnableAudioVbrQuality, [=](int mode) { add({"audioVbr", QString::number(mode)}); });
    record(&Manager::asyncEnableVideoVbrQuality, [=](int mode) { add({"videoVbr", QString::number(mode)}); });
    record(&Manager::asyncVerifyPropertyValue, [=](KaProperty *, const QString &id) { add({"verify", id}); });
    record(&Manager::asyncLinkedPropertyValue, [=](KaProperty *, const QString &id) { add({"linked", id}); });
}
