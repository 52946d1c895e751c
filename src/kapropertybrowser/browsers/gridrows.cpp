#include "gridrows_p.h"

#include <QApplication>
#include <QGridLayout>
#include <QPointer>
#include <QSet>
#include <QVarLengthArray>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

struct Cell
{
    QLayoutItem *item = nullptr;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
};

Cell cellAt(const QGridLayout *grid, int index)
{
    Cell cell;
    cell.item = grid->itemAt(index);
    grid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
    return cell;
}

/// The items of the last block were added after the spacer moved below them, so it is among the last few.
constexpr int SpacerReach = 8;

/// The index of the spacer, if it is near the end and starts at @p row; -1 otherwise.
int endSpacerAt(const QGridLayout *grid, int row)
{
    for (int index = grid->count() - 1; index >= std::max(0, grid->count() - SpacerReach); --index) {
        if (const Cell cell = cellAt(grid, index); cell.item->spacerItem())
            return cell.row == row ? index : -1;
    }
    return -1;
}

void shift(QGridLayout *grid, int firstRow, int distance)
{
    // Below the spacer there is nothing else to move.
    if (const int spacer = endSpacerAt(grid, firstRow); spacer >= 0) {
        grid->addItem(grid->takeAt(spacer), firstRow + distance, 0);
        return;
    }
    QVarLengthArray<Cell> moving;
    for (int index = grid->count() - 1; index >= 0; --index) {
        if (const Cell cell = cellAt(grid, index); cell.row >= firstRow) {
            grid->takeAt(index);
            moving.append(cell);
        }
    }
    for (const Cell &cell : moving)
        grid->addItem(cell.item, cell.row + distance, cell.column, cell.rowSpan, cell.columnSpan);
}

int indexFromEnd(const QGridLayout *grid, const QWidget *widget)
{
    for (int index = grid->count() - 1; index >= 0; --index) {
        if (grid->itemAt(index)->widget() == widget)
            return index;
    }
    return -1;
}

/// Switches the layout off while it lives, so that it does not search itself for each child that goes.
class LayoutOff
{
public:
    explicit LayoutOff(QGridLayout *grid)
        : m_grid(grid)
        , m_wasEnabled(grid->isEnabled())
    {
        grid->setEnabled(false);
    }
    ~LayoutOff() { m_grid->setEnabled(m_wasEnabled); }

private:
    Q_DISABLE_COPY_MOVE(LayoutOff)

    QGridLayout *const m_grid;
    const bool m_wasEnabled;
};

void deleteOutOfGrid(QGridLayout *grid, QWidget *widget)
{
    const LayoutOff off(grid);
    delete widget;
}

/// Stands in for the deleteLater() of each of several widgets, whose deletions would each have the layout
/// search itself, and their parent search its children. This object goes when they would, and then hands
/// each of them the event that deleteLater() would have, with the layout switched off.
class WidgetBin : public QObject
{
public:
    WidgetBin(QGridLayout *grid, const QList<QWidget *> &widgets)
        : m_grid(grid)
        , m_widgets(widgets.cbegin(), widgets.cend())
    {
    }

    ~WidgetBin() override
    {
        std::optional<LayoutOff> off;
        if (m_grid)
            off.emplace(m_grid);
        for (const QPointer<QWidget> &widget : std::as_const(m_widgets)) {
            // Some widgets tidy up on this event rather than in their destructor.
            QDeferredDeleteEvent event;
            if (widget)
                QCoreApplication::sendEvent(widget, &event);
        }
    }

private:
    const QPointer<QGridLayout> m_grid;
    const QList<QPointer<QWidget>> m_widgets;
};

/// For widgets that are out of the grid already.
void retireOutOfGrid(QGridLayout *grid, const QList<QWidget *> &widgets)
{
    for (QWidget *widget : widgets) {
        GridRows::takeOutOfService(widget);
        widget->hide();
    }
    (new WidgetBin(grid, widgets))->deleteLater();
}

void takeOut(QGridLayout *grid, const QWidget *widget)
{
    if (const int index = indexFromEnd(grid, widget); index >= 0)
        delete grid->takeAt(index);
}

} // namespace

namespace GridRows {

QGridLayout *createMainGrid(QWidget *browser)
{
    auto *grid = new QGridLayout(browser);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Expanding), 0, 0);
    return grid;
}

void insert(QGridLayout *grid, int row, int count)
{
    shift(grid, row, count);
}

void remove(QGridLayout *grid, int row, int count)
{
    shift(grid, row + count, -count);
}

void closeRows(QGridLayout *grid, const QList<int> &rows, const QList<QWidget *> &leaving)
{
    const QSet<const QWidget *> left(leaving.cbegin(), leaving.cend());
    QVarLengthArray<Cell> cells;
    for (int index = grid->count() - 1; index >= 0; --index) {
        cells.append(cellAt(grid, index));
        grid->takeAt(index);
    }
    // In their old order. Each moves up by the number of closed rows above it.
    for (auto cell = cells.crbegin(); cell != cells.crend(); ++cell) {
        if (cell->item->widget() && left.contains(cell->item->widget())) {
            delete cell->item;
            continue;
        }
        const auto closedAbove = int(std::lower_bound(rows.begin(), rows.end(), cell->row) - rows.begin());
        grid->addItem(cell->item, cell->row - closedAbove, cell->column, cell->rowSpan, cell->columnSpan);
    }
    retireOutOfGrid(grid, leaving);
}

void setVisible(QGridLayout *grid, QWidget *widget, bool visible)
{
    if (!visible) {
        widget->hide();
        return;
    }
    // A disabled layout is not activated. It stays invalid, and is laid out once before the next paint.
    const LayoutOff off(grid);
    widget->show();
}

void setUnderlined(QWidget *widget, bool underlined)
{
    QFont font = widget->font();
    if (font.underline() == underlined)
        return;
    font.setUnderline(underlined);
    widget->setFont(font);
}

void deleteWidget(QGridLayout *grid, QWidget *widget)
{
    takeOut(grid, widget);
    deleteOutOfGrid(grid, widget);
}

void takeOutOfService(QWidget *editor)
{
    // Hiding an editor makes it commit, and hands its focus to a neighbour that the user did not choose.
    editor->blockSignals(true);
    if (QWidget *focus = QApplication::focusWidget(); editor->isAncestorOf(focus))
        focus->clearFocus();
}

void retireEditor(QGridLayout *grid, QWidget *editor)
{
    takeOut(grid, editor);
    retireOutOfGrid(grid, {editor});
}

} // namespace GridRows
