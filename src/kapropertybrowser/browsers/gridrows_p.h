#pragma once

#include <QList>

class QGridLayout;
class QLayoutItem;
class QWidget;

/// A grid as a list of rows that can open and close in the middle, for the browsers that are made of widgets.
///
/// Qt finds a widget in a layout by going through all of its items, and does so again whenever a child widget
/// of the layout's owner is deleted. These helpers search from the end, where rows come and go as a rule, and
/// keep the layout out of the way while they delete.
namespace GridRows {

/// Gives @p browser a grid whose last row is a spacer, which keeps the other rows packed at the top. It is
/// the only spacer in the grid, and stays below all other rows.
QGridLayout *createMainGrid(QWidget *browser);

/// Makes @p count empty rows at @p row, by moving that row and those below it down.
void insert(QGridLayout *grid, int row, int count);
/// Closes the @p count rows from @p row on, which must be empty, by moving those below them up.
void remove(QGridLayout *grid, int row, int count);

/// Retires the @p leaving widgets as retireEditor() does, and closes the @p rows, ascending, that they leave
/// empty: all at once, in a time that grows with the grid alone rather than with the grid for each widget.
/// The widgets go in the order given, which is best the order in which they came.
void closeRows(QGridLayout *grid, const QList<int> &rows, const QList<QWidget *> &leaving);

/// As QWidget::setVisible(), which would lay out all of @p grid at once for each widget that it shows.
void setVisible(QGridLayout *grid, QWidget *widget, bool visible);

/// Sets the font of @p widget only if that changes it, so that the widget goes on inheriting its font.
void setUnderlined(QWidget *widget, bool underlined);

/// Takes @p widget out of @p grid, if it is there, and deletes it.
void deleteWidget(QGridLayout *grid, QWidget *widget);

/// Stops @p editor from writing, which it would do as it hides or loses the focus, and takes its focus.
void takeOutOfService(QWidget *editor);

/// Takes @p editor out of service, out of @p grid and out of sight. It is deleted later, as it may be inside
/// its own signal.
void retireEditor(QGridLayout *grid, QWidget *editor);

} // namespace GridRows
