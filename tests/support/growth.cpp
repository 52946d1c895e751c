#include "growth.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace TestSupport {

namespace {

constexpr int LeastRuns = 3;
constexpr int MostRuns = 25;
/// A short run is the more easily disturbed, so a size runs again while all its runs took less than this.
constexpr double BusyMs = 200;

double bestMs(const Sized &work, int size, const Sized &prepare)
{
    double best = std::numeric_limits<double>::max();
    double total = 0;
    for (int run = 0; run < MostRuns && (run < LeastRuns || total < BusyMs); ++run) {
        if (prepare)
            prepare(size);
        QElapsedTimer timer;
        timer.start();
        work(size);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        best = std::min(best, ms);
        total += ms;
    }
    return best;
}

} // namespace

double Growth::limit() const
{
    return std::pow(double(large) / small, power + 0.5);
}

QString Growth::report() const
{
    return QStringLiteral("%1 ms at size %2, %3 ms at size %4: %5 times, against a limit of %6")
        .arg(QString::number(smallMs), QString::number(small), QString::number(largeMs),
             QString::number(large), QString::number(ratio()), QString::number(limit()));
}

Growth measureGrowth(const Sized &work, int small, int large, const Sized &prepare, int power)
{
    // The first run of all pays for what is done once, such as loading and caching.
    if (prepare)
        prepare(small);
    work(small);

    Growth growth;
    growth.small = small;
    growth.large = large;
    growth.power = power;
    growth.smallMs = bestMs(work, small, prepare);
    growth.largeMs = bestMs(work, large, prepare);
    return growth;
}

} // namespace TestSupport
