/*
 * Offers the width and height of a ranged size as two editable numbers. Value, minimum and maximum
 * are kept as whole sizes, and a role picks one dimension out of them. An edited number is joined
 * with the other stored dimension into a new size; nothing here holds that size to the limits.
 */
#pragma once

#include "compoundmanager_p.h"
#include "rangedmanager_p.h"

#include <limits>

template <class Size>
struct SizeRecord
{
    Size val = Size(0, 0);
    Size minVal = Size(0, 0);
    Size maxVal = Size(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
};

/// A ranged QSize or QSizeF with its two sub-properties. @p Record is a SizeRecord or derives from one.
template <class Manager, class Record, class SubManager>
class SizeManagerPrivate : public NumericCompoundPrivate<RangedManagerPrivate<Manager, Record>, SubManager>
{
    using Base = NumericCompoundPrivate<RangedManagerPrivate<Manager, Record>, SubManager>;
    using typename Base::Number;
    using typename Base::Range;
    using Size = typename Base::Value;

public:
    // The order of the names has to match Role.
    SizeManagerPrivate(Manager *manager, PartChange partChange)
        : Base(manager, {QStringLiteral("Width"), QStringLiteral("Height")}, partChange)
    {
    }

    /// Such as "640 x 480", with @p decimals digits after each point.
    static QString format(const Record &record, int decimals)
    {
        // An int dimension turns into a double here, because the overload with a digit count takes
        // no other type.
        return QStringLiteral("%1 x %2").arg(QString::number(record.val.width(), 'f', decimals),
                                             QString::number(record.val.height(), 'f', decimals));
    }

private:
    enum Role { Width, Height };

    static Number dimension(const Size &size, int role)
    {
        return role == Width ? size.width() : size.height();
    }

    Number part(const Record &record, int role) const override { return dimension(record.val, role); }

    Range partRange(const Record &record, int role) const override
    {
        // The dimensions are limited separately: a minimum of 10 x 20 and a maximum of 100 x 50
        // let the height run from 20 to 50, whatever the width.
        return {dimension(record.minVal, role), dimension(record.maxVal, role)};
    }

    Size withPart(const Record &record, int role, Number n) const override
    {
        return role == Width ? Size(n, record.val.height()) : Size(record.val.width(), n);
    }
};
