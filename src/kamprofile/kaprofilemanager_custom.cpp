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
#include <tuple>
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

/// Puts a file under the lowest number that no loaded profile holds, trying one number after the other
/// until @p place finds one that no file has. Reaching @p own, the file stays where it is.
Change placeAtFreeNumber(const KaProfileManagerPrivate &store,
                         const std::function<Change(const QString &)> &place, QString &placed,
                         const QString &own = {})
{
    for (int number = 1;; ++number) {
        placed = numberedUrl(store.customDir, number);
        if (placed == own)
            return Change::Done;
        if (store.document(placed))
            continue;
        const Change change = place(placed);
        if (change != Change::Taken)
            return change;
    }
}

/// What the file @p url holds, to be put back should the operation fail, and whether it @p exists. False
/// when the file is there and cannot be read.
bool readReplaced(const QString &url, QByteArray &content, bool &exists)
{
    content = XmlFile::read(url);
    exists = !content.isEmpty() || XmlFile::exists(url) != XmlFile::Existence::Absent;
    return !content.isEmpty() || !exists;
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
    QByteArray replacedContent;
    bool replacedExists = false;
    if (!replaced.isEmpty() && !readReplaced(replaced, replacedContent, replacedExists))
        return {};

    // The profile is a new temporary file, or the renamed one, which keeps its content until it has its
    // place, so that no instant shows two versions of it. A second name of the replaced profile, made before
    // anything changes, lets renames alone take the replace back, also on a full disk, and gives back the
    // file itself: a link stays a link, a private file private.
    FolderEdit edit;
    QList<FolderEdit::Step> steps;
    QString temporary;
    const QString &profile = renamed.isEmpty() ? temporary : renamed;
    QString copy;
    QString placed;
    if (renamed.isEmpty()) {
        steps.append({[&] { return edit.writeTemporary(numberedUrl(customDir, 1), content, temporary); },
                      [&] { return edit.remove(temporary); }});
    } else {
        edit.note(renamed, renamedContent);
    }
    if (replacedExists) {
        steps.append({[&] { return edit.keepCopy(replaced, replacedContent, copy); },
                      [&] { return edit.remove(copy); }});
    }

    if (replaced.isEmpty()) {
        // A free number, where the profile replaces nothing.
        const auto placeProfile = [&](const QString &url) { return edit.move(profile, url); };
        steps.append({[&, placeProfile] { return placeAtFreeNumber(*this, placeProfile, placed); },
                      [&] { return edit.move(placed, profile); }});
    } else {
        // The one file that the user agreed to replace gives way in the same rename that puts its successor
        // in place, so that exactly one of the two is there at any time.
        steps.append({[&] {
                          placed = replaced;
                          return edit.moveOver(profile, replaced);
                      },
                      [&] {
                          // A new profile, written for this operation alone, gives way in the rename that
                          // brings the replaced one back. A renamed one has to go back to its own name first.
                          if (renamed.isEmpty() && replacedExists)
                              return edit.moveOver(copy, replaced);
                          const Change back = edit.move(replaced, profile);
                          return XmlFile::tookEffect(back) && replacedExists ? edit.move(copy, replaced)
                                                                             : back;
                      }});
    }
    if (!renamed.isEmpty()) {
        steps.append({[&] { return edit.replace(placed, content); },
                      [&] { return edit.replace(placed, renamedContent); }});
    }
    QString lower;
    if (!replaced.isEmpty()) {
        // Numbered as if it had taken a free number while the replaced profile was still there.
        const auto placeLower = [&](const QString &url) { return edit.move(replaced, url); };
        steps.append({[&, placeLower] { return placeAtFreeNumber(*this, placeLower, lower, replaced); },
                      [&] { return lower == replaced ? Change::Done : edit.move(lower, replaced); }});
    }

    const bool installed = edit.run(steps);
    if (installed && replacedExists)
        std::ignore = edit.remove(copy);
    edit.applyTo(*this);
    if (!installed)
        return {};
    return replaced.isEmpty() ? placed : lower;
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

    // Set aside first, the file can still come back if syncing the folder fails. A profile that is a link
    // goes as a link: the file that it points to is the user's own.
    FolderEdit edit;
    const bool deleted = edit.run({{[&] { return edit.setAside(key); }, [&] { return edit.putBack(key); }}});
    if (deleted)
        edit.discardSetAside();
    edit.applyTo(*d);
    return deleted;
}
