/*
 * Adds no data to the base class: reads and writes alike go to the manager, with this property as
 * the argument. Values are neither checked nor cached here.
 */
#include "kavariantproperty.h"

#include "kavariantpropertymanager.h"

KaVariantProperty::KaVariantProperty(KaVariantPropertyManager *manager)
    : KaProperty(manager)
{
}

QVariant KaVariantProperty::value() const
{
    return manager()->value(this);
}

QVariant KaVariantProperty::attributeValue(const QString &attribute) const
{
    return manager()->attributeValue(this, attribute);
}

int KaVariantProperty::valueType() const
{
    return manager()->valueType(this);
}

int KaVariantProperty::propertyType() const
{
    return manager()->propertyType(this);
}

void KaVariantProperty::setValue(const QVariant &value)
{
    manager()->setValue(this, value);
}

void KaVariantProperty::setAttribute(const QString &attribute, const QVariant &value)
{
    manager()->setAttribute(this, attribute, value);
}

KaVariantPropertyManager *KaVariantProperty::manager() const
{
    // Not checked at run time; it holds because the constructor accepts no other kind of manager.
    return static_cast<KaVariantPropertyManager *>(propertyManager());
}
