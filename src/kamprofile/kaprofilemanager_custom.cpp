// Finding, writing and deleting the user's own profiles.
//
// The writers start from the file: the loaded document's references name this installation's folder.

#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "folderedit_p.h"
#include "kamprofiledata.h"
#include "profilekeys_p.h"
#include "profileurl_p.h"
#include "variantutils_p.h"
#include "xmlfile_p.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QByteArray serialized(const QDomElement &root)
{
    constexpr int Indent = 4;
    QString text;
    QTextStream stream(&text);
    root.save(stream, Indent);
    return text.toUtf8();
}

/// The file name belongs to one conversion, and the quality indexes follow from the bitrates.
bool isSaved(const QString &id)
{
    return id != ItemId::FileName && id != ItemId::VideoQuality && id != ItemId::AudioQuality;
}

void setSavedValues(QDomElement &root, const QMap<QString, QVariant> &values)
{
    // Readers take the first such element, so any that stayed would hide the new one.
    Dom::removeChildren(root, Tag::Customs);
    QDomElement customs = Dom::appendElement(root, Tag::Customs);
    customs.setAttribute(Attr::Visible, AttrValue::False);

    for (const auto &[id, value] : values.asKeyValueRange()) {
        if (!value.isValid() || !isSaved(id))
            continue;
        QDomElement entry = Dom::appendElement(customs, Tag::CustomData);
        entry.setAttribute(Attr::Key, XmlFile::legalText(id));
        entry.setAttribute(Attr::Value, XmlFile::legalText(storedText(value)));
    }
}

void setName(const KaProfileManager &store, const QDomElement &root, const QString &name)
{
    QDomElement element = root.firstChildElement(Tag::Name);
    store.setTextValueEx(element, XmlFile::legalText(name));
}

void fileUnderUserDefined(const QDomElement &root)
{
    for (const QLatin1StringView tag : Tag::Catalogs) {
        QDomElement catalog = root.firstChildElement(tag);
        for (QDomElement child = catalog.firstChildElement(Tag::Item); !child.isNull();)
            catalog.removeChild(std::exchange(child, child.nextSiblingElement()));
        Dom::appendItem(catalog, GroupKey::UserDefined);
    }
}

using Change = FolderEdit::Change;

QString numberedUrl(const QString &folder, int number)
{
    return ProfileUrl::inFolder(folder, QString::number(number) + FileSuffix::Profile);
}

/// Whether @p url names a file by its number alone, which it then gives in @p number.
bool isNumbered(const QString &folder, const QString &url, int &number)
{
    bool ok = false;
    number = KaProfileManagerPrivate::profileFileName(url).toInt(&ok);
    return ok && number > 0 && numberedUrl(folder, number) == url;
}

/// Puts a file under the lowest number that no loaded profile holds, trying one number after the other
/// until @p place finds one that no file has.
Change placeAtFreeNumber(const KaProfileManagerPrivate &store,
                         const std::function<Change(const QString &)> &place, QString &placed)
{
    for (int number = 1;; ++number) {
        placed = numberedUrl(store.customDir, number);
        if (store.document(placed))
            continue;
        const Change change = place(placed);
        if (change != Change::Taken)
            return change;
    }
}

} // namespace

QString KaProfileManagerPrivate::installCustomProfile(const QByteArray &content, const QString &renamedUrl,
                                                      const QByteArray &renamedContent,
                                                      const QString &replacedUrl)
{
    if (customDir.isEmpty() || !XmlFile::makeFolder(customDir) || XmlFile::parsed(content).isNull())
        return {};

    const QString renamed = loadedUrl(renamedUrl);
    QString replaced;
    if (isCustom(replacedUrl) && loadedUrl(replacedUrl) != renamed)
        replaced = loadedUrl(replacedUrl);

    // The profile takes a free number first, where it replaces nothing. A replaced profile goes only once
    // its successor is complete, and lends it its number when that is lower.
    FolderEdit edit;
    QList<FolderEdit::Step> steps;
    QString temporary;
    QString placed;
    if (renamed.isEmpty()) {
        const auto placeNew = [&](const QString &url) { return edit.move(temporary, url); };
        steps.append({[&] { return edit.writeTemporary(numberedUrl(customDir, 1), content, temporary); },
                      [&] { return edit.remove(temporary); }});
        steps.append({[&, placeNew] { return placeAtFreeNumber(*this, placeNew, placed); },
                      [&] { return edit.move(placed, temporary); }});
    } else {
        const auto placeRenamed = [&](const QString &url) { return edit.move(renamed, url); };
        edit.note(renamed, renamedContent);
        steps.append({[&, placeRenamed] { return placeAtFreeNumber(*this, placeRenamed, placed); },
                      [&] { return edit.move(placed, renamed); }});
        steps.append({[&] { return edit.replace(placed, content); },
                      [&] { return edit.replace(placed, renamedContent); }});
    }

    const auto takesLentNumber = [&] {
        int lent = 0;
        int own = 0;
        return isNumbered(customDir, replaced, lent) && isNumbered(customDir, placed, own) && lent < own;
    };
    if (!replaced.isEmpty()) {
        steps.append({[&] { return edit.setAside(replaced); }, [&] { return edit.putBack(replaced); }});
        steps.append({[&] { return takesLentNumber() ? edit.move(placed, replaced) : Change::Done; },
                      [&] { return takesLentNumber() ? edit.move(replaced, placed) : Change::Done; }});
    }

    const bool installed = edit.run(steps);
    if (installed)
        edit.discardSetAside();
    edit.applyTo(*this);
    if (!installed)
        return {};
    return !replaced.isEmpty() && takesLentNumber() ? replaced : placed;
}

