/*
 * Builds the popup's widgets, connects them and steers the keyboard between them. A tab switches
 * the model to another catalog, the pointer on a group or a text in the search field refills the
 * profile list, and a click there picks a profile. Key presses enter through eventFilter(): typing
 * goes to the search field, and the remaining keys go to navigate(), which moves the focus between
 * the lists or picks the current profile. The tabs must be set up before the signals are
 * connected.
 */
#include "kagroupitemview_p.h"

#include "kagroupitemdelegate_p.h"
#include "kaitemlistbox_p.h"
#include "kasearchedit_p.h"
#include "katabbar_p.h"
#include "keyevents_p.h"
#include "selectorskin_p.h"

#include <kamprofile/kaprofilemodel.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QScopedValueRollback>

namespace {

KaItemListBox *createList(bool groupMode, const char *objectName, QWidget *parent)
{
    auto *list = new KaItemListBox(groupMode, parent);
    list->setObjectName(QLatin1StringView(objectName));
    list->setItemDelegate(new KaGroupItemDelegate(
        groupMode, selectorImagePath("recommend.png"), selectorImagePath(BadgeImage::Cuda),
        selectorImagePath(BadgeImage::Ati), selectorImagePath("recommend_gray.png"),
        selectorImagePath(BadgeImage::CudaGrey), selectorImagePath(BadgeImage::AtiGrey), list));
    return list;
}

// The child count of the fullest top-level row: groups of 3, 12 and 7 profiles give 12. No model
// or no rows give 0.
int largestGroupSize(const QStandardItemModel *model)
{
    int largest = 0;
    for (int row = 0; model && row < model->rowCount(); ++row)
        largest = qMax(largest, model->rowCount(model->index(row, 0)));
    return largest;
}

} // namespace

KaGroupItemView::KaGroupItemView(QWidget *parent, bool withSearch)
    : QAbstractItemView(parent)
    , m_groupList(createList(true, "groupListBox", this))
    , m_searchEdit(withSearch ? new KaSearchEdit(this) : nullptr)
    , m_itemList(createList(false, "itemListBox", this))
    , m_tabBar(new KaTabBar(this))
    , m_showTab(KaPref::value(QStringLiteral("show_profiletab"), true).toBool())
{
    m_itemList->setIconSize({35, 35});
    setUpTabBar();
    setUpLayout();
    connectChildren();
}

// The tabs are inserted at their GroupTypeNP values, because slotTabsCurrentChanged() casts the
// tab's position back to the group type.
void KaGroupItemView::setUpTabBar()
{
    m_tabBar->setObjectName(QStringLiteral("tabProfileGroup"));
    m_tabBar->insertTab(GroupTypeNP::Device, QString());
    m_tabBar->insertTab(GroupTypeNP::MultimediaFormat, QString());
    retranslate();
    m_tabBar->setElideMode(Qt::ElideLeft);
    m_tabBar->setShape(QTabBar::TriangularWest);
    m_tabBar->setUsesScrollButtons(false);
    m_tabBar->setVisible(m_showTab);
}

void KaGroupItemView::setUpLayout()
{
    auto *tabsAndGroups = new QHBoxLayout;
    if (m_showTab)
        tabsAndGroups->addWidget(m_tabBar);
    tabsAndGroups->addWidget(m_groupList, m_showTab ? 1 : 0);

    auto *groupColumn = new QVBoxLayout;
    groupColumn->addLayout(tabsAndGroups);
    if (m_searchEdit)
        groupColumn->addWidget(m_searchEdit);

    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(1);
    columns->setContentsMargins(1, 1, 1, 1);
    columns->addLayout(groupColumn);
    columns->addWidget(m_itemList, 1);
}

// Runs after setUpTabBar(), because the first tab inserted already raises QTabBar::currentChanged.
void KaGroupItemView::connectChildren()
{
    // Sent for the pointer's moves and clicks only, so that a setCurrentRow() on the group list in
    // code does not refill the profile list.
    connect(m_groupList, &KaItemListBox::currentRowChangedDelay, this, &KaGroupItemView::groupRowChanged);
    connect(m_itemList, &QListWidget::itemClicked, this, &KaGroupItemView::slotItemClicked);
    connect(m_itemList, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // Where a single click activates, that click has picked the row already.
        if (!m_itemList->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr,
                                            m_itemList))
            slotItemClicked(item);
    });
    if (m_showTab)
        connect(m_tabBar, &QTabBar::currentChanged, this, &KaGroupItemView::slotTabsCurrentChanged);
    if (m_searchEdit)
        connect(m_searchEdit, &KaSearchEdit::textChanged, this, &KaGroupItemView::slotSearchRefresh);
}

void KaGroupItemView::retranslate()
{
    m_tabBar->setTabText(GroupTypeNP::Device, tr("Device"));
    m_tabBar->setTabText(GroupTypeNP::MultimediaFormat, tr("Multimedia Format"));
}

