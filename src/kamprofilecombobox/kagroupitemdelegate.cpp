/*
 * Paints a row in one of two ways, fixed at construction: with a triangle at the right end in
 * group mode, or else with a name and badges. The base class draws the row first and the extras go
 * on top. The text colours of a selected row come from properties of the widget, read at each
 * paint.
 */
#include "kagroupitemdelegate_p.h"

#include <kamprofile/kaprofilemodel_p.h>

#include <QPainter>

namespace {

// The brush takes the pen's colour before the pen is switched off, so the triangle matches the
// text. A row with right edge 199 and middle 20 gets its tip at (197, 20). Painter changes are
// left for paint() to undo.
void paintTriangle(QPainter *painter, const QRect &row)
{
    const int middle = row.top() + row.height() / 2;
    const QPoint corners[] = {
        {row.right() - 8, middle - 6}, {row.right() - 8, middle + 6}, {row.right() - 2, middle}};
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(painter->pen().color());
    painter->setPen(Qt::NoPen);
    painter->drawPolygon(corners, std::size(corners), Qt::WindingFill);
}

void paintName(QPainter *painter, const QStyleOptionViewItem &option, const QString &name)
{
    QFont bold = painter->font();
    bold.setWeight(QFont::Bold);
    painter->setFont(bold);

    // A row 40 high leaves 18 for the name: 2 off the top, 20 off the bottom.
    QRect upperHalf = option.rect.adjusted(0, 2, 0, -option.rect.height() / 2);
    upperHalf.setLeft(option.decorationSize.width() + 10);
    painter->drawText(upperHalf, Qt::TextSingleLine,
                      QFontMetrics(bold).elidedText(name, Qt::ElideRight, upperHalf.width()));
}

} // namespace

// The widget is also the parent, which deletes this delegate, so m_widget is not owned here. It
// must not be null, since painting a selected row reads its properties.
KaGroupItemDelegate::KaGroupItemDelegate(bool groupMode, const QString &recommendPath,
                                         const QString &cudaPath, const QString &atiPath,
                                         const QString &greyRecommendPath, const QString &greyCudaPath,
                                         const QString &greyAtiPath, QWidget *widget)
    : QStyledItemDelegate(widget)
    , m_groupMode(groupMode)
    , m_badges{QImage(recommendPath), {cudaPath, atiPath}}
    , m_greyBadges{QImage(greyRecommendPath), {greyCudaPath, greyAtiPath}}
    , m_widget(widget)
{
}

void KaGroupItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);

    painter->save();
    // Set before the helpers run, as both the triangle and the name take their colour from this
    // pen.
    if (option.state.testFlag(QStyle::State_Selected))
        painter->setPen(selectedTextColor(option.state));
    if (m_groupMode) {
        paintTriangle(painter, option.rect);
    } else {
        paintName(painter, option, index.data(KaProfileModel::ProfileKeyRole).toString());
        paintBadges(painter, option.rect, index);
    }
    painter->restore();
}

QSize KaGroupItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only the height matters here; a width of 0 keeps long names from asking for a wider row, and
    // paintName() elides them.
    return {0, QStyledItemDelegate::sizeHint(option, index).height()};
}

QColor KaGroupItemDelegate::selectedTextColor(QStyle::State state) const
{
    // Both flags must be set, so an enabled row in an inactive window gets the inactive colour.
    const bool active = state.testFlags(QStyle::State_Enabled | QStyle::State_Active);
    return m_widget->property(active ? "selectActiveTextColor" : "selectInactiveTextColor").value<QColor>();
}

void KaGroupItemDelegate::paintBadges(QPainter *painter, const QRect &row, const QModelIndex &index) const
{
    const BadgeSet &badges = isUnfit(index) ? m_greyBadges : m_badges;
    if (index.data(KaProfileModel::RecommendRole).toBool())
        painter->drawImage(0, row.top() + 2, badges.recommended);
    badges.acceleration.paint(painter, row, index.data(KaProfileModel::CudaSupportRole).toBool(),
                              index.data(KaProfileModel::AtiSupportRole).toBool());
}
