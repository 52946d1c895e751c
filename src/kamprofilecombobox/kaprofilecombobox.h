#pragma once

#include <kamprofile_export.h>

#include <QComboBox>
#include <QStandardItem>

#include <memory>

class KaGroupItemView;
class KaProfileComboBoxPrivate;
class KaProfileModel;

/// The profile selector: a combo box over a KaProfileModel, with a popup that shows the profiles by group or
/// as one flat list.
///
/// The current profile is a URL and the key of the group that it was chosen from. It outlasts the model's
/// rebuilds; the box is blank while there is none, or while the model does not offer it. Keys and the mouse
/// wheel on the closed box never change it.
///
/// The properties are for the skin's style sheet, which should set at least #popupDirection.
class KAMPROFILE_EXPORT KaProfileComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int minViewWidth READ minViewWidth WRITE setMinViewWidth)
    Q_PROPERTY(int maxViewWidth READ maxViewWidth WRITE setMaxViewWidth)
    Q_PROPERTY(int maxViewHeight READ maxViewHeight WRITE setMaxViewHeight)
    Q_PROPERTY(QString popupDirection READ popupDirection WRITE setPopupDirection)
public:
    explicit KaProfileComboBox(QWidget *parent = nullptr);
    /// Stores the settings "last_profile_view", "last_profile_group" and "last_profile_url" (the file stem).
    ~KaProfileComboBox() override;

    /// Installs and wires the popup for @p viewType, one of KaProfileViewType, and sets @p model, which stays
    /// the caller's. The present popup is kept when it is of that type already, or when the type is unknown.
    ///
    /// To keep the recent list, connect currentProfileChanged() to KaProfileModel::refreshRecentProfiles().
    void initProfileCombo(const QString &viewType, KaProfileModel *model);
    /// Whether a group popup that initProfileCombo() builds later has a search field. On by default.
    void setSearchShow(bool show);
    /// The popup, if it is the group popup; else null.
    KaGroupItemView *getGroupItemView() const;

    void getCurrentProfile(QString &url, QString &group) const;
    /// Sets the model's type filter for the source media @p types, then makes the profile current as
    /// setCurrentItem() does. Announces @p url and @p group as given, even if the model lacks the profile.
    ///
    /// The current URL is announced again only with @p force. An empty URL clears the choice silently.
    void changeProfile(const QString &url, const QString &group, bool force, const QStringList &types);
    /// Emits profileReplaced().
    void sendProfileReplaceSignal(const QString &srcUrl, const QString &repUrl, const QString &repGroup);

    /// Relabels the model and the popup, and keeps the current profile. Give the store the language first.
    void setLang(const QString &lang);
    /// Translates the popup's own texts again.
    void retranslate();

    int minViewWidth() const;
    int maxViewWidth() const;
    int maxViewHeight() const;
    QString popupDirection() const;

    void setModel(QAbstractItemModel *model) override;
    void showPopup() override;
    void hidePopup() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    /// The user picked a profile, or changeProfile() was called.
    /// With the flat list, @p group is as a rule empty.
    void currentProfileChanged(const QString &url, const QString &group);
    /// The profile @p srcUrl is gone, and @p repUrl of @p repGroup takes its place.
    void profileReplaced(const QString &srcUrl, const QString &repUrl, const QString &repGroup);

public Q_SLOTS:
    /// Makes a profile current without announcing it. For a group that the model does not have, the profile's
    /// own catalog group is taken. The current profile stays when the model does not offer this one there.
    void setCurrentItem(const QString &profileUrl, const QString &profileGroup);
    /// Has every profile combo box select its profile again, under the profile's own catalog group.
    void slotProfileTabChange();
    /// Takes over the popup's current profile, and announces it if the popup is the flat list.
    void slotCurrentIndexChanged(int index);
    /// Closes the popup, makes the profile @p si of a group current and announces it.
    void slotCurrentIndexChanged(const QStandardItem *si);

    /// The popup's least width. The flat list, which has no group column, takes 100 pixels less.
    void setMinViewWidth(int value);
    /// The popup's greatest width. Also applies #maxViewHeight to the popup as a hard limit.
    void setMaxViewWidth(int value);
    /// Bounds the height of a popup that #popupDirection places.
    void setMaxViewHeight(int value);
    /// "up" or "down", in any letter case, opens the popup on that side of the box. Any other text leaves the
    /// placement to Qt, which gives the group popup's tabs no room.
    void setPopupDirection(const QString &value);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<KaProfileComboBoxPrivate> d;
};
