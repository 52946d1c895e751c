#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QSizePolicy>

class KaEnumPropertyManager;
class KaIntPropertyManager;
class KaSizePolicyPropertyManagerPrivate;

/// Manages size policies, each with the sub-properties "Horizontal Policy", "Vertical Policy",
/// "Horizontal Stretch" and "Vertical Stretch".
///
/// Sub-properties report a change before their size policy does.
/// A change of a stretch makes the size policy valid.
class KAMPROFILE_EXPORT KaSizePolicyPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaSizePolicyPropertyManager(QObject *parent = nullptr);
    ~KaSizePolicyPropertyManager() override;

    /// The manager of the two stretches, to bind an editor factory to.
    KaIntPropertyManager *subIntPropertyManager() const;
    /// The manager of the two policies, to bind an editor factory to.
    KaEnumPropertyManager *subEnumPropertyManager() const;

    QSizePolicy value(const KaProperty *property) const;

    /// Such as "[Fixed, Expanding, 0, 1]". A policy that Qt has no name for shows an empty one.
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QSizePolicy &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QSizePolicy &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaSizePolicyPropertyManagerPrivate> d;
};
