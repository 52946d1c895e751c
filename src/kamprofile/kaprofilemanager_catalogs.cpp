// The catalogs, and whatever else is read straight from the general template.

#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "profilekeys_p.h"
#include "xmlfile_p.h"

#include <kafc/kapref.h>

#include <QDir>

namespace {

// Any stored tab other than the media one means devices, as does a value that is not a number,
// since toUInt() then gives 0.
bool meansMediaCatalog(int kind)
{
    if (kind == CatalogKind::Device || kind == CatalogKind::Media)
        return kind == CatalogKind::Media;
    return KaPref::value(SettingKey::LastProfileTab).toUInt() == CatalogKind::Media;
}

} // namespace

QList<_ProfileCatalogItem> KaProfileManager::templateCatalog(int kind) const
{
    // Must come first: meansMediaCatalog() would take this kind for the last used tab.
    if (kind == CatalogKind::Both)
        return templateMediaCatalog() + templateDeviceCatalog();
    return meansMediaCatalog(kind) ? templateMediaCatalog() : templateDeviceCatalog();
}

QList<_ProfileCatalogItem> KaProfileManager::templateDeviceCatalog() const
{
    // An empty list means "not read yet", so a catalog asked for before loading is tried again
    // later. Labels keep the language of the read that filled it.
    if (d->deviceCatalog.isEmpty())
        catalogByAttr(d->deviceCatalog, Tag::Catalog);
    return d->deviceCatalog;
}

QList<_ProfileCatalogItem> KaProfileManager::templateMediaCatalog() const
{
    if (d->mediaCatalog.isEmpty())
        catalogByAttr(d->mediaCatalog, Tag::MediaCatalog);
    return d->mediaCatalog;
}

void KaProfileManager::templateCatalogClear()
{
    // Emptying the lists is enough, as both getters read again when they find one empty.
    d->deviceCatalog.clear();
    d->mediaCatalog.clear();
}

void KaProfileManager::catalogByAttr(QList<_ProfileCatalogItem> &catalog, const QString &tag) const
{
    for (const QDomElement &item : Dom::children(d->generalRoot().firstChildElement(tag), Tag::Item)) {
        const QString name = item.attribute(Attr::Name);
        // The filter compares names exactly, unlike recommendProfileUrl(), which ignores case.
        if (!d->profileGroupFilter.contains(name))
            catalog.append({name, tagValue(item), item.attribute(QStringLiteral("icon")),
                            item.attribute(QStringLiteral("recommend"))});
    }
}

QStringList KaProfileManager::templateCatalogNames(const QString &url, int kind) const
{
    // The kind 2 is not combined here; it falls to the last used tab.
    return templateAdvancedProperties(meansMediaCatalog(kind) ? Tag::MediaCatalog : Tag::Catalog, url);
}

QString KaProfileManager::templateCatalogName(const QString &url) const
{
    // value(0) gives an empty string for a profile without groups.
    return templateCatalogNames(url, CatalogKind::LastUsed).value(0);
}

QString KaProfileManager::recommendProfileUrl(const QString &group, int kind) const
{
    for (const _ProfileCatalogItem &item : templateCatalog(kind)) {
        // The first match ends the search. With the kind 2, a media group therefore wins over a
        // device group of the same name.
        if (item.name.compare(group, Qt::CaseInsensitive) == 0)
            return templateUrl(item.recommend);
    }
    return {};
}

QString KaProfileManager::profileItemType(const QString &id) const
{
    const QDomElement root = d->generalRoot();
    if (root.isNull())
        d->trace(KaProfileManagerPrivate::Failure::ItemTypeNoGeneralTemplate);

    QDomElement element = Dom::next(root);
    while (!element.isNull() && element.attribute(Attr::Id) != id)
        element = Dom::next(element);
    // The loop stops at a match or at a null element, whose attribute() is empty, so an unknown id
    // gives an empty type.
    return element.attribute(Attr::DType);
}

QString KaProfileManager::timedelayDefaultValue() const
{
    return Dom::text(Dom::descend(d->generalRoot(), {Tag::Simple, Tag::TimeDelay}));
}

QStringList KaProfileManager::getFilters(const QString &tag, const QString &dir) const
{
    // Parsed from disk on each call without touching templateMap, so it needs no loadTemplates()
    // and dir may differ from templateDir().
    const QDomDocument general = XmlFile::parse(QDir(dir).absoluteFilePath(d->GeneralTemplate));
    return Dom::itemTexts(general.documentElement().firstChildElement(tag));
}
