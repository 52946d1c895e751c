/*
 * Keeps a rectangle inside a constraint and offers its position and size as four editable numbers.
 * A rectangle is taken apart into a horizontal and a vertical span, the rule is applied to each
 * axis alone, and the results are put together again. A new value is clipped by admit(), whereas a
 * new constraint moves the stored value to fit, and then the limits are announced ahead of the
 * value. One edited number becomes a whole rectangle in withPart().
 */
#pragma once

#include "compoundmanager_p.h"
#include "rectgeometry_p.h"
#include "valuemanager_p.h"

template <class Rect>
struct RectRecord
{
    Rect val = Rect(0, 0, 0, 0);
    // As a QRect this has its right edge at INT_MAX - 1, so nothing overflows, and its exclusive
    // end is INT_MAX.
    Rect constraint = Rect(0, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
};

/// A constrained QRect or QRectF with its four sub-properties. @p Record is a RectRecord or derives from one,
/// and @p Manager has the signal `constraintChanged(KaProperty *, const Rect &)`.
template <class Manager, class Record, class SubManager>
class RectManagerPrivate : public NumericCompoundPrivate<ValueManagerPrivate<Manager, Record>, SubManager>
{
    using Base = NumericCompoundPrivate<ValueManagerPrivate<Manager, Record>, SubManager>;
    using typename Base::Number;
    using typename Base::Range;
    using Rect = typename Base::Value;
    using Geometry = RectGeometry<Rect>;
    using Axis = typename Geometry::Axis;

public:
    // The names stand in the order of Role, so that a place in this list is also the role.
    RectManagerPrivate(Manager *manager, PartChange partChange)
        : Base(manager,
               {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Width"), QStringLiteral("Height")},
               partChange)
    {
    }

    /// Such as "[(10, 20), 30 x 40]", with @p decimals digits after each point.
    static QString format(const Record &record, int decimals)
    {
        const auto number = [decimals](auto n) { return QString::number(double(n), 'f', decimals); };
        const Axis x = axis(record.val, X);
        const Axis y = axis(record.val, Y);
        return QStringLiteral("[(%1, %2), %3 x %4]")
            .arg(number(x.start), number(y.start), number(x.length), number(y.length));
    }

    Rect constraint(const KaProperty *property) { return this->getData(property, &Record::constraint); }

    void setConstraint(KaProperty *property, const Rect &constraint)
    {
        // Normalized before it is compared or stored: a constraint that starts at 10 with width -5
        // becomes one that starts at 5 with width 5.
        const Rect limits = Geometry::rect(axis(constraint, X), axis(constraint, Y));
        Record *record = this->find(property);
        if (!record || FloatingPoint::hasNaN(limits) || this->equal(record->constraint, limits))
            return;
        record->constraint = limits;
        Rect &val = record->val;
        const Rect oldValue = val;
        // Fitting keeps the length where it can: a span from 80 to 100 under new limits 0 to 50
        // moves to 30 to 50. Clipping would find no overlap there and leave no value at all.
        val = Geometry::rect(axis(val, X).fittedInto(axis(limits, X)),
                             axis(val, Y).fittedInto(axis(limits, Y)));
        // Receivers may remove the record, so it is not touched from here on; oldValue and limits
        // are copies.
        this->announceLimits(property, oldValue,
                             [&] { Q_EMIT this->q->constraintChanged(property, limits); });
    }

private:
    enum Role { X, Y, Width, Height };

    static bool isHorizontal(int role) { return role == X || role == Width; }
    static bool isPosition(int role) { return role == X || role == Y; }

    /// The normalized axis of @p rect that @p role belongs to.
    static Axis axis(const Rect &rect, int role)
    {
        return (isHorizontal(role) ? Geometry::horizontal(rect) : Geometry::vertical(rect)).normalized();
    }

    std::optional<Rect> admit(const Record &record, const Rect &val) const override
    {
        // A span from 90 with length 30, in a constraint from 0 to 100, keeps its start and is cut
        // to length 10. If either axis misses the constraint altogether, the whole rectangle is
        // refused.
        const std::optional<Axis> x = axis(val, X).clippedTo(axis(record.constraint, X));
        const std::optional<Axis> y = axis(val, Y).clippedTo(axis(record.constraint, Y));
        return x && y ? std::optional(Geometry::rect(*x, *y)) : std::nullopt;
    }

    Number part(const Record &record, int role) const override
    {
        const Axis span = axis(record.val, role);
        return Geometry::narrowed(isPosition(role) ? span.start : span.length);
    }

    Range partRange(const Record &record, int role) const override
    {
        const Axis limits = axis(record.constraint, role);
        // A position may go as far as the exclusive end of the constraint, since a span that
        // starts there still touches it and is clipped to length 0.
        if (isPosition(role))
            return {Geometry::narrowed(limits.start), Geometry::narrowed(limits.end())};
        return {0, Geometry::narrowed(limits.length)};
    }

    /// A rectangle that is moved against the constraint gets clipped, but one that grows gives way.
    Rect withPart(const Record &record, int role, Number n) const override
    {
        Axis edited = axis(record.val, role);
        // A new position is stored as it is and may reach outside the constraint, which admit()
        // deals with. A new length is fitted at once: a span from 90 to 100, in a constraint from
        // 0 to 100, becomes 70 to 100 when its length is set to 30.
        if (isPosition(role))
            edited.start = n;
        else
            edited = Axis{edited.start, n}.fittedInto(axis(record.constraint, role));
        return isHorizontal(role) ? Geometry::rect(edited, axis(record.val, Y))
                                  : Geometry::rect(axis(record.val, X), edited);
    }
};
