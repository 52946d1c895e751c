#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

/// Manages properties that have no value and only hold other properties.
class KAMPROFILE_EXPORT KaGroupPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaGroupPropertyManager(QObject *parent = nullptr);
    ~KaGroupPropertyManager() override;

    /// Always false.
    bool hasValue(const KaProperty *property) const override;

protected:
    void initializeProperty(KaProperty *property) override;
};
