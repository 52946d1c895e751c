// Finding, writing and deleting the user's own profiles.
//
// The writers start from the file: the loaded document's references name this installation's folder.

#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "kamprofiledata.h"
#include "profilekeys_p.h"
#include "profileurl_p.h"
#include "variantutils_p.h"
#include "xmlfile_p.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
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

/// The files that play a part when a new custom profile is put in place.
struct Succession
{
    QString written;  ///< The new profile, under a number that was free.
    QString target;   ///< Where it is to end up: there, or on the replaced file if that has a lower number.
    QString renamed;  ///< Its former self, if any.
    QString replaced; ///< The profile that had its name, if any.
};

bool retireReplaced(const Succession &files)
{
    if (files.target != files.written)
        return XmlFile::move(files.written, files.target);
    // A replaced profile whose file had vanished can have lent its number to the written one.
    return files.replaced.isEmpty() || files.replaced == files.written || XmlFile::remove(files.replaced);
}

/// Removes what the written profile supersedes, or else takes it back. The replaced profile is touched last
/// and in one step, so wherever this fails or the process dies, the content of both profiles is in some file.
bool completeOrUndo(const Succession &files)
{
    const bool renaming = !files.renamed.isEmpty();
    const QByteArray renamedContent = XmlFile::read(files.renamed);
    if (renaming && !XmlFile::remove(files.renamed)) {
        QFile::remove(files.written);
        return false;
    }
    if (retireReplaced(files))
        return true;
    if (!renaming || XmlFile::write(files.renamed, renamedContent))
        QFile::remove(files.written);
    return false;
}

} // namespace

QString KaProfileManagerPrivate::freeCustomUrl(const QString &vacatedUrl) const
{
    for (int number = 1;; ++number) {
        const QString url = ProfileUrl::inFolder(customDir, QString::number(number) + FileSuffix::Profile);
        if (url == vacatedUrl || !QFileInfo::exists(url))
            return url;
    }
}

QString KaProfileManagerPrivate::installCustomProfile(const QDomElement &root, const QString &renamedUrl,
                                                      const QString &replacedUrl)
{
    if (customDir.isEmpty() || !QDir().mkpath(customDir))
        return {};

    Succession files;
    files.renamed = loadedUrl(renamedUrl);
    if (isCustom(replacedUrl) && loadedUrl(replacedUrl) != files.renamed)
        files.replaced = loadedUrl(replacedUrl);
    files.written = freeCustomUrl();
    files.target = freeCustomUrl(files.replaced);
    if (!XmlFile::write(files.written, serialized(root)) || !completeOrUndo(files))
        return {};

    remove(files.renamed);
    remove(files.replaced);
    loadCustomProfile(files.target);
    return files.target;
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
    return instance()->d->freeCustomUrl();
}

bool KaProfileManager::saveCustomProfile(const KamProfileData &data)
{
    const QDomDocument doc = XmlFile::parse(data.url);
    QDomElement root = doc.documentElement();
    if (root.isNull() || d->customDir.isEmpty())
        return false;

    setSavedValues(root, data.values);
    const bool saved = XmlFile::write(data.url, serialized(root));
    d->loadCustomProfile(data.url);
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
    return d->installCustomProfile(root, {}, replacedUrl);
}

QString KaProfileManager::renameCustomProfile(const QString &url, const QString &name,
                                              const QString &replacedUrl)
{
    const QDomDocument doc = XmlFile::parse(url);
    const QDomElement root = doc.documentElement();
    if (root.isNull())
        return {};

    setName(*this, root, name);
    return d->installCustomProfile(root, url, replacedUrl);
}

bool KaProfileManager::deleteCustomProfile(const QString &url)
{
    const QString key = d->loadedUrl(url);
    if (key.isEmpty() || !XmlFile::remove(key))
        return false;
    d->remove(key);
    return true;
}
