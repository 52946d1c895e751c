#pragma once

#include <kamprofile_export.h>

#include <QStandardItemModel>

#include <memory>

class KaProfileModelPrivate;

namespace GroupTypeNP {

/// The catalogs by which profiles are grouped.
enum GroupType : int {
    Device,
    MultimediaFormat,
    Both, ///< The media-format catalog, then the device catalog. For the store's queries only.
};

} // namespace GroupTypeNP

/// The shapes that a KaProfileModel takes, and the object names of the popups that show them.
namespace KaProfileViewType {

inline constexpr QLatin1StringView Group("rk_profile_groupview");
inline constexpr QLatin1StringView List("rk_profile_listview");

} // namespace KaProfileViewType

/// The profiles of the template store, as the profile selector shows them.
///
/// For KaProfileViewType::Group the top-level rows are the groups of one catalog, with "All Profiles" before
/// "User Defined" and the recent group last, and their children are the profiles. For KaProfileViewType::List
/// the top-level rows are the profiles. For any other view type there are no rows.
///
/// A rebuild deletes every item: keep no item pointer or index past dataChanged().
class KAMPROFILE_EXPORT KaProfileModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum Role {
        /// Rows of the group popup only: the model's item, as a `void *`.
        ModelItemRole = Qt::UserRole,
        /// A group's key or a profile's URL. On rows of the group popup, the profile's display text.
        ProfileKeyRole = Qt::UserRole + 1,
        /// On a catalog group, the stem of its recommended profile. On a profile, set when it is recommended.
        RecommendRole = Qt::UserRole + 2,
        /// A profile's full-size icon.
        LargeIconRole = Qt::UserRole + 3,
        /// Rows of the group popup only: whether the profile offers CUDA acceleration.
        CudaSupportRole = Qt::UserRole + 4,
        /// "disable" on a profile that does not fit the type filter. Such an item has no flags.
        UnfitRole = Qt::UserRole + 5,
        /// Rows of the group popup only: whether the profile offers ATI acceleration.
        AtiSupportRole = Qt::UserRole + 6,
    };

    /// The model is empty until refresh(). Its catalog is the one of the setting "last_profile_tab".
    explicit KaProfileModel(const QString &viewType, QObject *parent = nullptr);
    /// Stores the recent list in the setting "recent_profiles".
    ~KaProfileModel() override;

    QString viewType() const;

    /// The folder of the group and profile icons. Takes effect at the next rebuild.
    void setIconDir(const QString &dir);
    /// The name of an icon's 16-pixel variant: "phone_16.png" for "phone.png".
    static QString toSmallIconFilename(const QString &iconFile);

    GroupTypeNP::GroupType getGroupType() const;
    /// Switches the catalog. A change is stored in "last_profile_tab" and rebuilds the model.
    void setGroupType(GroupTypeNP::GroupType type);
    /// A change rebuilds the model with the store's texts, so give the store the language first.
    void setLang(const QString &lang);
    /// With "audio", video and picture profiles are unfit; with "picture", audio profiles; else none.
    /// Returns whether the filter changed, which rebuilds the model.
    bool setTypeFilter(const QString &type);
    /// Leaves out the templates with these file names, in any letter case, except from the recent group.
    /// A change rebuilds the model.
    void setHidenFilter(const QStringList &fileNames);

    /// Rebuilds all items from the store.
    void refresh();

    /// The file stems of the recently used profiles, most recent first.
    QStringList getRecentProfiles() const;
    /// Replaces the recent list. Takes effect at the next rebuild.
    void setRecentProfiles(const QStringList &stems);
    /// Refills the recent group, if there is one. Views learn of it through dataChanged() alone.
    void refreshRecentGroup();

    /// The top-level item with this key, in any letter case, or null.
    QStandardItem *findGroup(const QString &key) const;
    /// Whether @p group offers the profile @p url. Letter case is ignored in both.
    bool isAvailableProfileGroup(const QString &group, const QString &url) const;
    /// The rows to allow for a catalog: its groups that some loaded profile names, and the three fixed ones.
    int getGroupItems(GroupTypeNP::GroupType type) const;
    /// The URL of a device group's recommended profile, in the variant for the chosen GPU acceleration.
    /// Empty when there is none.
    QString getRecommendProfile(const QString &group) const;
    /// A profile to make current: the first of @p group, else the first of the first group that has one.
    /// A flat list gives its first profile and no group. Both results are empty when there is no profile.
    void getCurrentAvailableProfile(const QString &group, QString &url, QString &outGroup) const;

Q_SIGNALS:
    /// Emitted after the recent group was refilled and at the end of refresh(), so twice by a refresh() that
    /// builds groups. It hides the item model's signal of that name.
    void dataChanged();

public Q_SLOTS:
    /// Moves the profile to the front of the recent list, which keeps ten, and refills the recent group.
    /// Does nothing for a choice from the recent group itself, or in a model without groups.
    void refreshRecentProfiles(const QString &url, const QString &group);
    /// Takes the profile out of the recent list. Takes effect at the next rebuild.
    void deleteFromRecent(const QString &url);

private:
    const std::unique_ptr<KaProfileModelPrivate> d;
};
