/*
 * Creates properties, holds them in one set, and passes their deletion on to receivers and the
 * subclass. A property enters the set in addProperty() and leaves it in releaseProperty(), which
 * its own destructor calls, so clear() and a direct delete take the same path. Signals may run
 * code that deletes the property or this manager, hence the guarded pointers tested after them.
 */
#include "kaabstractpropertymanager.h"

#include "propertypointer_p.h"
#include "removalbatch_p.h"

#include <QPointer>

class KaAbstractPropertyManagerPrivate
{
public:
    /// Leaves out a property whose destructor is already running further up the stack.
    QList<PropertyPointer> livingProperties() const
    {
        QList<PropertyPointer> living;
        for (const KaProperty *property : m_ownedProperties) {
            if (const PropertyPointer pointer(property); pointer)
                living.append(pointer);
        }
        return living;
    }

    QSet<KaProperty *> m_ownedProperties;
};

KaAbstractPropertyManager::KaAbstractPropertyManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<KaAbstractPropertyManagerPrivate>())
{
}

KaAbstractPropertyManager::~KaAbstractPropertyManager()
{
    // The subclass part is gone by now, so releaseProperty() reaches the empty
    // uninitializeProperty() of this class.
    clear();
}

KaProperty *KaAbstractPropertyManager::addProperty(const QString &name)
{
    const PropertyPointer property(createProperty());
    if (!property)
        return nullptr;

    property->setPropertyName(name);
    // A manager that a receiver has deleted did not know of the property yet.
    if (property && !property->propertyManager())
        delete property.data();
    if (!property)
        return nullptr;

    // Stored before initializeProperty() runs, so that releaseProperty() knows the property if it
    // is deleted in there. The guarded pointer then makes the result null.
    d->m_ownedProperties.insert(property);
    initializeProperty(property);
    return property;
}

QSet<KaProperty *> KaAbstractPropertyManager::properties() const
{
    return d->m_ownedProperties;
}

KaProperty *KaAbstractPropertyManager::findProperty(const QString &name) const
{
    for (KaProperty *property : std::as_const(d->m_ownedProperties)) {
        if (property->propertyName() == name)
            return property;
    }
    return nullptr;
}

void KaAbstractPropertyManager::clear() const
{
    const RemovalBatch batch;
    // Each deletion may delete other properties, add new ones, or delete this manager.
    const QPointer<const KaAbstractPropertyManager> alive(this);
    // A property being deleted stays in the set until releaseProperty() ends. A clear() called
    // from a receiver of propertyDestroyed() still finds it there, and can stop because
    // livingProperties() leaves it out.
    while (alive) {
        const QList<PropertyPointer> living = d->livingProperties();
        if (living.isEmpty())
            return;
        for (const PropertyPointer &property : living)
            delete property.data();
    }
}

bool KaAbstractPropertyManager::hasValue(const KaProperty *) const
{
    return true;
}

QIcon KaAbstractPropertyManager::valueIcon(const KaProperty *) const
{
    return {};
}

QString KaAbstractPropertyManager::valueText(const KaProperty *) const
{
    return {};
}

void KaAbstractPropertyManager::uninitializeProperty(KaProperty *) {}

KaProperty *KaAbstractPropertyManager::createProperty()
{
    return new KaProperty(this);
}

void KaAbstractPropertyManager::releaseProperty(KaProperty *property)
{
    // A property deleted before addProperty() stored it goes without a signal and without
    // uninitializeProperty().
    if (!d->m_ownedProperties.contains(property))
        return;

    const QPointer<KaAbstractPropertyManager> alive(this);
    Q_EMIT propertyDestroyed(property);
    if (alive)
        uninitializeProperty(property);
    if (alive)
        d->m_ownedProperties.remove(property);
}
