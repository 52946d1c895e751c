/*
 * Supplies what integer and floating-point point managers share. The compound base works with
 * numbered parts, and the overrides here translate between a point and its X and Y: part() takes
 * one out, withPart() puts one back, and partRange() limits what a sub-property accepts.
 */
#pragma once

#include "compoundmanager_p.h"
#include "valuemanager_p.h"

#include <limits>

/// A QPoint or QPointF with its two sub-properties.
template <class Manager, class Record, class SubManager>
class PointManagerPrivate : public NumericCompoundPrivate<ValueManagerPrivate<Manager, Record>, SubManager>
{
    using Base = NumericCompoundPrivate<ValueManagerPrivate<Manager, Record>, SubManager>;
    using typename Base::Number;
    using typename Base::Range;
    using Point = typename Base::Value;

public:
    explicit PointManagerPrivate(Manager *manager)
        : Base(manager, {QStringLiteral("X"), QStringLiteral("Y")}, PartChange::KeepsValidFlag)
    {
    }

    /// Such as "(3, -4)", with @p decimals digits after each point.
    static QString format(const Record &record, int decimals)
    {
        return QStringLiteral("(%1, %2)")
            .arg(QString::number(record.val.x(), 'f', decimals),
                 QString::number(record.val.y(), 'f', decimals));
    }

private:
    // Follows the order of the names given to the constructor.
    enum Role { X, Y };

    bool announcesValueAsGiven() const override { return true; }

    Number part(const Record &record, int role) const override
    {
        return role == X ? record.val.x() : record.val.y();
    }

    // Applies to both coordinates and both point types: -2147483647 to 2147483647, so the lowest
    // int is left out.
    Range partRange(const Record &, int) const override
    {
        return {-std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    }

    // Keeps the other coordinate: for (3, -4), role Y and n = 7 give (3, 7).
    Point withPart(const Record &record, int role, Number n) const override
    {
        return role == X ? Point(n, record.val.y()) : Point(record.val.x(), n);
    }
};
