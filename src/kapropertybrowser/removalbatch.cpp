/*
 * Counts the open batches and queues work by context until the count returns to zero. The queue is
 * emptied before it is run, so work queued meanwhile goes into a fresh list.
 */
#include "removalbatch_p.h"

#include <QList>

namespace {

struct CatchUp
{
    QPointer<QObject> context;
    std::function<void()> run;
};

int openBatches = 0;
QList<CatchUp> waiting;

} // namespace

RemovalBatch::RemovalBatch()
{
    ++openBatches;
}

RemovalBatch::~RemovalBatch()
{
    if (--openBatches > 0)
        return;
    // Outside the batch now, a catch-up that removes rows removes them at once.
    for (const CatchUp &catchUp : std::exchange(waiting, {})) {
        if (catchUp.context)
            catchUp.run();
    }
}

bool RemovalBatch::isOpen()
{
    return openBatches > 0;
}

void RemovalBatch::whenClosed(QObject *context, std::function<void()> catchUp)
{
    // The first catch-up of a context is kept and later ones are dropped.
    for (const CatchUp &queued : std::as_const(waiting)) {
        if (queued.context == context)
            return;
    }
    waiting.append({context, std::move(catchUp)});
}
