#pragma once

#include "kaprofilemodel.h"

#include <QHash>
#include <QIcon>

/// What KaProfileModel::UnfitRole holds on a profile that does not fit the type filter.
inline constexpr QLatin1StringView UnfitMark("disable");

/// The type filter that every profile fits. The others are source file types.
inline constexpr QLatin1StringView NoTypeFilter("none");

/// A group's key or a profile's URL.
inline QString keyOf(const QStandardItem *item)
{
    return item->data(KaProfileModel::ProfileKeyRole).toString();
}

inline bool isUnfit(const QModelIndex &index)
{
    return index.data(KaProfileModel::UnfitRole).toString() == UnfitMark;
}

/// The first child of @p parent with this key. Null when there is none, or no parent.
QStandardItem *findChildByKey(const QStandardItem *parent, const QString &key,
                              Qt::CaseSensitivity sensitivity);

class KaProfileModelPrivate
{
public:
    using ItemList = QList<QStandardItem *>;

    KaProfileModelPrivate(KaProfileModel *model, const QString &viewType);

    void createGroups();
    void readTemplates();
    void removeEmptyGroups();
    void createItems();
    void fillRecentGroup(QStandardItem *group);

    /// The URLs of all loaded profile templates, in the store's order.
    static QStringList profileUrls();

    KaProfileModel *const q;
    const QString viewType;
    QString lang;
    QString iconDir;
    QStringList recentProfiles;
    QStringList hiddenFilter;
    GroupTypeNP::GroupType groupType = GroupTypeNP::Device;
    QString typeFilter = NoTypeFilter;
    /// By file name, since the last rebuild: many profiles share one icon.
    QHash<QString, QIcon> icons;

private:
    QStandardItem *appendGroup(const QString &key, const QString &label, const QString &iconFile);
    std::unique_ptr<QStandardItem> createProfileItem(const QString &url);
    QStringList shownProfileUrls() const;
    bool fitsTypeFilter(const QString &url) const;
    QIcon icon(const QString &fileName);
};
