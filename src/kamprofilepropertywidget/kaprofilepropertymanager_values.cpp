// Between the value of one property and the form in which a record keeps it.

#include "kaprofilepropertymanager_p.h"

#include "profiletree_p.h"
#include "treewatch_p.h"

#include <kamprofile/kammultivalue.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/variantutils_p.h>
#include <kapropertybrowser/managers/kaboolpropertymanager.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <kapropertybrowser/managers/kagrouppropertymanager.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/kamultibtnpropertymanager.h>
#include <kapropertybrowser/managers/karectpropertymanager.h>
#include <kapropertybrowser/managers/kasizepropertymanager.h>
#include <kapropertybrowser/managers/kastringpropertymanager.h>
#include <kapropertybrowser/managers/katextpropertymanager.h>
#include <kapropertybrowser/managers/katimepropertymanager.h>
#include <kapropertybrowser/multivalues.h>

#include <QDebug>
#include <QTime>

#include <cmath>
#include <limits>

namespace {

using Private = KaProfilePropertyManagerPrivate;

constexpr int TemporaryEntry = KaEnumPropertyManager::TemporaryEntry;

// Volumes are shown in percent, and stored on a scale where 100% is 256.

constexpr int FullVolume = 256;

double storedVolume(const QString &shown)
{
    const int typed = shown.section(u'%', 0, 0).toInt();
    const int percent = typed < 0 ? 100 : qMin(typed, 200);
    return percent * FullVolume / 100.0;
}

QString shownVolume(const QString &stored)
{
    if (stored.endsWith(u'%'))
        return stored;

    // A stored percentage such as 145.92 is not exact in binary, and would be cut to the one below.
    constexpr double Tolerance = 1e-6;
    const double percent = stored.toDouble() * 100 / FullVolume;
    const bool fits = std::abs(percent) < std::numeric_limits<int>::max(); // NaN does not.
    return QStringLiteral("%1%").arg(fits ? int(percent + std::copysign(Tolerance, percent)) : 0);
}

// Outside the video stream, "r" is shown as the seconds between two pictures, and stored as a rate.

bool isPictureInterval(const KaProperty *list)
{
    return list->propertyName() == ItemId::FrameRate && ProfileTree::parentName(list) != ItemId::VideoStream;
}

QString storedInterval(const QString &shown)
{
    return QStringLiteral("1.0/%1.0000").arg(shown);
}

std::optional<QString> shownInterval(const QString &stored)
{
    const QStringList fraction = stored.split(u'/');
    const QStringList seconds = fraction.value(1).split(u'.');
    if (fraction.size() != 2 || seconds.size() != 2)
        return std::nullopt;
    return seconds.first();
}

QString shownSplit(const QString &stored)
{
    if (stored.size() > 2 && stored.endsWith(u"MB"))
        return QStringLiteral("%1(%2)").arg(QObject::tr("Customize Split Size..."), stored);
    return QStringLiteral("%1(%2%3)")
        .arg(QObject::tr("Customize Split Time..."), QString::number(stored.toInt() / 60),
             QObject::tr("Minute(s)"));
}

QVariant readFreeText(const KaEnumPropertyManager *manager, const KaProperty *list, const QString &text)
{
    if (text == multiValues)
        return multiValueMarker();
    if (list->propertyName() == ItemId::Volume)
        return storedVolume(text);
    if (list->propertyName() == ItemId::Split)
        return manager->valueData(list);
    return isPictureInterval(list) ? storedInterval(text) : text;
}

void showSplit(KaEnumPropertyManager *manager, KaProperty *list, const QVariant &value)
{
    // Two times within one minute read alike, and a list refuses the text that it shows already.
    const QString text = shownSplit(storedText(value));
    if (manager->valueText(list) == text && !equalsConverted(manager->valueData(list), value)) {
        const QSignalBlocker blocker(manager);
        manager->setValue(list, TemporaryEntry);
    }
    manager->setValue(list, TemporaryEntry, text, value);
}

void writeUnlisted(KaEnumPropertyManager *manager, KaProperty *list, const QVariant &value)
{
    const QString id = list->propertyName();
    const QString text = storedText(value);
    const auto show = [&](const QString &shown) { manager->setValue(list, TemporaryEntry, shown, value); };

    if (id == ItemId::Split) {
        showSplit(manager, list, value);
    } else if (id == ItemId::TimeDelay) {
        const QString shown = text == u"-1" ? QStringLiteral(" ") : text;
        manager->setValue(list, TemporaryEntry, shown, shown);
    } else if (isPictureInterval(list)) {
        if (const auto seconds = shownInterval(text))
            show(*seconds);
    } else if (id == ItemId::Duration) {
        manager->addEnumNames(list, text);
        show(text);
    } else if (id == ItemId::Volume) {
        show(shownVolume(text));
    } else if (id == ItemId::VideoCodec) {
        manager->setValueByName(list, text);
    } else {
        show(text);
    }
}

void showYesAndNo(KaBoolPropertyManager *manager, const KaProperty *property)
{
    manager->insertTextShowMap(property->propertyName(), KaProfilePropertyManager::tr("Yes"),
                               KaProfilePropertyManager::tr("No"));
}

// A null text is no value, but an empty one is: the user cleared the field. The typed managers take the two
// for equal and keep the null text that a property starts with, so a note tells them apart.

constexpr QLatin1StringView ClearedNote("cleared");

QVariant readText(const KaProperty *property, const QString &text)
{
    if (!text.isNull())
        return text;
    return ProfileTree::note(property, ClearedNote).toBool() ? QVariant(QStringLiteral("")) : QVariant();
}

template <class Manager>
void writeText(Manager *manager, KaProperty *property, const QString &text)
{
    // The text of a group node names its source file, and nobody cleared that.
    if (text.isEmpty() && !text.isNull() && manager->value(property).isNull()
        && !DType::isContainer(ProfileTree::kindOf(property)))
        ProfileTree::setNote(property, ClearedNote, true);
    else
        manager->setValue(property, text);
}

// A read() and a write() for each class of manager. The templates serve those that hold a record's value as
// it is: texts, numbers, sizes and rectangles.

template <class Manager>
QVariant read(Manager *manager, const KaProperty *property)
{
    if (!property->isValid())
        return {};
    if constexpr (std::is_same_v<decltype(manager->value(property)), QString>)
        return readText(property, manager->value(property));
    else
        return manager->value(property);
}

template <class Manager>
void write(Manager *manager, KaProperty *property, const QVariant &value)
{
    using Value = decltype(manager->value(property));
    if constexpr (std::is_same_v<Value, QString>)
        writeText(manager, property, isMultiValueMarker(value) ? multiValues : storedText(value));
    else
        manager->setValue(property, value.value<Value>());
}

QVariant read(KaTimePropertyManager *manager, const KaProperty *property)
{
    // What could not be shown as a time must not come back as an empty text, in place of the record's value.
    const QTime time = manager->value(property);
    return property->isValid() && time.isValid() ? QVariant(storedText(time)) : QVariant();
}

QVariant read(KaBoolPropertyManager *manager, const KaProperty *property)
{
    showYesAndNo(manager, property);
    const int state = manager->value(property);
    return state == Qt::PartiallyChecked ? multiValueMarker() : QVariant(state == Qt::Checked);
}

void write(KaBoolPropertyManager *manager, KaProperty *property, const QVariant &value)
{
    showYesAndNo(manager, property);
    const Qt::CheckState state = value.toBool() ? Qt::Checked : Qt::Unchecked;
    manager->setValue(property, isMultiValueMarker(value) ? Qt::PartiallyChecked : state);
}

QVariant read(KaEnumPropertyManager *manager, const KaProperty *list)
{
    const QString text = manager->valueText(list);
    if (!list->isValid() || text.isNull())
        return {};

    const int index = manager->value(list);
    if (index == TemporaryEntry || manager->findName(list, text) != index)
        return readFreeText(manager, list, text);
    if (ProfileTree::offersNoChoice(list))
        return {};

    const QString id = ProfileTree::baseId(list);
    if (id == ItemId::VideoQuality || id == ItemId::AudioQuality)
        return index;

    // Presets may share a codec, which leads back to the first of them only. The others go by their names.
    const QVariant data = manager->dataByIndex(list, index);
    const bool ambiguous = data.isValid() && manager->findData(list, data) != index;
    return ambiguous && Private::isRootChangeList(list) ? text : data;
}

void write(KaEnumPropertyManager *manager, KaProperty *list, const QVariant &value)
{
    if (isMultiValueMarker(value))
        manager->setValue(list, TemporaryEntry, multiValues, value);
    else if (list->propertyName() == ItemId::VideoQuality
             || ProfileTree::baseId(list) == ItemId::AudioQuality)
        manager->setValue(list, value.toInt());
    else if (const int index = ProfileTree::entryWithData(list, value); index >= 0)
        manager->setValue(list, index);
    else
        writeUnlisted(manager, list, value);
}

QVariant read(KaGroupPropertyManager *, const KaProperty *)
{
    return {};
}

void write(KaGroupPropertyManager *, KaProperty *, const QVariant &) {}

template <class... Managers, class Action>
bool callWithOneOf(KaAbstractPropertyManager *manager, const Action &action)
{
    const auto attempt = [&](auto *typed) {
        if (typed)
            action(typed);
        return typed != nullptr;
    };
    return (attempt(qobject_cast<Managers *>(manager)) || ...);
}

/// Calls @p action with the property's manager, cast to its class. False when no item kind uses that class.
template <class Action>
bool withTypedManager(const KaProperty *property, const Action &action)
{
    return callWithOneOf<KaEnumPropertyManager, KaStringPropertyManager, KaTextPropertyManager,
                         KaIntPropertyManager, KaBoolPropertyManager, KaSizePropertyManager,
                         KaRectPropertyManager, KaGroupPropertyManager, KaTimePropertyManager,
                         KaMultiBtnPropertyManager>(property->propertyManager(), action);
}

QString managerClassName(const KaProperty *property)
{
    return QString::fromLatin1(property->propertyManager()->metaObject()->className());
}

} // namespace

bool KaProfilePropertyManagerPrivate::showsMultiValues(const KaProperty *property)
{
    // A cover has no value text.
    const auto *covers = qobject_cast<KaMultiBtnPropertyManager *>(property->propertyManager());
    return (covers ? covers->value(property) : property->valueText()) == multiValues;
}

QVariant KaProfilePropertyManager::propertyValue(const KaProperty *prop)
{
    QVariant value;
    if (!prop || withTypedManager(prop, [&](auto *manager) { value = read(manager, prop); }))
        return value;

    qDebug() << "Can't get value to" << managerClassName(prop);
    return prop->isValid() ? QVariant(prop->valueText()) : QVariant();
}

void KaProfilePropertyManager::setPropertyValue(KaProperty *property, const QVariant &value)
{
    if (!property)
        return;

    const bool usable = isUsable(value);
    const auto setValid = [&] { property->setValid(usable); };
    const auto store = [&] {
        if (!withTypedManager(property, [&](auto *manager) { write(manager, property, value); }))
            qDebug() << "Can't set value to" << managerClassName(property);
    };
    // First for the receivers of the change, and then again because an open editor takes it for an edit.
    TreeWatch(property).run(setValid, store, setValid);
}
