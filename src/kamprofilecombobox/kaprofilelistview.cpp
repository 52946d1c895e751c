/*
 * Shows a KaProfileModel as a tree without header or expanders, painting its top-level rows as
 * bold grey bands with badges and leaving child rows plain. Setting a model also ties the view to
 * that model's data changes, and the slot for these runs the same setter again.
 */
#include "kaprofilelistview_p.h"

#include "selectorskin_p.h"

#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/kaprofilemodel_p.h>

#include <QPainter>

KaProfileListView::KaProfileListView(QWidget *parent)
    : QTreeView(parent)
    , m_badges(selectorImagePath(BadgeImage::Cuda), selectorImagePath(BadgeImage::Ati))
    , m_greyBadges(selectorImagePath(BadgeImage::CudaGrey), selectorImagePath(BadgeImage::AtiGrey))
{
    setHeaderHidden(true);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(false);
}

int KaProfileListView::idealHeight() const
{
    const auto *profiles = qobject_cast<const KaProfileModel *>(model());
    if (!profiles)
        return 0;
    int height = 0;
    // A row that is not laid out reports 0, so the first real height serves for all: 10 top-level
    // rows of 22 pixels give 22 * 11 = 242. Child rows are not counted.
    for (int row = 0; height == 0 && row < profiles->rowCount(); ++row)
        height = rowHeight(profiles->index(row, 0));
    return height * (profiles->rowCount() + 1);
}

void KaProfileListView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    // Dropping the old connection first leaves one at most, even when the same model is set again.
    disconnect(m_rebuildConnection);
    if (const auto *profiles = qobject_cast<const KaProfileModel *>(model)) {
        m_rebuildConnection =
            connect(profiles, &KaProfileModel::dataChanged, this, &KaProfileListView::slotModelDataChanged);
    }
}

void KaProfileListView::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    if (index.parent().isValid()) {
        QTreeView::drawRow(painter, option, index);
        return;
    }

    QStyleOptionViewItem bold = option;
    bold.font.setWeight(QFont::Bold);
    // The band has to be filled before the row is drawn, or it would cover the text.
    painter->fillRect(option.rect, QColor(204, 204, 204));
    QTreeView::drawRow(painter, bold, index);

    KaProfileManager *store = KaProfileManager::instance();
    const QString url = index.data(KaProfileModel::ProfileKeyRole).toString();
    const AccelerationBadges &badges = isUnfit(index) ? m_greyBadges : m_badges;
    badges.paint(painter, option.rect, store->templateCUBASupport(url), store->templateATISupport(url));
}

void KaProfileListView::slotModelDataChanged()
{
    setModel(qobject_cast<QAbstractItemModel *>(sender()));
}
