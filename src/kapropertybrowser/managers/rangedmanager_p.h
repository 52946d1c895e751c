/*
 * Adds a range to the plain value manager. The three public setters first put their arguments in
 * order, then meet in setBorders(), which stores the limits, pulls the value inside and announces
 * both. New values take the other path, through admit(), and are clamped by the same bounded().
 * Both paths rely on the minimum never exceeding the maximum, which the setters ensure.
 */
#pragma once

#include "valuemanager_p.h"

#include <QSize>

/// A value that lies between a minimum and a maximum. The record has the members `minVal` and `maxVal`,
/// and the manager the signal `rangeChanged(KaProperty *, Value, Value)`.
///
/// The value is of an ordered type, or a size, whose dimensions are bounded each on its own.
template <class Manager, class Record>
class RangedManagerPrivate : public ValueManagerPrivate<Manager, Record>
{
    using Base = ValueManagerPrivate<Manager, Record>;

public:
    using Base::Base;
    using typename Base::Value;

    Value minimum(const KaProperty *property) { return this->getData(property, &Record::minVal); }
    Value maximum(const KaProperty *property) { return this->getData(property, &Record::maxVal); }

    // A minimum above the maximum pushes the maximum up: 20 on a range of 0 to 10 gives 20 to 20.
    // setMaximum() mirrors this.
    void setMinimum(KaProperty *property, const Value &minVal)
    {
        if (!FloatingPoint::hasNaN(minVal))
            setBorders(property, minVal, higher(maximum(property), minVal));
    }

    void setMaximum(KaProperty *property, const Value &maxVal)
    {
        if (!FloatingPoint::hasNaN(maxVal))
            setBorders(property, lower(minimum(property), maxVal), maxVal);
    }

    // Accepts the bounds in either order. Sizes are sorted by dimension, so 10 x 1 and 2 x 5
    // become 2 x 1 to 10 x 5.
    void setRange(KaProperty *property, const Value &first, const Value &second)
    {
        if (!FloatingPoint::hasNaN(first) && !FloatingPoint::hasNaN(second))
            setBorders(property, lower(first, second), higher(first, second));
    }

protected:
    // Clamps and never refuses: with a range of 0 to 10, a value of 15 is admitted as 10.
    std::optional<Value> admit(const Record &record, const Value &val) const override
    {
        return bounded(record, val);
    }

private:
    // True for QSizeF and also for QSize, which converts to it implicitly. Sizes have no
    // operator<, so qMin() and qMax() would not compile for them.
    static constexpr bool IsSize = std::is_convertible_v<Value, QSizeF>;

    static Value lower(const Value &first, const Value &second)
    {
        if constexpr (IsSize)
            return first.boundedTo(second);
        else
            return qMin(first, second);
    }

    static Value higher(const Value &first, const Value &second)
    {
        if constexpr (IsSize)
            return first.expandedTo(second);
        else
            return qMax(first, second);
    }

    static Value bounded(const Record &record, const Value &val)
    {
        return higher(record.minVal, lower(val, record.maxVal));
    }

    void setBorders(KaProperty *property, const Value &minVal, const Value &maxVal)
    {
        Record *record = this->find(property);
        if (!record || (this->equal(record->minVal, minVal) && this->equal(record->maxVal, maxVal)))
            return;
        record->minVal = minVal;
        record->maxVal = maxVal;
        // The new limits must already be in the record, as bounded() reads them. With a value of
        // 50 in 0 to 100, a maximum of 30 stores 30 and leaves 50 in oldValue for the comparison
        // that follows.
        const Value oldValue = std::exchange(record->val, bounded(*record, record->val));
        this->announceLimits(property, oldValue,
                             [&] { Q_EMIT this->q->rangeChanged(property, minVal, maxVal); });
    }
};