void KaGroupItemView::slotTabsCurrentChanged(int curTab)
{
    KaProfileModel *profiles = profileModel();
    if (!profiles || curTab < 0 || curTab >= m_tabBar->count())
        return;
    // The model's announcement of new items leads to setModel(), which keeps the row number of the
    // group list. Row 0 must be set beforehand for the new catalog to open at its first group.
    m_groupList->setCurrentRow(0);
    profiles->setGroupType(GroupTypeNP::GroupType(curTab));
    Q_EMIT profileTabChange();
}

void KaGroupItemView::idealHeight(int &groupHeight, int &itemHeight)
{
    const KaProfileModel *profiles = profileModel();
    // Both catalogs count, so that the popup suits either tab.
    int groups = 10;
    if (profiles) {
        groups = std::max({groups, profiles->getGroupItems(GroupTypeNP::Device),
                           profiles->getGroupItems(GroupTypeNP::MultimediaFormat)});
    }
    // With 12 groups, a largest group of 30 profiles reaches 2 * 12 and gives the fixed 380, while
    // one of 20 gives 20 * 12 = 240.
    const int maxItems = largestGroupSize(itemModel());
    const int groupColumn = maxItems >= 2 * groups ? 380 : 20 * groups;

    const int gaps = m_searchEdit ? m_groupList->count() : m_groupList->count() - 1;
    groupHeight =
        m_groupList->spacing() * gaps + groupColumn + (m_searchEdit ? m_searchEdit->height() + 45 : 0);
    itemHeight = m_itemList->spacing() * (maxItems - 1) + 40 * maxItems;

    // With the tabs shown, a tab that really changes here runs slotTabsCurrentChanged() just as a
    // click would.
    const bool byFormat = profiles && profiles->getGroupType() == GroupTypeNP::MultimediaFormat;
    m_tabBar->setCurrentIndex(byFormat ? GroupTypeNP::MultimediaFormat : GroupTypeNP::Device);
}

// Two tabs share the height: 400 gives 200 - 14 = 186 each with a search field and 195 without.
void KaGroupItemView::setGroupTabHeight(int height)
{
    m_tabBar->setTabSize({25, height / 2 - (m_searchEdit ? 14 : 5)});
}

bool KaGroupItemView::hasGroupFocus() const
{
    return m_groupList->hasFocus();
}

// True ends a key press here, and false lets it go on after navigate() has acted on it. Typing is
// ended even where there is no search field to take it.
bool KaGroupItemView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QAbstractItemView::eventFilter(watched, event);

    auto *keyEvent = static_cast<QKeyEvent *>(event);
    if (!editsSearchText(*keyEvent)) {
        navigate(keyEvent);
        return false;
    }
    if (m_searchEdit)
        forwardKey(m_searchEdit, keyEvent);
    event->accept();
    return true;
}

void KaGroupItemView::forwardKey(QWidget *child, QKeyEvent *event)
{
    // A key that the child has no use for travels up to the popup again, and must end here.
    if (m_forwardingKey)
        return;
    // sendEvent() returns only after the child and its parents have handled the key, so the flag
    // covers the whole trip.
    const QScopedValueRollback forwarding(m_forwardingKey, true);
    child->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(child, event);
}

// The order of the cases matters: Enter opens the profile list while the groups have the focus,
// and picks a profile otherwise. Up and Down count only while neither list has the focus, since a
// focused list moves by itself.
void KaGroupItemView::navigate(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Left)
        m_groupList->setFocus(Qt::OtherFocusReason);
    else if (key == Qt::Key_Right || (isEnterKey(*event) && hasGroupFocus()))
        enterProfileList();
    else if (isEnterKey(*event) || key == Qt::Key_Select)
        slotItemClicked(m_itemList->currentItem());
    else if ((key == Qt::Key_Up || key == Qt::Key_Down) && !hasGroupFocus() && !m_itemList->hasFocus())
        enterNearestList(event);
}

void KaGroupItemView::enterProfileList()
{
    m_itemList->setFocus(Qt::OtherFocusReason);
    if (m_groupList->currentIndex().isValid())
        currentChangeEx(m_groupList->currentIndex());
}

/// The way from the search field to its matches, and from a popup just opened to the current profile's
/// neighbours. Right would start over at the top of a group.
void KaGroupItemView::enterNearestList(QKeyEvent *event)
{
    KaItemListBox *list = m_itemList->count() > 0 ? m_itemList : m_groupList;
    if (list->currentIndex().isValid()) {
        forwardKey(list, event);
        return;
    }
    list->setFocus(Qt::OtherFocusReason);
    // The focus makes a row current where there was none, but does not highlight it.
    list->setCurrentIndex(list->currentIndex());
}
