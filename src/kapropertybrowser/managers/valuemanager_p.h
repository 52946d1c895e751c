#pragma once

#include "floatingpoint_p.h"

#include <kapropertybrowser/kaproperty.h>
#include <kapropertybrowser/propertypointer_p.h>

#include <QHash>

#include <optional>

/// The record of a property that has a value and no attributes.
template <class T>
struct PlainRecord
{
    T val = T();
};

/// The base of a typed manager's private class: one record for each property, and the order of the signals.
///
/// @p RecordType has the value in a member `val`, and its default initialisers are those of a new property.
/// @p ManagerType has a signal `valueChanged(KaProperty *, Value)`, and calls clear() in its destructor.
///
/// A receiver may add, change or delete properties, or delete the manager. So no pointer to a record is kept
/// across an emission, signals get copies, and after each emission a PropertyPointer says whether to go on.
template <class ManagerType, class RecordType>
class ValueManagerPrivate
{
public:
    using Manager = ManagerType;
    using Record = RecordType;
    using Value = decltype(Record::val);

    explicit ValueManagerPrivate(Manager *manager)
        : q(manager)
    {
    }
    virtual ~ValueManagerPrivate() = default;
    Q_DISABLE_COPY_MOVE(ValueManagerPrivate)

    void initialize(const KaProperty *property, const Record &record = Record())
    {
        m_records.insert(property, record);
    }
    void uninitialize(const KaProperty *property) { m_records.remove(property); }

    /// Null for a property of another manager.
    Record *find(const KaProperty *property)
    {
        const auto it = m_records.find(property);
        return it == m_records.end() ? nullptr : &*it;
    }

    /// One field of the property's record, or @p fallback without a record.
    template <class T, class Owner>
    T getData(const KaProperty *property, T Owner::*field, const T &fallback = T())
    {
        const Record *record = find(property);
        return record ? record->*field : fallback;
    }

    Value value(const KaProperty *property) { return getData(property, &Record::val); }

    /// What @p format makes of the property's record, or a null text without a record.
    template <class Format>
    QString text(const KaProperty *property, Format format)
    {
        const Record *record = find(property);
        return record ? format(*record) : QString();
    }

    /// Stores, shows and announces what admit() makes of @p val, if that is a change.
    void setValue(KaProperty *property, const Value &val)
    {
        Record *record = find(property);
        if (!record || FloatingPoint::hasNaN(val))
            return;
        const std::optional<Value> admitted = admit(*record, val);
        // Arithmetic on infinities can make a NaN too.
        if (!admitted || FloatingPoint::hasNaN(*admitted) || equal(record->val, *admitted))
            return;
        record->val = *admitted;

        const PropertyPointer alive(property);
        showValue(property);
        if (alive)
            announceValue(property, announcesValueAsGiven() ? admitted : std::nullopt);
    }

    /// Stores an attribute. True when that changed it, and its signal is due.
    template <class T, class Owner>
    bool setAttribute(const KaProperty *property, T Owner::*field, const T &attribute)
    {
        Record *record = find(property);
        if (!record || record->*field == attribute)
            return false;
        record->*field = attribute;
        return true;
    }

    /// Emits propertyChanged(), then valueChanged() with @p val or else the stored value.
    void announceValue(KaProperty *property, const std::optional<Value> &val = std::nullopt)
    {
        const PropertyPointer alive(property);
        Q_EMIT q->propertyChanged(property);
        if (alive)
            Q_EMIT q->valueChanged(property, val ? *val : value(property));
    }

    Manager *const q;

protected:
    /// What is stored when @p val is asked for; nothing refuses it.
    virtual std::optional<Value> admit(const Record &, const Value &val) const { return val; }
    virtual bool equal(const Value &first, const Value &second) const { return first == second; }
    /// Whether setValue() ends by announcing what it stored, even if an echo has replaced that meanwhile.
    virtual bool announcesValueAsGiven() const { return false; }
    /// Lets a compound manager write the stored value into the sub-properties.
    virtual void showValue(KaProperty *) {}
    /// Tells a compound manager that the next showValue() has new limits to pass on.
    virtual void limitsChanged(const KaProperty *) {}

    /// To be called when new limits, and the value that fits them, have been stored. @p emitLimits emits the
    /// signal of the limits; the value is announced last, if it is no longer @p oldValue.
    template <class Emit>
    void announceLimits(KaProperty *property, const Value &oldValue, Emit emitLimits)
    {
        const PropertyPointer alive(property);
        limitsChanged(property);
        emitLimits();
        if (alive)
            showValue(property);
        if (alive && !equal(value(property), oldValue))
            announceValue(property);
    }

private:
    QHash<const KaProperty *, Record> m_records;
};
