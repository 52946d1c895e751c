#pragma once

class QGridLayout;
class QWidget;

/// A grid as a list of rows that can open and close in the middle, for the browsers that are made of widgets.
namespace GridRows {

/// Gives @p browser a grid whose last row is a spacer, which keeps the other rows packed at the top.
QGridLayout *createMainGrid(QWidget *browser);

/// The row in which @p widget starts. It must be in @p grid.
int rowOf(const QGridLayout *grid, const QWidget *widget);

/// Makes @p count empty rows at @p row, by moving that row and those below it down.
void insert(QGridLayout *grid, int row, int count);
/// Closes the @p count rows from @p row on, which must be empty, by moving those below them up.
void remove(QGridLayout *grid, int row, int count);

/// As QWidget::setVisible(), which would lay out all of @p grid at once for each widget that it shows.
void setVisible(QGridLayout *grid, QWidget *widget, bool visible);

/// Sets the font of @p widget only if that changes it, so that the widget goes on inheriting its font.
void setUnderlined(QWidget *widget, bool underlined);

/// Takes @p editor out of service, out of @p grid and out of sight. It is deleted later, as it may be inside
/// its own signal.
void retireEditor(QGridLayout *grid, QWidget *editor);

} // namespace GridRows
