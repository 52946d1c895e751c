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

    double ratio() const { return largeMs / smallMs; }
    /// The geometric mean of the ratio of work in proportion to the size and that of work that grows with its
    /// square: for sizes 40 times apart, 40 and 1,600 give 253. Noise of several times either way cannot
    /// cross it, and the further apart the sizes, the more noise it takes.
    double limit() const;
    /// Whether the work grew nearer in proportion to the size than with its square.
    bool isProportional() const { return ratio() < limit(); }
    QString report() const;
};

/// Times @p work at @p small and at @p large. Each size runs several times, each time after @p prepare, which
/// is not timed, and its best time counts, so that a busy machine's pauses count against neither.
Growth measureGrowth(const Sized &work, int small, int large, const Sized &prepare = {});

} // namespace TestSupport
