/*
 * Implements the free text manager by forwarding to a private object that uses ValueManagerPrivate
 * as it is, with a record that holds just the string. No admission rule is added here, unlike in
 * the manager for single lines.
 */
#include "katextpropertymanager.h"

#include "valuemanager_p.h"

class KaTextPropertyManagerPrivate : public ValueManagerPrivate<KaTextPropertyManager, PlainRecord<QString>>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;
};

KaTextPropertyManager::KaTextPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaTextPropertyManagerPrivate>(this))
{
}

KaTextPropertyManager::~KaTextPropertyManager()
{
    // Must precede the destruction of d, which uninitializeProperty() still uses.
    clear();
}

QString KaTextPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaTextPropertyManager::valueText(const KaProperty *property) const
{
    return value(property);
}

void KaTextPropertyManager::setValue(KaProperty *property, const QString &val)
{
    d->setValue(property, val);
}

void KaTextPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaTextPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
