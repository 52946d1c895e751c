// Filling the two lists from the model.

#include "kagroupitemview_p.h"

#include "kaitemlistbox_p.h"

#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/kaprofilemodel_p.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/tracelog_p.h>

namespace {

/// The failure points, by the numbers under which the trace log knows them.
enum class Failure {
    SetUnusableModel = 1,
    NoSuchGroup = 2,
    WrapEmptyText = 3,
};

void trace(Failure failure, const char *message = "")
{
    logFailure("kamprofilecombobox/kagroupitemview", int(failure), message);
}

// The caller owns the new row until it is inserted into a list. A tool tip "MP4 video" gives a
// text of two lines, an empty one and "MP4 video".
QListWidgetItem *createProfileRow(QStandardItem *profile)
{
    KaProfileManager *store = KaProfileManager::instance();
    const QString url = keyOf(profile);
    const QString description = profile->toolTip();

    // The delegate draws the name on the empty first line.
    auto *row = new QListWidgetItem(u'\n' + description);
    row->setIcon(profile->data(KaProfileModel::LargeIconRole).value<QIcon>());
    row->setToolTip(description);
    // A plain pointer, which does not keep the item alive: profileOf() checks m_listedProfile
    // before reading it.
    row->setData(KaProfileModel::ModelItemRole, QVariant::fromValue(static_cast<void *>(profile)));
    // In the rows this role holds the name to show, whereas in the model it holds the profile's
    // key.
    row->setData(KaProfileModel::ProfileKeyRole, profile->text());
    row->setData(KaProfileModel::CudaSupportRole, store->templateCUBASupport(url));
    row->setData(KaProfileModel::AtiSupportRole, store->templateATISupport(url));
    if (const QVariant mark = profile->data(KaProfileModel::RecommendRole); mark.isValid())
        row->setData(KaProfileModel::RecommendRole, mark);
    if (isUnfit(profile->index())) {
        row->setData(KaProfileModel::UnfitRole, QString(UnfitMark));
        // Without flags isPickable() fails, so neither a click nor Enter picks the row.
        row->setFlags(Qt::NoItemFlags);
    }
    return row;
}

bool needSameHeight(const QListWidgetItem &first, const QListWidgetItem &second)
{
    return first.icon().isNull() == second.icon().isNull()
           && first.text().count(u'\n') == second.text().count(u'\n');
}

} // namespace

QStandardItemModel *KaGroupItemView::itemModel() const
{
    return qobject_cast<QStandardItemModel *>(model());
}

// Null also for a plain QStandardItemModel, whose groups are still listed, while the search finds
// nothing and the tabs switch nothing.
KaProfileModel *KaGroupItemView::profileModel() const
{
    return qobject_cast<KaProfileModel *>(model());
}

// Given the model that is already set, it refills both lists, which is how a rebuilt model is
// taken over. The group row is kept by number; with no current group, the profile list stays
// empty.
void KaGroupItemView::setModel(QAbstractItemModel *model)
{
    const int groupRow = m_groupList->currentRow();
    // Only its address is compared in showGroup(), so nothing reads through it after the lists are
    // cleared.
    const QStandardItem *currentProfile = profileOf(m_itemList->currentItem());
    if (model != this->model()) {
        QAbstractItemView::setModel(model);
        watchModel();
    }

    m_groupList->clear();
    clearProfiles();
    if (!itemModel()) {
        trace(Failure::SetUnusableModel);
        return;
    }
    fillGroupList();
    m_groupList->setCurrentRow(groupRow);
    showGroup(groupRow, currentProfile);
}

// Needs a signal to run it: without one sender() is null, and setModel() would drop the model.
void KaGroupItemView::slotModelDataChanged()
{
    setModel(qobject_cast<QAbstractItemModel *>(sender()));
}

void KaGroupItemView::watchModel()
{
    for (const QMetaObject::Connection &connection : std::exchange(m_modelConnections, {}))
        disconnect(connection);
    if (!model())
        return;

    // The rows of the profile list point to the model's items, and so must go first.
    m_modelConnections = {
        connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, &KaGroupItemView::clearProfiles),
        connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &KaGroupItemView::clearProfiles),
        connect(model(), &QObject::destroyed, m_itemList, &QListWidget::clear),
    };
    if (const KaProfileModel *profiles = profileModel()) {
        m_modelConnections.append(
            connect(profiles, &KaProfileModel::dataChanged, this, &KaGroupItemView::slotModelDataChanged));
    }
}

void KaGroupItemView::fillGroupList()
{
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex group = model()->index(row, 0);
        auto *item =
            new QListWidgetItem(group.data(Qt::DecorationRole).value<QIcon>(), group.data().toString());
        item->setSizeHint({0, 25});
        m_groupList->addItem(item);
    }
    m_groupList->updateHoverButtons();
}

// Reached through the selection model, as when the combo box sets the popup's index. An invalid or
// top-level index has no parent, hence row -1: both lists lose their current row but keep their
// contents.
void KaGroupItemView::currentChanged(const QModelIndex &current, const QModelIndex &)
{
    const int groupRow = current.parent().row();
    m_groupList->setCurrentRow(groupRow);
    m_itemList->setCurrentRow(-1);
    if (groupRow < 0)
        return;
    showGroup(groupRow, itemModel() ? itemModel()->itemFromIndex(current) : nullptr);
    revealCurrentRows();
}

