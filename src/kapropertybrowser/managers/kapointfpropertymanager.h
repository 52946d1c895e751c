#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QPointF>

class KaDoublePropertyManager;
class KaPointFPropertyManagerPrivate;

/// Manages floating-point points as KaPointPropertyManager does integer ones. A new property has 2 decimals.
class KAMPROFILE_EXPORT KaPointFPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaPointFPropertyManager(QObject *parent = nullptr);
    ~KaPointFPropertyManager() override;

    /// The manager of the sub-properties, to bind an editor factory to.
    KaDoublePropertyManager *subDoublePropertyManager() const;

    QPointF value(const KaProperty *property) const;
    int decimals(const KaProperty *property) const;

    /// Such as "(1.50, -2.00)".
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    /// Ignores a point with a NaN, and one whose coordinates are each within 1e-12 of the present ones.
    void setValue(KaProperty *property, const QPointF &val);
    /// Bounds @p prec to 0 to 13. The value is not rounded, and propertyChanged() is not emitted.
    void setDecimals(KaProperty *property, int prec);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QPointF &val);
    void decimalsChanged(KaProperty *property, int prec);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaPointFPropertyManagerPrivate> d;
};
