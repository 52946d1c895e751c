#pragma once

#include <memory>

class KaProperty;

/// What QPointer is to a QObject: turns null as soon as the property's destruction begins.
///
/// Any receiver of a manager's signal may delete a property, so code that goes on after an emission holds one
/// of these. A manager deletes its properties first of all, so it lives for as long as the property does.
class PropertyPointer
{
public:
    PropertyPointer(const KaProperty *property = nullptr);

    KaProperty *data() const { return m_cell ? *m_cell : nullptr; }
    KaProperty *operator->() const { return data(); }
    operator KaProperty *() const { return data(); }

private:
    std::shared_ptr<KaProperty *const> m_cell;
};
