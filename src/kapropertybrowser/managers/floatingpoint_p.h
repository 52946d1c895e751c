#pragma once

#include <QRect>
#include <QtNumeric>

/// What the managers of floating-point values agree on.
namespace FloatingPoint {

inline constexpr double Tolerance = 1e-12;
inline constexpr int MaximumDecimals = 13;

/// Adds the number of digits that are shown after the point to a manager's @p Record.
template <class Record>
struct WithDecimals : Record
{
    int decimals = 2;
};

inline int boundedDecimals(int decimals)
{
    return qBound(0, decimals, MaximumDecimals);
}

/// A NaN equals nothing, not even itself, so its echo between two managers would never end.
template <class T>
bool hasNaN(const T &val)
{
    if constexpr (std::is_same_v<T, double>)
        return qIsNaN(val);
    else if constexpr (std::is_same_v<T, QPointF>)
        return qIsNaN(val.x()) || qIsNaN(val.y());
    else if constexpr (std::is_same_v<T, QSizeF>)
        return qIsNaN(val.width()) || qIsNaN(val.height());
    else if constexpr (std::is_same_v<T, QRectF>)
        return hasNaN(val.topLeft()) || hasNaN(val.size());
    else
        return false;
}

/// Relative to the smaller number, so that 0 equals only 0. Qt's own comparisons treat 0 differently.
inline bool nearlyEqual(double first, double second)
{
    return first == second || qAbs(first - second) <= Tolerance * qMin(qAbs(first), qAbs(second));
}

inline bool nearlyEqual(const QSizeF &first, const QSizeF &second)
{
    return nearlyEqual(first.width(), second.width()) && nearlyEqual(first.height(), second.height());
}

inline bool nearlyEqual(const QRectF &first, const QRectF &second)
{
    return nearlyEqual(first.x(), second.x()) && nearlyEqual(first.y(), second.y())
           && nearlyEqual(first.size(), second.size());
}

} // namespace FloatingPoint
