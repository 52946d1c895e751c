#pragma once

#include <QString>

#include <functional>

namespace TestSupport {

using Sized = std::function<void(int size)>;

/// How the time of some work grows from a small size to a large one.
struct Growth
{
    int small = 0;
    int large = 0;
    double smallMs = 0;
    double largeMs = 0;
    /// The power of the size that the time should grow with: 1 for work in proportion to the size, 0 for work
    /// that should take as long at any size.
    int power = 1;

    double ratio() const { return largeMs / smallMs; }
    /// The geometric mean of the ratio that the work should show and the ratio a power higher: for sizes 40
    /// times apart and work in proportion, 40 and 1,600 give 253. Noise of several times either way cannot
    /// cross it, and the further apart the sizes, the more noise it takes.
    double limit() const;
    /// Whether the time grew nearer with the power it should than with the next one up.
    bool isWithinLimit() const { return ratio() < limit(); }
    QString report() const;
};

/// Times @p work at @p small and at @p large, for work whose time should grow with @p power of the size. Each
/// size runs several times, each time after @p prepare, which is not timed, and its best time counts, so that
/// a busy machine's pauses count against neither.
Growth measureGrowth(const Sized &work, int small, int large, const Sized &prepare = {}, int power = 1);

} // namespace TestSupport
