#pragma once

#include <kapropertybrowser/kaproperty.h>

class KaVariantPropertyManager;

/// A property of a KaVariantPropertyManager. Each operation is short for the manager's of the same name.
class KAMPROFILE_EXPORT KaVariantProperty : public KaProperty
{
public:
    QVariant value() const;
    QVariant attributeValue(const QString &attribute) const;
    int valueType() const;
    int propertyType() const;

    void setValue(const QVariant &value);
    void setAttribute(const QString &attribute, const QVariant &value);

protected:
    explicit KaVariantProperty(KaVariantPropertyManager *manager);

private:
    friend class KaVariantPropertyManager;
    KaVariantPropertyManager *manager() const;
};
