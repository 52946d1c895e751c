// From the store's templates to the model's items.

#include "kaprofilemodel_p.h"

#include "kaprofilemanager.h"
#include "profilekeys_p.h"
#include "profileurl_p.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace {

using ItemList = KaProfileModelPrivate::ItemList;

/// A group and the profiles that it is to get. They are sorted first and inserted at once, because an
/// attached view does work for every single insertion.
struct PendingGroup
{
    QStandardItem *item = nullptr;
    QStringList recommendedEndings;
    // The items have no parent while they wait here. appendChildren() hands them to the group's
    // item, which then owns them.
    ItemList profiles;

    bool recommends(const QString &url) const
    {
        return std::any_of(recommendedEndings.cbegin(), recommendedEndings.cend(),
                           [&url](const QString &ending) { return url.endsWith(ending); });
    }
};

bool s_caseInsensitiveLessThan(const QString &a, const QString &b)
{
    // Used for URLs of the flat list. Two that differ only in letter case count as equal, and the
    // stable sort leaves them in the store's order.
    return a.toLower() < b.toLower();
}

// createGroups() sets this role on catalog groups but not on All Profiles or the recent group, so
// its presence also tells the kinds of group apart.
bool hasRecommendRole(const QStandardItem *item)
{
    return item->data(KaProfileModel::RecommendRole).isValid();
}

/// How the URL of a group's recommended profile ends, in its plain variant and in that of the chosen GPU.
QStringList recommendedEndings(const QStandardItem *group)
{
    const QString stem = group->data(KaProfileModel::RecommendRole).toString();
    // An empty stem must give no endings. Otherwise the bare suffix would be one, and each URL
    // with that suffix would count as recommended.
    if (stem.isEmpty())
        return {};
    QStringList endings{stem + FileSuffix::Profile};
    const QString gpu = KaProfileManager::instance()->gpuAccel();
    // With a matching GPU setting, the stem "phone" gives two endings: "phone" plus the suffix,
    // and "phone", a dot, the GPU name and the suffix.
    if (gpu == GpuAccel::Cuda || gpu == GpuAccel::Ati)
        endings.append(stem + u'.' + gpu + FileSuffix::Profile);
    return endings;
}

/// Sorts by display text. A catalog group has its recommended profiles on top, the last one first.
void sortTemplates(PendingGroup &group)
{
    ItemList &profiles = group.profiles;
    // Stays at the beginning for a group without the role, so there the whole list is sorted and
    // marks on profiles do not count.
    auto others = profiles.begin();
    if (hasRecommendRole(group.item)) {
        // Given A (recommended), B and C (recommended), the partition yields A, C, B and the
        // reversal C, A, B. Only the part from B on is then sorted by text.
        others = std::stable_partition(profiles.begin(), profiles.end(), hasRecommendRole);
        std::reverse(profiles.begin(), others);
    }
    // Compares by character code, so capitals come before small letters: "Zebra" precedes "apple".
    // The flat list ignores case instead.
    std::stable_sort(others, profiles.end(),
                     [](const QStandardItem *a, const QStandardItem *b) { return a->text() < b->text(); });
}

void appendChildren(QStandardItem *parent, const ItemList &children)
{
    if (children.isEmpty())
        return;
    // Left to appendRows(), the column would be announced in the middle of the rows' announcement.
    parent->setColumnCount(1);
    parent->appendRows(children);
}

} // namespace

void KaProfileModelPrivate::createGroups()
{
    for (const _ProfileCatalogItem &entry :
         KaProfileManager::instance()->templateCatalog(CatalogKind::LastUsed)) {
        // All Profiles is created just ahead of this entry, so a catalog without a User Defined
        // entry gets neither row.
        if (entry.name.compare(GroupKey::UserDefined, Qt::CaseInsensitive) == 0) {
            appendGroup(GroupKey::AllProfiles, KaProfileModel::tr("All Profiles"),
                        QStringLiteral("group_all.png"));
        }
        appendGroup(entry.name, entry.label, entry.icon)
            ->setData(entry.recommend, KaProfileModel::RecommendRole);
    }
    appendGroup(GroupKey::Recent, KaProfileModel::tr("Recently Used"), QStringLiteral("group_recent.png"));
}

// Builds one item per shown profile and appends a clone of it to each group the profile names.
// Names are matched by their case-folded keys, and a name without a group is skipped.
void KaProfileModelPrivate::readTemplates()
{
    QHash<QString, PendingGroup> groups;
    // Backwards, so that of two groups with one key the first gets the profiles.
    for (int row = q->rowCount() - 1; row >= 0; --row) {
        QStandardItem *group = q->item(row);
        groups.insert(keyOf(group).toCaseFolded(), {group, recommendedEndings(group), {}});
    }

    for (const QString &url : shownProfileUrls()) {
        const std::unique_ptr<QStandardItem> profile = createProfileItem(url);
        QStringList names = KaProfileManager::instance()->templateCatalogNames(url, CatalogKind::LastUsed);
        // Added last, so the copy in All Profiles carries the mark from whichever catalog group
        // recommended the profile.
        names.append(GroupKey::AllProfiles);
        for (const QString &name : std::as_const(names)) {
            const auto group = groups.find(name.toCaseFolded());
            if (group == groups.end())
                continue;
            // The mark stays on, so the profile is recommended in its later groups too.
            if (group->recommends(url))
                profile->setData(true, KaProfileModel::RecommendRole);
            // A clone is needed because an item can have only one parent. The pattern item itself
            // is deleted at the end of each round.
            group->profiles.append(profile->clone());
        }
    }

    for (PendingGroup &group : groups) {
        // The recent group keeps its order, which is by last use and not by text.
        if (keyOf(group.item) != GroupKey::Recent)
            sortTemplates(group);
        appendChildren(group.item, group.profiles);
    }
}

