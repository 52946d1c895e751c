// Bringing custom profiles of the old layout into the current one.

#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "profilekeys_p.h"
#include "profileurl_p.h"
#include "xmlfile_p.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace {

/// The whole document in UTF-8, whatever encoding it was read in.
QByteArray serializedAsUtf8(QDomDocument &doc)
{
    constexpr int Indent = 2;
    QDomProcessingInstruction declaration = doc.firstChild().toProcessingInstruction();
    if (declaration.target() == u"xml")
        declaration.setData(QStringLiteral(R"(version="1.0" encoding="UTF-8")"));
    return doc.toString(Indent).toUtf8();
}

void removePrefix(QDomElement &element, const QString &attribute, const QString &prefix)
{
    QString value = element.attribute(attribute);
    if (value.startsWith(prefix))
        element.setAttribute(attribute, QDir::toNativeSeparators(value.remove(prefix)));
}

} // namespace

void KaProfileManager::convertOldCustomProfile(const QString &path) const
{
    std::ignore = d->convertIfOld(*this, path, XmlFile::read(path));
}

QByteArray KaProfileManagerPrivate::convertIfOld(const KaProfileManager &store, const QString &path,
                                                 const QByteArray &content) const
{
    const QDomDocument oldDoc = XmlFile::parsed(content);
    const QDomElement oldRoot = oldDoc.documentElement();
    const QString baseId = oldRoot.attribute(Attr::UniqueId);
    QDomElement customs = oldRoot.firstChildElement(Tag::Customs);
    if (!store.identifyOldCustomProfile(oldRoot) || baseId.isEmpty() || customs.isNull())
        return content;
    const QDomDocument *base = document(ProfileUrl::inFolder(templateDir, baseId + FileSuffix::Profile));
    if (!base)
        return content;

    QDomDocument doc = base->cloneNode(true).toDocument();
    QDomElement root = doc.documentElement();
    store.replaceOldCustomCodec(customs, base);
    store.removeOldCustomPrefix(root);
    store.changeOldCustomCatalog(root);
    store.copyOldCustomProfileName(root, oldRoot);
    Dom::appendCopy(root, customs);

    // QDom can write what it cannot read back. After a failure the old file is still there, and the next
    // start tries again.
    const QByteArray converted = serializedAsUtf8(doc);
    if (XmlFile::parsed(converted).isNull() || !XmlFile::tookEffect(XmlFile::replace(path, converted)))
        return content;
    return converted;
}

bool KaProfileManager::identifyOldCustomProfile(const QDomElement &root) const
{
    const auto has = [&root](QLatin1StringView tag) { return !root.firstChildElement(tag).isNull(); };
    return std::none_of(std::begin(Tag::Streams), std::end(Tag::Streams), has) && !has(Tag::SCodec);
}

void KaProfileManager::replaceOldCustomCodec(QDomElement &customs, const QDomDocument *base) const
{
    for (QDomElement &entry : Dom::children(customs)) {
        const QString id = entry.attribute(Attr::Key);
        if (id != ItemId::AudioCodec && id != ItemId::VideoCodec)
            continue;
        // The folder in the entry is that of the installation which wrote it.
        const QString codecPath = d->resolved(QFileInfo(entry.attribute(Attr::Value)).fileName());
        resetOldCustomValue(base->documentElement(), entry,
                            id == ItemId::AudioCodec ? Tag::AudioStream : Tag::VideoStream, codecPath);
    }
}

void KaProfileManager::resetOldCustomValue(const QDomElement &baseRoot, QDomElement &entry,
                                           const QString &streamTag, const QString &codecPath) const
{
    for (const QDomElement &preset : Dom::children(baseRoot.firstChildElement(streamTag))) {
        const QString name = preset.attribute(Attr::Name);
        if (preset.attribute(Attr::Href) == codecPath && !name.isEmpty())
            entry.setAttribute(Attr::Value, name);
    }
}

void KaProfileManager::removeOldCustomPrefix(QDomElement &root) const
{
    const QString prefix = ProfileUrl::inFolder(d->templateDir, {});
    removePrefix(root, Attr::Templates, prefix);
    for (QDomElement element = root; !element.isNull(); element = Dom::next(element))
        removePrefix(element, Attr::Href, prefix);
}

void KaProfileManager::changeOldCustomCatalog(QDomElement &root) const
{
    for (const QLatin1StringView tag : Tag::Catalogs) {
        QDomElement item = Dom::descend(root, {tag, Tag::Item});
        Dom::setText(item, GroupKey::UserDefined);
    }
}

void KaProfileManager::copyOldCustomProfileName(QDomElement &newRoot, const QDomElement &oldRoot) const
{
    QDomElement name = newRoot.firstChildElement(Tag::Name);
    const QDomElement oldName = oldRoot.firstChildElement(Tag::Name);
    if (!oldName.isNull())
        Dom::setText(name, oldName.text());
    Dom::removeChildren(name, Tag::TagValue);
}
