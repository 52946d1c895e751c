#pragma once

#include <QRect>

#include <algorithm>
#include <limits>
#include <optional>

/// The extent of a rectangle along one axis. The rules of a constrained rectangle treat the two axes alike.
template <class T>
struct Span
{
    T start;
    T length;

    T end() const { return start + length; }

    Span normalized() const { return length < 0 ? Span{end(), -length} : *this; }

    /// The part that lies inside @p limits; nothing when the two do not even touch.
    std::optional<Span> clippedTo(const Span &limits) const
    {
        // Computing the length anew could round a floating-point one.
        if (start >= limits.start && end() <= limits.end())
            return *this;
        const T first = qMax(start, limits.start);
        const T last = qMin(end(), limits.end());
        return last < first ? std::nullopt : std::optional(Span{first, last - first});
    }

    /// Moved into @p limits, and shortened only if it is longer than they are.
    Span fittedInto(const Span &limits) const
    {
        const T fitting = qMin(length, limits.length);
        const T moved = start + fitting > limits.end() ? limits.end() - fitting : start;
        return {qMax(limits.start, moved), fitting};
    }
};

/// Takes a rectangle apart into spans and puts it together again.
template <class Rect>
struct RectGeometry;

/// In 64 bits: the sum of a position and a size that each fit an int need not.
template <>
struct RectGeometry<QRect>
{
    using Axis = Span<qint64>;

    static Axis horizontal(const QRect &rect)
    {
        return {rect.left(), qint64(rect.right()) - rect.left() + 1};
    }
    static Axis vertical(const QRect &rect) { return {rect.top(), qint64(rect.bottom()) - rect.top() + 1}; }

    static int narrowed(qint64 n)
    {
        return int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    static QRect rect(const Axis &x, const Axis &y)
    {
        return QRect(QPoint(narrowed(x.start), narrowed(y.start)),
                     QPoint(narrowed(x.end() - 1), narrowed(y.end() - 1)));
    }
};

template <>
struct RectGeometry<QRectF>
{
    using Axis = Span<qreal>;

    static Axis horizontal(const QRectF &rect) { return {rect.x(), rect.width()}; }
    static Axis vertical(const QRectF &rect) { return {rect.y(), rect.height()}; }
    static qreal narrowed(qreal n) { return n; }
    static QRectF rect(const Axis &x, const Axis &y) { return QRectF(x.start, y.start, x.length, y.length); }
};
