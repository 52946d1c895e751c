#pragma once

#include <functional>

namespace TestSupport {

using Sized = std::function<void(int size)>;

/// How many times longer @p work takes for ten times the @p size. Each size runs a few times, each time after
/// @p prepare, which is not timed, and its best time counts, so that a busy machine's pauses count against
/// neither. Work that grows in proportion to its size comes out near 10, work that grows with its square
/// near 100.
double tenfoldGrowth(const Sized &work, int size, const Sized &prepare = {});

/// Far from both.
inline constexpr double ProportionalGrowthLimit = 25;

} // namespace TestSupport
