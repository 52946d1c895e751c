#include "growth.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace TestSupport {

namespace {

constexpr int Runs = 3;

double bestTime(const Sized &work, int size, const Sized &prepare)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < Runs; ++run) {
        if (prepare)
            prepare(size);
        QElapsedTimer timer;
        timer.start();
        work(size);
        best = std::min(best, double(timer.nsecsElapsed()));
    }
    return best;
}

} // namespace

double tenfoldGrowth(const Sized &work, int size, const Sized &prepare)
{
    // The first run of all pays for what is done once, such as loading and caching.
    if (prepare)
        prepare(size);
    work(size);
    return bestTime(work, 10 * size, prepare) / bestTime(work, size, prepare);
}

} // namespace TestSupport
