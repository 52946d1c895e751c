#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QRectF>

class KaDoublePropertyManager;
class KaRectFPropertyManagerPrivate;

/// Manages floating-point rectangles as KaRectPropertyManager does integer ones, but leaves the valid flag
/// alone. A new property has 2 decimals.
///
/// Rectangles that differ by a relative 1e-12 or less count as equal. Every setter ignores one with a NaN.
class KAMPROFILE_EXPORT KaRectFPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaRectFPropertyManager(QObject *parent = nullptr);
    ~KaRectFPropertyManager() override;

    /// The manager of the sub-properties, to bind an editor factory to.
    KaDoublePropertyManager *subDoublePropertyManager() const;

    QRectF value(const KaProperty *property) const;
    QRectF constraint(const KaProperty *property) const;
    int decimals(const KaProperty *property) const;

    /// Such as "[(10.00, 20.00), 300.00 x 200.00]".
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    /// Normalizes @p val and clips it to the constraint. Refuses a rectangle that lies wholly outside.
    void setValue(KaProperty *property, const QRectF &val);
    /// Normalizes @p constraint, and moves the value into it, shrinking it only where it is too large.
    void setConstraint(KaProperty *property, const QRectF &constraint);
    /// Bounds @p prec to 0 to 13. The value is not rounded, and propertyChanged() is not emitted.
    void setDecimals(KaProperty *property, int prec);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QRectF &val);
    /// Comes before any other signal that the new constraint causes.
    void constraintChanged(KaProperty *property, const QRectF &constraint);
    void decimalsChanged(KaProperty *property, int prec);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaRectFPropertyManagerPrivate> d;
};
