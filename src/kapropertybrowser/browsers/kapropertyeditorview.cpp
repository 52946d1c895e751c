/*
 * Turns mouse and key events into edits and column drags. An edit goes through edit() to the
 * delegate, which makes the editor, and each request to close one comes back through
 * closeEditor(), where the delegate must release it first. Scrolling puts an open editor back onto
 * its cell. A drag lasts from a press on the column edge to the next release, with m_dragging set
 * in between.
 */
#include "kapropertyeditorview_p.h"

#include "kapropertyeditordelegate_p.h"
#include "propertyrow_p.h"

#include <kapropertybrowser/kaabstractpropertybrowser.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

/// How far to each side of the edge between the columns it can be grabbed.
constexpr int HandleReach = 2;
// Holds for both columns while the edge is dragged.
constexpr int MinimumColumnWidth = 40;

bool opensEditor(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

KaPropertyEditorView::KaPropertyEditorView(KaAbstractPropertyBrowser *browser)
    : QTreeWidget(browser)
    , m_delegate(new KaPropertyEditorDelegate(browser, this))
{
    setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setAlternatingRowColors(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The split cursor has to follow the pointer with no button down, which needs move events all
    // the time.
    setMouseTracking(true);
    // The edit key is the only trigger left to Qt. Other edits are started by this class with
    // AllEditTriggers, which overrides this setting.
    setEditTriggers(EditKeyPressed);
    setItemDelegate(m_delegate);
}

// Qt's own removal of rows holds back the layout by the same state, which is why it serves here.
KaPropertyEditorView::LayoutPause::LayoutPause(KaPropertyEditorView *view)
    : m_view(view->state() == NoState ? view : nullptr)
{
    // A pause inside another finds this state already taken and does nothing, so the outer one
    // ends it.
    if (m_view)
        m_view->setState(CollapsingState);
}

KaPropertyEditorView::LayoutPause::~LayoutPause()
{
    // Removing a row ends the state by itself, and an editor may have opened meanwhile.
    if (m_view && m_view->state() == CollapsingState)
        m_view->setState(NoState);
}

// The cast relies on the view holding no items but PropertyRow objects.
PropertyRow *KaPropertyEditorView::rowAt(const QModelIndex &index) const
{
    return static_cast<PropertyRow *>(itemFromIndex(index));
}

PropertyRow *KaPropertyEditorView::currentRow() const
{
    return rowAt(currentIndex());
}

// A null row gives an invalid index, which clears the current row and opens nothing.
void KaPropertyEditorView::editValue(PropertyRow *row)
{
    // Leaving another row commits its editor, and a receiver may then remove this one.
    const QPersistentModelIndex value = indexFromItem(row, PropertyRow::ValueColumn);
    setCurrentIndex(value);
    if (value.isValid())
        edit(value, AllEditTriggers, nullptr);
}

// A scroll by nothing, made only for its side effect: scrollContentsBy() puts the open editor back
// onto its cell.
void KaPropertyEditorView::soltDelayPosition()
{
    scrollContentsBy(0, 0);
}

void KaPropertyEditorView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // An editor commits as it closes. If a receiver then removes the row, the request comes twice.
    if (m_delegate->release(editor))
        QTreeWidget::closeEditor(editor, hint);
}

// With an editor open, or on a disabled row, the key goes to Qt as usual.
void KaPropertyEditorView::keyPressEvent(QKeyEvent *event)
{
    PropertyRow *row = currentRow();
    if (opensEditor(event->key()) && !m_delegate->editedRow() && row && !row->isDisabled()) {
        event->accept();
        editValue(row);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void KaPropertyEditorView::mousePressEvent(QMouseEvent *event)
{
    const bool leftButton = event->button() == Qt::LeftButton;
    if (leftButton && isOnSectionHandle(event->pos())) {
        // The base does not see this press, so grabbing the edge neither selects a row nor opens
        // an editor.
        m_dragging = true;
        return;
    }
    QTreeWidget::mousePressEvent(event);

    // Looked up only after the base has handled the press, since that may move the current row and
    // commit an editor, whose receivers may remove rows.
    PropertyRow *row = rowAt(indexAt(event->pos()));
    if (leftButton && row && row != m_delegate->editedRow() && !row->isDisabled()
        && header()->logicalIndexAt(event->pos().x()) == PropertyRow::ValueColumn)
        edit(indexFromItem(row, PropertyRow::ValueColumn), AllEditTriggers, nullptr);
}

void KaPropertyEditorView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->pos();
    if (position.x() < 0 || position.y() < 0)
        return;
    if (!m_dragging) {
        setPropertyCursor(position);
        return;
    }
    const int widest = viewport()->width() - MinimumColumnWidth;
    // In a viewport 300 wide, x 290 gives 260 and x 10 gives 40. Below a width of 80 both limits
    // cannot hold, and the label column keeps its 40.
    header()->resizeSection(PropertyRow::LabelColumn, qMax(MinimumColumnWidth, qMin(position.x(), widest)));
}

void KaPropertyEditorView::mouseReleaseEvent(QMouseEvent *event)
{
    // The cursor is left alone during a drag, even when the pointer outruns the edge, so it is
    // brought up to date here.
    setPropertyCursor(event->pos());
    m_dragging = false;
    QTreeWidget::mouseReleaseEvent(event);
}

void KaPropertyEditorView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    resizeColumnToContents(PropertyRow::LabelColumn);
}

void KaPropertyEditorView::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    // The cell is measured after the base has scrolled, so the editor lands where the row is now.
    if (PropertyRow *row = m_delegate->editedRow(); row && dx == 0)
        m_delegate->resetPosition(visualRect(indexFromItem(row, PropertyRow::ValueColumn)).topLeft());
}

// With a label column of 120 and no horizontal scroll, x from 118 to 122 counts as on the edge.
bool KaPropertyEditorView::isOnSectionHandle(const QPoint &position) const
{
    const int edge = columnWidth(PropertyRow::LabelColumn) - horizontalScrollBar()->value();
    return qAbs(position.x() - edge) <= HandleReach;
}

void KaPropertyEditorView::setPropertyCursor(const QPoint &position)
{
    const bool onHandle = isOnSectionHandle(position);
    // Qt sets this attribute in setCursor() and clears it in unsetCursor(), so it tells whether
    // the split cursor is already showing.
    if (onHandle == testAttribute(Qt::WA_SetCursor))
        return;
    if (onHandle)
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
}
