/*
 * Draws the cells of the tree and keeps track of which row has an editor. createEditor() records
 * the editor and its row, and editedRow() stays valid only as long as that editor lives. To close
 * it, closeEditorOf() emits closeEditor(); the view answers by calling release(), which clears
 * m_editor. The focus row outlasts the editor, so forget() has to run before a row is deleted or
 * loses its item.
 */
#include "kapropertyeditordelegate_p.h"

#include "kapropertyeditorview_p.h"
#include "propertyrow_p.h"

#include <kapropertybrowser/kaabstractpropertybrowser.h>

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace {

/// Keeps the editor off the handle between the columns.
constexpr QPoint EditorOffset(4, 0);
constexpr QSize CellPadding(3, 6);
// A percentage for QColor::lighter(): an HSV value of 200 becomes 224.
constexpr int AlternateRowLightness = 112;
constexpr std::chrono::milliseconds RepositionDelay(500);

// An invalid result tells paint() to fill nothing.
QColor backgroundOf(const PropertyRow *row, const QStyleOptionViewItem &option)
{
    const QColor color = row->inheritedColor();
    const bool alternate = option.features.testFlag(QStyleOptionViewItem::Alternate);
    return color.isValid() && alternate ? color.lighter(AlternateRowLightness) : color;
}

// The option is a copy, so the change of palette group stays in here. With the active group, the
// line does not change colour when the window loses focus.
void drawGridLine(QPainter *painter, QStyleOptionViewItem option)
{
    option.palette.setCurrentColorGroup(QPalette::Active);
    const auto color = QRgb(QApplication::style()->styleHint(QStyle::SH_Table_GridLineColor, &option));
    // The line takes the last pixel column inside the label cell: a cell at x 0 that is 100 wide
    // gets it at 99.
    const int x = option.direction == Qt::RightToLeft ? option.rect.left() : option.rect.right();
    painter->fillRect(x, option.rect.top(), 1, option.rect.height(), QColor(color));
}

} // namespace

KaPropertyEditorDelegate::KaPropertyEditorDelegate(KaAbstractPropertyBrowser *browser,
                                                   KaPropertyEditorView *view)
    : QStyledItemDelegate(browser)
    , m_browser(browser)
    , m_view(view)
{
}

// Rows are compared by property, not by address. The edited row must still have its item here,
// which holds because forget() runs before an item is cleared.
void KaPropertyEditorDelegate::closeEditorOf(const PropertyRow *row, PendingEdit pendingEdit)
{
    if (!editedRow() || !row->item || m_editedRow->item->property() != row->item->property())
        return;
    // Losing the focus while closing can make an editor report its text, so its signals are
    // blocked first.
    if (pendingEdit == Discard)
        m_editor->blockSignals(true);
    Q_EMIT closeEditor(m_editor);
}

// Accepts null. Call it while the row still has its item, or closeEditorOf() returns early and the
// editor stays open.
void KaPropertyEditorDelegate::forget(const PropertyRow *row)
{
    if (row == m_focusRow)
        m_focusRow = nullptr;
    if (row && row == editedRow())
        closeEditorOf(row, Discard);
}

bool KaPropertyEditorDelegate::release(const QWidget *editor)
{
    if (editor != m_editor)
        return false;
    // Cleared before the view goes on closing, so that a nested request for the same editor gets
    // false.
    m_editor = nullptr;
    return true;
}

void KaPropertyEditorDelegate::resetPosition(const QPoint &cellCorner)
{
    if (m_editor)
        m_editor->move(cellCorner + EditorOffset);
}

QWidget *KaPropertyEditorDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                const QModelIndex &index) const
{
    PropertyRow *row = m_view->rowAt(index);
    if (index.column() != PropertyRow::ValueColumn || !row || !row->item || row->isDisabled())
        return nullptr;

    QWidget *editor = m_browser->createEditor(row->item->property(), parent);
    if (editor) {
        editor->setAutoFillBackground(true);
        m_editor = editor;
        m_editedRow = row;
    }
    // Set even if the factory gave no editor, unlike the edited row.
    m_focusRow = row;
    QTimer::singleShot(RepositionDelay, m_view, &KaPropertyEditorView::soltDelayPosition);
    return editor;
}

// A cell at (100, 20) of 80 by 24 gives an editor at (104, 20) of 80 by 23, which leaves the
// bottom pixel row free.
void KaPropertyEditorDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                    const QModelIndex &) const
{
    editor->setGeometry(option.rect.adjusted(0, 0, 0, -1).translated(EditorOffset));
}

void KaPropertyEditorDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const PropertyRow *row = m_view->rowAt(index);
    const bool isLabel = index.column() == PropertyRow::LabelColumn;

    QStyleOptionViewItem cell = option;
    cell.state &= ~QStyle::State_HasFocus;
    // A row without a value spans both columns and is bold throughout; otherwise only the label
    // is.
    if (row->modified && (isLabel || !row->hasValue)) {
        cell.font.setWeight(QFont::Bold);
        cell.fontMetrics = QFontMetrics(cell.font);
    }

    if (!row->hasValue && m_marksRowsWithoutValue) {
        painter->fillRect(cell.rect, cell.palette.color(QPalette::Dark));
        cell.palette.setColor(QPalette::Text, cell.palette.color(QPalette::BrightText));
    } else if (const QColor background = backgroundOf(row, option); background.isValid()) {
        painter->fillRect(cell.rect, background);
    }

    // The base draws text over the fill, and the grid line goes on last so that nothing covers it.
    QStyledItemDelegate::paint(painter, cell, index);
    if (isLabel && row->hasValue)
        drawGridLine(painter, cell);
}

QSize KaPropertyEditorDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + CellPadding;
}
