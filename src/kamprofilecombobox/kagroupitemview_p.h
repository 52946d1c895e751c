#pragma once

#include <kamprofile_export.h>

#include <QAbstractItemView>
#include <QStandardItem>

class KaItemListBox;
class KaProfileModel;
class KaSearchEdit;
class KaTabBar;
class QListWidgetItem;

/// The popup that shows the profiles by group: the catalog tabs, the groups and a search field on the left,
/// the profiles of one group or the matches of a search on the right.
///
/// It is an item view only because a combo box takes nothing else. It paints no index itself, but copies the
/// model into its two lists, and does so again whenever a KaProfileModel has rebuilt its items.
class KAMPROFILE_TEST_EXPORT KaGroupItemView : public QAbstractItemView
{
    Q_OBJECT
public:
    KaGroupItemView(QWidget *parent, bool withSearch);

    void setModel(QAbstractItemModel *model) override;
    /// Handles the key presses that reach the popup, its own and those that its children leave. The combo box
    /// calls it; it is not installed.
    bool eventFilter(QObject *watched, QEvent *event) override;

    /// Shows the profiles of a group, with the first one current.
    void currentChangeEx(const QModelIndex &groupIndex, const QModelIndex &unused = {});
    /// The heights that the two columns would like. Also brings the tabs in line with the model's catalog.
    void idealHeight(int &groupHeight, int &itemHeight);
    /// Sizes the tabs for a popup of this height.
    void setGroupTabHeight(int height);
    void retranslate();
    bool hasGroupFocus() const;

    QRect visualRect(const QModelIndex &) const override { return {0, 0, 40, 60}; }
    void scrollTo(const QModelIndex &, ScrollHint = EnsureVisible) override {}
    QModelIndex indexAt(const QPoint &) const override { return {}; }

Q_SIGNALS:
    /// The user picked the model's profile item @p si.
    void itemChanged(const QStandardItem *si);
    /// The model was switched to the catalog of another tab.
    void profileTabChange();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void showEvent(QShowEvent *event) override;

    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return {}; }
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return 0; }
    bool isIndexHidden(const QModelIndex &) const override { return true; }
    void setSelection(const QRect &, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection &) const override { return {}; }

private Q_SLOTS:
    void groupRowChanged(int currentRow);
    void slotItemClicked(QListWidgetItem *item);
    void slotSearchRefresh(const QString &text);
    void slotModelDataChanged();
    void slotTabsCurrentChanged(int curTab);

private:
    void setUpTabBar();
    void setUpLayout();
    void connectChildren();

    QStandardItemModel *itemModel() const;
    KaProfileModel *profileModel() const;
    void watchModel();
    void fillGroupList();

    void showGroup(int row, const QStandardItem *currentProfile);
    void insertProfileItem(QStandardItem *item, bool select);
    void clearProfiles();
    void revealCurrentRows();
    const QStandardItem *profileOf(const QListWidgetItem *row) const;

    void forwardKey(QWidget *child, QKeyEvent *event);
    void navigate(QKeyEvent *event);
    void enterProfileList();
    void enterNearestList(QKeyEvent *event);

    KaItemListBox *const m_groupList;
    KaSearchEdit *const m_searchEdit;
    KaItemListBox *const m_itemList;
    KaTabBar *const m_tabBar;
    const bool m_showTab;
    /// The recommended profiles are the top rows of the profile list.
    int m_recommendedCount = 0;
    /// One of the listed profiles. The model refills its recent group unannounced; this then turns invalid
    /// and tells that the rows point to deleted items.
    QPersistentModelIndex m_listedProfile;
    bool m_forwardingKey = false;
    QList<QMetaObject::Connection> m_modelConnections;
};

/// Breaks @p text into lines of at most @p width characters, at a space where a word would otherwise be cut.
/// A width below 1 leaves the text as it is.
KAMPROFILE_TEST_EXPORT QString g_singleToMultilines(const QString &text, int width);
