/*
 * Stores one character per property through the private object, which does the storing and the
 * change detection with the inherited code. What this class adds is the text, where the null
 * character needs a case of its own.
 */
#include "kacharpropertymanager.h"

#include "valuemanager_p.h"

class KaCharPropertyManagerPrivate : public ValueManagerPrivate<KaCharPropertyManager, PlainRecord<QChar>>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;
};

KaCharPropertyManager::KaCharPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaCharPropertyManagerPrivate>(this))
{
}

KaCharPropertyManager::~KaCharPropertyManager()
{
    // Needs d and the override of uninitializeProperty(), so it cannot wait for the base
    // destructor.
    clear();
}

QChar KaCharPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaCharPropertyManager::valueText(const KaProperty *property) const
{
    const QChar val = value(property);
    // A string built from the null character would have length 1 and so would not count as empty.
    return val.isNull() ? QString() : QString(val);
}

void KaCharPropertyManager::setValue(KaProperty *property, const QChar &val)
{
    d->setValue(property, val);
}

void KaCharPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaCharPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
