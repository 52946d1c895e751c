/*
 * Times a step as the median of several runs, each begun with the waiting events worked off, and
 * lets a step that should draw prove it through an event filter on the whole application.
 */
#include "measuring.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <malloc.h>

namespace {

class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window)
            seen = true;
        return false;
    }

    bool seen = false;

private:
    QWidget *const m_window;
};

} // namespace

double medianMs(const Action &work, const Action &prepare)
{
    constexpr int Runs = 11;
    QList<double> times;
    // Twelve rounds run and the first is dropped, so index 11 / 2 = 5 is the middle of the eleven
    // sorted times.
    for (int run = 0; run <= Runs; ++run) {
        if (prepare)
            prepare();
        settle();
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    times.removeFirst();
    std::sort(times.begin(), times.end());
    return times.at(Runs / 2);
}

void settle()
{
    // A change posts a layout request, which may post another, which posts the repaint.
    for (int round = 0; round < 4; ++round) {
        QApplication::processEvents();
        // Without a running event loop, processEvents() leaves deleteLater() requests waiting, so
        // they are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void painted(QWidget *window, const Action &work)
{
    PaintWatch watch(window);
    work();
    settle();
    if (!watch.seen)
        qFatal("The step under measurement painted nothing");
}

double heapBytes()
{
    const auto info = mallinfo2();
    // Large blocks that malloc maps separately are missing from uordblks, and hblkhd adds them.
    return double(info.uordblks + info.hblkhd);
}