bool KaProfileManager::isCustomProfile(const QString &url) const
{
    return d->isCustom(url);
}

bool KaProfileManager::isPresetProfile(const QString &url) const
{
    return !d->isCustom(url) && QDir::toNativeSeparators(url).contains(d->templateDir, Qt::CaseInsensitive);
}

bool KaProfileManager::isCustomProfileFileName(const QString &name) const
{
    return d->customUrls.contains(name);
}

bool KaProfileManager::isPresetProfileFileName(const QString &name) const
{
    return std::any_of(d->templateMap.keyBegin(), d->templateMap.keyEnd(), [&](const QString &url) {
        return templateFileName(url) == name && isPresetProfile(url);
    });
}

bool KaProfileManager::isCustomProfileName(const QString &name) const
{
    return !getCustomProfileUrl(name).isEmpty();
}

bool KaProfileManager::isPresetProfileName(const QString &text) const
{
    return std::any_of(d->templateMap.keyBegin(), d->templateMap.keyEnd(), [&](const QString &url) {
        return isPresetProfile(url) && templateName(url) + FullNameSeparator + templateFullName(url) == text;
    });
}

QString KaProfileManager::getCustomProfileUrl(const QString &name) const
{
    QString last;
    for (const QString &url : std::as_const(d->customUrls)) {
        if (url > last && templateName(url) == name)
            last = url;
    }
    return last;
}

QString KaProfileManager::getAvailableCustomProfileName()
{
    // A number is free only when the system says that its file is not there.
    const auto isFree = [](const QString &url) {
        switch (XmlFile::exists(url)) {
        case XmlFile::Existence::Absent:
            return Change::Done;
        case XmlFile::Existence::Exists:
            return Change::Taken;
        case XmlFile::Existence::Unknown:
            break;
        }
        return Change::Failed;
    };
    QString url;
    return placeAtFreeNumber(*instance()->d, isFree, url) == Change::Done ? url : QString();
}

bool KaProfileManager::saveCustomProfile(const KamProfileData &data)
{
    const QString url = QDir::toNativeSeparators(data.url);
    const QByteArray source = XmlFile::read(url);
    const QDomDocument doc = XmlFile::parsed(source);
    QDomElement root = doc.documentElement();
    if (root.isNull() || d->customDir.isEmpty())
        return false;

    setSavedValues(root, data.values);
    const QByteArray content = serialized(root);
    if (XmlFile::parsed(content).isNull())
        return false;

    // The store holds what the file holds afterwards, even when it was changed since it was loaded.
    FolderEdit edit;
    edit.note(url, source);
    const bool saved =
        edit.run({{[&] { return edit.replace(url, content); }, [&] { return edit.replace(url, source); }}});
    edit.applyTo(*d);
    return saved;
}

QString KaProfileManager::saveasCustomProfile(const QString &name, const KamProfileData &data,
                                              const QString &replacedUrl)
{
    const QDomDocument doc = XmlFile::parse(data.url);
    QDomElement root = doc.documentElement();
    if (root.isNull())
        return {};

    setName(*this, root, name);
    fileUnderUserDefined(root);
    setSavedValues(root, data.values);
    return d->installCustomProfile(serialized(root), {}, {}, replacedUrl);
}

QString KaProfileManager::renameCustomProfile(const QString &url, const QString &name,
                                              const QString &replacedUrl)
{
    const QByteArray source = XmlFile::read(url);
    const QDomDocument doc = XmlFile::parsed(source);
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return {};

    setName(*this, root, name);
    return d->installCustomProfile(serialized(root), url, source, replacedUrl);
}

bool KaProfileManager::deleteCustomProfile(const QString &url)
{
    const QString key = d->loadedUrl(url);
    if (key.isEmpty())
        return false;

    // Set aside first, the file can still come back if syncing the folder fails.
    FolderEdit edit;
    const bool deleted = edit.run({{[&] { return edit.setAside(key); }, [&] { return edit.putBack(key); }}});
    if (deleted)
        edit.discardSetAside();
    edit.applyTo(*d);
    return deleted;
}
