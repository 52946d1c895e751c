#include "gridrows_p.h"

#include <QApplication>
#include <QGridLayout>
#include <QVarLengthArray>
#include <QWidget>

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

void shift(QGridLayout *grid, int firstRow, int distance)
{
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

} // namespace

namespace GridRows {

QGridLayout *createMainGrid(QWidget *browser)
{
    auto *grid = new QGridLayout(browser);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Expanding), 0, 0);
    return grid;
}

int rowOf(const QGridLayout *grid, const QWidget *widget)
{
    return cellAt(grid, grid->indexOf(widget)).row;
}

void insert(QGridLayout *grid, int row, int count)
{
    shift(grid, row, count);
}

void remove(QGridLayout *grid, int row, int count)
{
    shift(grid, row + count, -count);
}

void setVisible(QGridLayout *grid, QWidget *widget, bool visible)
{
    if (!visible) {
        widget->hide();
        return;
    }
    // A disabled layout is not activated. It stays invalid, and is laid out once before the next paint.
    grid->setEnabled(false);
    widget->show();
    grid->setEnabled(true);
}

void setUnderlined(QWidget *widget, bool underlined)
{
    QFont font = widget->font();
    if (font.underline() == underlined)
        return;
    font.setUnderline(underlined);
    widget->setFont(font);
}

void retireEditor(QGridLayout *grid, QWidget *editor)
{
    // Hiding an editor makes it commit, and hands its focus to a neighbour that the user did not choose.
    editor->blockSignals(true);
    if (QWidget *focus = QApplication::focusWidget(); editor->isAncestorOf(focus))
        focus->clearFocus();
    grid->removeWidget(editor);
    editor->hide();
    editor->deleteLater();
}

} // namespace GridRows
