#pragma once

#include "kaabstracteditorfactorybase.h"
#include "kaabstractpropertymanager.h"

#include <QHash>

/// The base of the factories that make editors for the properties of a @p Manager.
///
/// It keeps track of the managers that the factory serves, and owns none of them. A subclass's createEditor()
/// hides the public one, so it says `using KaAbstractEditorFactory::createEditor;`.
template <class Manager>
class KaAbstractEditorFactory : public KaAbstractEditorFactoryBase
{
public:
    explicit KaAbstractEditorFactory(QObject *parent = nullptr)
        : KaAbstractEditorFactoryBase(parent)
    {
    }

    QWidget *createEditor(KaProperty *property, QWidget *parent) override
    {
        Manager *manager = propertyManager(property);
        return manager ? createEditor(manager, property, parent) : nullptr;
    }

    /// Starts serving @p manager, unless it is served already. A browser's setFactoryForManager() calls this.
    void addPropertyManager(Manager *manager)
    {
        if (!manager || m_managerSet.contains(manager))
            return;
        m_managerSet.insert(manager, manager);
        connectPropertyManager(manager);
        connect(manager, &QObject::destroyed, this, &KaAbstractEditorFactory::managerDestroyed);
    }

    void breakConnection(KaAbstractPropertyManager *manager) override
    {
        Manager *served = m_managerSet.value(manager);
        if (!served)
            return;
        disconnect(manager, &QObject::destroyed, this, &KaAbstractEditorFactory::managerDestroyed);
        disconnectPropertyManager(served);
        m_managerSet.remove(manager);
    }

    /// The manager of @p property if this factory serves it, else null.
    Manager *propertyManager(const KaProperty *property) const
    {
        return property ? m_managerSet.value(property->propertyManager()) : nullptr;
    }

protected:
    void managerDestroyed(QObject *manager) override { m_managerSet.remove(manager); }

    /// Called once when the factory starts serving @p manager, however many browsers bind the two.
    virtual void connectPropertyManager(Manager *manager) = 0;
    virtual QWidget *createEditor(Manager *manager, KaProperty *property, QWidget *parent) = 0;
    /// Undoes connectPropertyManager(). Not called when the manager or the factory is destroyed.
    virtual void disconnectPropertyManager(Manager *manager) = 0;

private:
    // Keyed by QObject, which is all that is left of a manager when it reports its destruction.
    QHash<const QObject *, Manager *> m_managerSet;
};
