#pragma once

#include <QPointer>

#include <functional>

/// Many rows leaving at once, as when a manager deletes its properties or a browser is cleared.
///
/// Qt's views and layouts do work in proportion to all that they hold for each row or widget that leaves
/// them, so a browser that dropped its rows one at a time, as it hears of each property, would take time that
/// grows with the square of the tree. While a batch is open, a browser forgets a row at once, and can no
/// longer be led to its property, but it may leave the rest of the work until the outermost batch closes, and
/// then do it for all the rows together. Batches nest; they belong to the GUI thread.
class RemovalBatch
{
public:
    RemovalBatch();
    ~RemovalBatch();

    static bool isOpen();
    /// Runs @p catchUp when the outermost batch closes, unless @p context has been deleted by then. A context
    /// that is waiting already is not added again.
    static void whenClosed(QObject *context, std::function<void()> catchUp);

private:
    Q_DISABLE_COPY_MOVE(RemovalBatch)
};
