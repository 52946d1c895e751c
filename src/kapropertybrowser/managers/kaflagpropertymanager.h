#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QStringList>

class KaBoolPropertyManager;
class KaFlagPropertyManagerPrivate;

/// Manages sets of flags, with a boolean sub-property for each flag name. Bit i stands for name i.
///
/// A new property has no names and holds -1. Names after the 31st have no bit. A change of a sub-property
/// makes the set valid; the state for differing values changes no flag.
class KAMPROFILE_EXPORT KaFlagPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaFlagPropertyManager(QObject *parent = nullptr);
    ~KaFlagPropertyManager() override;

    /// The manager of the sub-properties, to bind an editor factory to.
    KaBoolPropertyManager *subBoolPropertyManager() const;

    int value(const KaProperty *property) const;
    QStringList flagNames(const KaProperty *property) const;

    /// The names of the flags that are set, joined with "|".
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    /// Refuses a negative value, and one with a bit that has no name.
    void setValue(KaProperty *property, int val);
    /// Different names replace the sub-properties and reset the value to 0, which is always announced.
    void setFlagNames(KaProperty *property, const QStringList &names);

Q_SIGNALS:
    void valueChanged(KaProperty *property, int val);
    /// Comes after the new sub-properties, and before the signals of the value.
    void flagNamesChanged(KaProperty *property, const QStringList &names);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaFlagPropertyManagerPrivate> d;
};
