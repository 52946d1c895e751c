/*
 * Presents the profiles of the template store as rows of a standard item model, either grouped or
 * as a flat list. A change of catalog, language or filter rebuilds everything through refresh(),
 * which leaves the making of items to the private class. The list of recent profiles is shared
 * state: choosing a profile reorders it, the recent group is refilled from it, and the destructor
 * writes it to the settings. Some queries search the built items by key and find nothing before
 * the first refresh(); others ask the store directly.
 */
#include "kaprofilemodel.h"

#include "kaprofilemanager.h"
#include "kaprofilemodel_p.h"
#include "profilekeys_p.h"
#include "profileurl_p.h"

#include <kafc/kapref.h>

#include <QDir>
#include <QSet>

#include <utility>

namespace {

constexpr int MaxRecentProfiles = 10;
// Stands for All Profiles, User Defined and the recent group, the ones that removeEmptyGroups()
// keeps even without children.
constexpr int FixedGroupCount = 3;

const QStandardItem *firstGroupWithProfiles(const KaProfileModel &model)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.item(row)->hasChildren())
            return model.item(row);
    }
    return nullptr;
}

} // namespace

QStandardItem *findChildByKey(const QStandardItem *parent, const QString &key,
                              Qt::CaseSensitivity sensitivity)
{
    // A null parent ends the loop at once, so the result of a failed findGroup() can be passed in
    // directly, as isAvailableProfileGroup() does.
    for (int row = 0; parent && row < parent->rowCount(); ++row) {
        QStandardItem *child = parent->child(row);
        if (child && keyOf(child).compare(key, sensitivity) == 0)
            return child;
    }
    return nullptr;
}

KaProfileModelPrivate::KaProfileModelPrivate(KaProfileModel *model, const QString &viewType)
    : q(model)
    , viewType(viewType)
{
    // A stored value other than the media-format catalog is ignored and leaves the member's
    // initial catalog in place.
    if (KaPref::value(SettingKey::LastProfileTab).toUInt() == GroupTypeNP::MultimediaFormat)
        groupType = GroupTypeNP::MultimediaFormat;
}

KaProfileModel::KaProfileModel(const QString &viewType, QObject *parent)
    : QStandardItemModel(parent)
    , d(std::make_unique<KaProfileModelPrivate>(this, viewType))
{
}

KaProfileModel::~KaProfileModel()
{
    KaPref::setValue(SettingKey::RecentProfiles, d->recentProfiles.join(u'|'), false);
}

QString KaProfileModel::viewType() const
{
    return d->viewType;
}

void KaProfileModel::setIconDir(const QString &dir)
{
    d->iconDir = QDir::toNativeSeparators(dir);
    d->icons.clear();
}

QString KaProfileModel::toSmallIconFilename(const QString &iconFile)
{
    const qsizetype dot = iconFile.lastIndexOf(u'.');
    // The mark goes before the last dot, so "a.b.png" gives "a.b_16.png". A name without a dot
    // gets it at the end.
    return QString(iconFile).insert(dot < 0 ? iconFile.size() : dot, u"_16");
}

GroupTypeNP::GroupType KaProfileModel::getGroupType() const
{
    return d->groupType;
}

void KaProfileModel::setGroupType(GroupTypeNP::GroupType type)
{
    // The exchange stores the new value and yields the old one, so the member is already up to
    // date when refresh() runs.
    if (std::exchange(d->groupType, type) == type)
        return;
    // The store takes the catalog from this setting, so it comes before the rebuild.
    KaPref::setValue(SettingKey::LastProfileTab, int(type), false);
    refresh();
}

void KaProfileModel::setLang(const QString &lang)
{
    if (std::exchange(d->lang, lang) == lang)
        return;
    // Cleared before the rebuild, because createGroups() takes its labels from the store's
    // catalog.
    KaProfileManager::instance()->templateCatalogClear();
    refresh();
}

bool KaProfileModel::setTypeFilter(const QString &type)
{
    if (std::exchange(d->typeFilter, type) == type)
        return false;
    refresh();
    return true;
}

void KaProfileModel::setHidenFilter(const QStringList &fileNames)
{
    if (std::exchange(d->hiddenFilter, fileNames) != fileNames)
        refresh();
}