void KaProfileModelPrivate::removeEmptyGroups()
{
    using namespace GroupKey;
    // Goes backwards, so that removing a row does not shift the rows still to be checked.
    for (int row = q->rowCount() - 1; row >= 0; --row) {
        const QString key = keyOf(q->item(row));
        if (!q->item(row)->hasChildren() && key != UserDefined && key != AllProfiles && key != Recent)
            q->removeRow(row);
    }
}

void KaProfileModelPrivate::createItems()
{
    QStringList urls = shownProfileUrls();
    // Sorts by URL, not by the display text that the groups use, and before the items are made.
    std::stable_sort(urls.begin(), urls.end(), s_caseInsensitiveLessThan);

    ItemList profiles;
    for (const QString &url : std::as_const(urls))
        profiles.append(createProfileItem(url).release());
    appendChildren(q->invisibleRootItem(), profiles);
}

void KaProfileModelPrivate::fillRecentGroup(QStandardItem *group)
{
    KaProfileManager *store = KaProfileManager::instance();
    ItemList profiles;
    for (const QString &stem : std::as_const(recentProfiles)) {
        // The recent list holds bare stems, so the folder has to be found again: custom profiles
        // and templates lie in different ones.
        const QString folder =
            store->isCustomProfileFileName(stem) ? store->customDir() : store->templateDir();
        profiles.append(
            createProfileItem(ProfileUrl::inFolder(folder, stem + FileSuffix::Profile)).release());
    }
    // Deletes the old rows first, or the refill would append to them. With an empty recent list
    // the group is simply left without children.
    group->setRowCount(0);
    appendChildren(group, profiles);
}

QStringList KaProfileModelPrivate::profileUrls()
{
    QStringList urls = KaProfileManager::instance()->templates().keys();
    urls.removeIf([](const QString &url) { return !url.endsWith(u"format.xml"); });
    return urls;
}

QStandardItem *KaProfileModelPrivate::appendGroup(const QString &key, const QString &label,
                                                  const QString &iconFile)
{
    auto *group = new QStandardItem(label);
    group->setIcon(icon(iconFile));
    group->setData(key, KaProfileModel::ProfileKeyRole);
    // The model owns the item from here on; the returned pointer lets the caller add further data.
    q->appendRow(group);
    return group;
}

std::unique_ptr<QStandardItem> KaProfileModelPrivate::createProfileItem(const QString &url)
{
    KaProfileManager *store = KaProfileManager::instance();
    QString text = store->templateName(url);
    // A custom profile shows its name alone; a template also shows its full name after the
    // separator.
    if (!store->isCustomProfile(url))
        text += FullNameSeparator + store->templateFullName(url);

    auto item = std::make_unique<QStandardItem>(text);
    // Lookups compare this key as text, so a URL passed to isAvailableProfileGroup() must have
    // native separators as well.
    item->setData(QDir::toNativeSeparators(url), KaProfileModel::ProfileKeyRole);

    const QString iconFile = store->templateIcon(url);
    const QIcon largeIcon = icon(iconFile);
    const QIcon smallIcon = icon(KaProfileModel::toSmallIconFilename(iconFile));
    // icon() gives a null icon for a missing file, so a profile without a 16-pixel variant falls
    // back to its large icon.
    item->setIcon(smallIcon.isNull() ? largeIcon : smallIcon);
    item->setData(largeIcon, KaProfileModel::LargeIconRole);

    if (fitsTypeFilter(url)) {
        item->setToolTip(store->templateDesc(url));
    } else {
        item->setToolTip(KaProfileModel::tr("unfit to the file you selected"));
        item->setData(QString(UnfitMark), KaProfileModel::UnfitRole);
        item->setFlags(Qt::NoItemFlags);
    }
    return item;
}

QStringList KaProfileModelPrivate::shownProfileUrls() const
{
    QStringList urls = profileUrls();
    if (hiddenFilter.isEmpty())
        return urls;

    // Both sides are case-folded, and the set holds bare file names, so a hidden name applies in
    // whatever folder the template lies.
    QSet<QString> hidden;
    for (const QString &fileName : hiddenFilter)
        hidden.insert(fileName.toCaseFolded());
    urls.removeIf(
        [&hidden](const QString &url) { return hidden.contains(ProfileUrl::fileName(url).toCaseFolded()); });
    return urls;
}

bool KaProfileModelPrivate::fitsTypeFilter(const QString &url) const
{
    if (typeFilter != FileType::Audio && typeFilter != FileType::Picture)
        return true;
    const QString type = KaProfileManager::instance()->getProfileType(url);
    // The two filters are not symmetric. "audio" rejects video and picture profiles, while
    // "picture" rejects audio profiles alone, so a video profile still fits it.
    return typeFilter == FileType::Audio ? type != FileType::Video && type != FileType::Picture
                                         : type != FileType::Audio;
}

QIcon KaProfileModelPrivate::icon(const QString &fileName)
{
    auto known = icons.constFind(fileName);
    // Null icons are cached too, so a missing file is looked for once per rebuild. The key lacks
    // the folder, which is why setIconDir() has to clear the cache.
    if (known == icons.cend()) {
        const QString path = QDir::toNativeSeparators(iconDir + u'/' + fileName);
        known = icons.insert(fileName, !fileName.isEmpty() && QFile::exists(path) ? QIcon(path) : QIcon());
    }
    return *known;
}