void KaGroupItemView::showEvent(QShowEvent *event)
{
    QAbstractItemView::showEvent(event);
    // The lists were laid out and scrolled while hidden, before they had their size and perhaps their skin.
    for (KaItemListBox *list : {m_groupList, m_itemList}) {
        list->doItemsLayout();
        list->scrollToTop();
    }
    revealCurrentRows();
}

void KaGroupItemView::revealCurrentRows()
{
    m_groupList->scrollToCurrentItem();
    m_itemList->scrollToCurrentItem();
}

void KaGroupItemView::currentChangeEx(const QModelIndex &groupIndex, const QModelIndex &)
{
    m_groupList->setCurrentRow(groupIndex.row());
    groupRowChanged(groupIndex.row());
    m_itemList->setCurrentRow(0);
    m_itemList->scrollToCurrentItem();
}

void KaGroupItemView::groupRowChanged(int currentRow)
{
    showGroup(currentRow, nullptr);
}

// A negative row, as when the pointer is on no group, returns before the clearing, so the profiles
// shown stay.
void KaGroupItemView::showGroup(int row, const QStandardItem *currentProfile)
{
    if (row < 0)
        return;
    clearProfiles();
    const QStandardItem *group = itemModel() ? itemModel()->item(row) : nullptr;
    if (!group) {
        trace(Failure::NoSuchGroup);
        return;
    }
    for (int child = 0; child < group->rowCount(); ++child)
        insertProfileItem(group->child(child), group->child(child) == currentProfile);
    m_itemList->updateHoverButtons();
}

// Looks through the group of all profiles, whichever group is current, for the text anywhere in
// the name: "mp4" finds "HD MP4 Video". An empty text leaves the list empty.
void KaGroupItemView::slotSearchRefresh(const QString &text)
{
    clearProfiles();
    const QStandardItem *all = profileModel() ? profileModel()->findGroup(GroupKey::AllProfiles) : nullptr;
    if (text.isEmpty() || !all)
        return;
    for (int child = 0; child < all->rowCount(); ++child) {
        if (all->child(child)->text().contains(text, Qt::CaseInsensitive))
            insertProfileItem(all->child(child), false);
    }
    m_itemList->updateHoverButtons();
}

void KaGroupItemView::insertProfileItem(QStandardItem *item, bool select)
{
    if (!item)
        return;
    QListWidgetItem *row = createProfileRow(item);
    if (m_itemList->count() == 0) {
        m_listedProfile = item->index();
        // While the rows are alike, the list need not lay out the text of each one, shown or not.
        m_itemList->setUniformItemSizes(true);
    } else if (!needSameHeight(*row, *m_itemList->item(0))) {
        m_itemList->setUniformItemSizes(false);
    }

    // Children R2, R1, A come out as R1, R2, A: R2 goes to 0, and R1, finding only recommended
    // rows, also goes to 0. Matches A, R1, R2 come out the same: R1 goes to 0, above A, and R2 to
    // 1, because one recommended row is fewer than the two listed.
    int position = m_itemList->count();
    if (item->data(KaProfileModel::RecommendRole).toBool()) {
        // A catalog group leads with its recommended profiles in reverse, which going to the very top undoes.
        position = m_recommendedCount < m_itemList->count() ? m_recommendedCount : 0;
        ++m_recommendedCount;
    }
    m_itemList->insertItem(position, row);
    if (select)
        m_itemList->setCurrentRow(position);
}

// The count is the place for the next recommended row, so it must fall back to 0 together with the
// rows.
void KaGroupItemView::clearProfiles()
{
    m_itemList->clear();
    m_itemList->scrollToTop();
    m_itemList->updateHoverButtons();
    m_recommendedCount = 0;
    m_listedProfile = QPersistentModelIndex();
}

// Null for no row and for rows whose items the model has deleted, so callers must test the result.
const QStandardItem *KaGroupItemView::profileOf(const QListWidgetItem *row) const
{
    if (!row || !m_listedProfile.isValid())
        return nullptr;
    return static_cast<const QStandardItem *>(row->data(KaProfileModel::ModelItemRole).value<void *>());
}

void KaGroupItemView::slotItemClicked(QListWidgetItem *item)
{
    const QStandardItem *profile = profileOf(item);
    if (profile && isPickable(item->flags()))
        Q_EMIT itemChanged(profile);
}

// Width 10 turns "convert video fast" into "convert" and "video fast": character 10 is the d of
// video, so the cut moves back to the space at 7, and the remaining 10 characters fit. A word
// longer than the width has no space to move back to and is cut at the width.
QString g_singleToMultilines(const QString &text, int width)
{
    if (text.isEmpty()) {
        trace(Failure::WrapEmptyText, "string is NULL");
        return {};
    }

    QString lines;
    QStringView rest = text;
    while (width > 0 && rest.size() > width) {
        const qsizetype lastSpace = rest.first(width).lastIndexOf(u' ');
        // A space at 0 does not count, so the cut is at least 1 and the loop ends.
        const qsizetype cut = rest.at(width).isLetterOrNumber() && lastSpace > 0 ? lastSpace : width;
        lines.append(rest.first(cut)).append(u'\n');
        rest = rest.sliced(cut).trimmed();
    }
    return lines.append(rest);
}