void KaProfileModel::refresh()
{
    clear();
    d->icons.clear();
    // The order matters: readTemplates() looks up the rows that createGroups() made, and the empty
    // groups can be told apart only once the profiles are in.
    if (d->viewType == KaProfileViewType::Group) {
        d->createGroups();
        refreshRecentGroup();
        d->readTemplates();
        d->removeEmptyGroups();
    } else if (d->viewType == KaProfileViewType::List) {
        d->createItems();
    }
    Q_EMIT dataChanged();
}

QStringList KaProfileModel::getRecentProfiles() const
{
    return d->recentProfiles;
}

void KaProfileModel::setRecentProfiles(const QStringList &stems)
{
    d->recentProfiles = stems;
}

void KaProfileModel::refreshRecentGroup()
{
    QStandardItem *group = findGroup(GroupKey::Recent);
    if (!group)
        return;
    // Keeps the row signals of the refill from attached views. The block must end before the emit
    // below, or that signal would be lost too.
    blockSignals(true);
    d->fillRecentGroup(group);
    blockSignals(false);
    Q_EMIT dataChanged();
}

void KaProfileModel::refreshRecentProfiles(const QString &url, const QString &group)
{
    if (d->viewType != KaProfileViewType::Group || group == GroupKey::Recent)
        return;
    // Removing first makes a reused profile move instead of appearing twice. A new profile on a
    // full list makes eleven entries, and the cut to ten drops the oldest.
    deleteFromRecent(url);
    d->recentProfiles.prepend(ProfileUrl::stem(url));
    d->recentProfiles = d->recentProfiles.mid(0, MaxRecentProfiles);
    refreshRecentGroup();
}

void KaProfileModel::deleteFromRecent(const QString &url)
{
    d->recentProfiles.removeAll(ProfileUrl::stem(url));
}

QStandardItem *KaProfileModel::findGroup(const QString &key) const
{
    return findChildByKey(invisibleRootItem(), key, Qt::CaseInsensitive);
}

bool KaProfileModel::isAvailableProfileGroup(const QString &group, const QString &url) const
{
    return findChildByKey(findGroup(group), url, Qt::CaseInsensitive) != nullptr;
}

int KaProfileModel::getGroupItems(GroupTypeNP::GroupType type) const
{
    KaProfileManager *store = KaProfileManager::instance();
    QSet<QString> namedGroups;
    for (const QString &url : KaProfileModelPrivate::profileUrls()) {
        for (const QString &name : store->templateCatalogNames(url, type))
            namedGroups.insert(name);
    }

    // Works from the store, not from the built rows, so it can also answer for a catalog that is
    // not shown. Two catalog entries named by profiles give 3 + 2 = 5.
    int count = FixedGroupCount;
    for (const _ProfileCatalogItem &entry : store->templateCatalog(type))
        count += namedGroups.contains(entry.name) ? 1 : 0;
    return count;
}

QString KaProfileModel::getRecommendProfile(const QString &group) const
{
    KaProfileManager *store = KaProfileManager::instance();
    for (const _ProfileCatalogItem &entry : store->templateDeviceCatalog()) {
        if (entry.name.compare(group, Qt::CaseInsensitive) == 0) {
            // The first entry with a matching name decides: if it has no URL, the search ends with
            // an empty result.
            const QString url = store->templateUrl(entry.recommend, QString());
            return url.isEmpty() ? url : store->replaceProfileUrl(url);
        }
    }
    return {};
}

void KaProfileModel::getCurrentAvailableProfile(const QString &group, QString &url, QString &outGroup) const
{
    const QStandardItem *parent = nullptr;
    QString parentKey;
    if (d->viewType == KaProfileViewType::List) {
        parent = invisibleRootItem();
    } else if (d->viewType == KaProfileViewType::Group) {
        parent = findGroup(group);
        parentKey = group;
        // A group that exists but has no profiles is treated like an unknown one. If no group has
        // profiles, the parent stays null and both results become empty.
        if (!parent || !parent->hasChildren()) {
            parent = firstGroupWithProfiles(*this);
            parentKey = parent ? keyOf(parent) : QString();
        }
    }
    // Written last, because a caller may pass one string as both groups.
    url = parent && parent->hasChildren() ? keyOf(parent->child(0)) : QString();
    outGroup = parentKey;
}
