#pragma once

#include "floatingpoint_p.h"
#include "subproperties_p.h"

#include <QPointer>

/// Adds sub-properties to @p Base, which is a ValueManagerPrivate or a RangedManagerPrivate.
///
/// A subclass makes its sub-managers with subProperties.addManager(), creates the sub-properties of a new
/// property, and overrides showValue().
/// The echo of a write to a sub-property finds the value stored already, and so ends there.
template <class Base>
class CompoundManagerPrivate : public Base
{
public:
    using Base::Base;

    void uninitialize(const KaProperty *property)
    {
        const QPointer<QObject> alive(this->q);
        subProperties.destroy(property);
        if (alive)
            Base::uninitialize(property);
    }

    SubProperties subProperties;
};

/// What a change of a sub-property does to the valid flag of its compound property.
enum class PartChange {
    KeepsValidFlag,
    /// Before the write, so that the receivers of its signals read the value as a real one.
    MakesValid,
    /// The receivers still see the flag as it was.
    MakesValidAfterWrite,
};

/// A compound value whose parts are numbers of one @p SubManager.
template <class Base, class SubManager>
class NumericCompoundPrivate : public CompoundManagerPrivate<Base>
{
public:
    using typename Base::Manager;
    using typename Base::Record;
    using typename Base::Value;
    using Number = decltype(std::declval<SubManager>().value(nullptr));

    NumericCompoundPrivate(Manager *manager, const QStringList &partNames, PartChange partChange)
        : CompoundManagerPrivate<Base>(manager)
        , subManager(this->subProperties.template addManager<SubManager>(
              manager, [this](KaProperty *property, int role, Number n) { partChanged(property, role, n); }))
        , m_partChange(partChange)
    {
        for (int role = 0; role < partNames.size(); ++role)
            m_roles.append(
                {partNames.at(role), subManager, [this, role](KaProperty *sub) { setUpPart(role, sub); }});
    }

    void initialize(KaProperty *property)
    {
        Base::initialize(property);
        this->subProperties.create(property, m_roles);
    }

    void uninitialize(const KaProperty *property)
    {
        m_newLimits.remove(property);
        CompoundManagerPrivate<Base>::uninitialize(property);
    }

    /// For a record with decimals, which the sub-properties share.
    void setDecimals(KaProperty *property, int prec)
    {
        prec = FloatingPoint::boundedDecimals(prec);
        if (!this->setAttribute(property, &Record::decimals, prec))
            return;
        const PropertyPointer alive(property);
        this->subProperties.forEach(property,
                                    [&](int, KaProperty *sub) { subManager->setDecimals(sub, prec); });
        if (alive)
            Q_EMIT this->q->decimalsChanged(property, prec);
    }

    SubManager *const subManager;

protected:
    struct Range
    {
        Number minimum;
        Number maximum;
    };

    virtual Number part(const Record &record, int role) const = 0;
    virtual Range partRange(const Record &record, int role) const = 0;
    /// The value that results when the user sets one part to @p n.
    virtual Value withPart(const Record &record, int role, Number n) const = 0;

private:
    using PartValue = std::pair<int, Number>;
    static constexpr PartValue NoPart{-1, 0};

    void setUpPart(int role, KaProperty *sub)
    {
        const PropertyPointer alive(sub);
        const Range range = partRange(Record(), role);
        subManager->setRange(sub, range.minimum, range.maximum);
        if (alive)
            subManager->setValue(sub, part(Record(), role));
    }

    void limitsChanged(const KaProperty *property) override { m_newLimits.insert(property, NoPart); }

    void showValue(KaProperty *property) override
    {
        const PropertyPointer alive(property);
        if (m_newLimits.contains(property))
            this->subProperties.forEach(property,
                                        [&](int role, KaProperty *sub) { showRange(property, role, sub); });
        if (!alive)
            return;
        m_newLimits.remove(property);
        this->subProperties.forEach(property, [&](int role, KaProperty *sub) {
            subManager->setValue(sub, part(*this->find(property), role));
        });
    }

    void showRange(const KaProperty *property, int role, KaProperty *sub)
    {
        const Range range = partRange(*this->find(property), role);
        m_newLimits.insert(property,
                           PartValue(role, qBound(range.minimum, subManager->value(sub), range.maximum)));
        subManager->setRange(sub, range.minimum, range.maximum);
    }

    void partChanged(KaProperty *property, int role, Number n)
    {
        const PropertyPointer alive(property);
        if (m_partChange == PartChange::MakesValid)
            property->setValid(true);
        if (m_newLimits.value(property, NoPart) != PartValue(role, n))
            this->setValue(property, withPart(*this->find(property), role, n));
        if (alive && m_partChange == PartChange::MakesValidAfterWrite)
            property->setValid(true);
    }

    QList<SubProperties::Role> m_roles;
    const PartChange m_partChange;
    /// The properties whose sub-properties have yet to get their new ranges. Each comes with the value to
    /// which the range being passed on forces a part. That is no edit, and must not reach the compound value.
    QHash<const KaProperty *, PartValue> m_newLimits;
};
