#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

class KaDoublePropertyManagerPrivate;

/// Manages floating-point numbers within a range.
///
/// A new property is 0, within ±2147483647, with a step of 1 and 2 decimals. Every setter ignores a NaN.
class KAMPROFILE_EXPORT KaDoublePropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaDoublePropertyManager(QObject *parent = nullptr);
    ~KaDoublePropertyManager() override;

    double value(const KaProperty *property) const;
    double minimum(const KaProperty *property) const;
    double maximum(const KaProperty *property) const;
    double singleStep(const KaProperty *property) const;
    int decimals(const KaProperty *property) const;

    /// The value with decimals() digits after the point, in every locale.
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    /// Bounds @p val to the range.
    void setValue(KaProperty *property, double val);
    /// Pushes the maximum and the value up where they are lower.
    void setMinimum(KaProperty *property, double minVal);
    /// Pushes the minimum and the value down where they are higher.
    void setMaximum(KaProperty *property, double maxVal);
    /// Takes the two borders in either order.
    void setRange(KaProperty *property, double minVal, double maxVal);
    /// A negative step counts as 0.
    void setSingleStep(KaProperty *property, double step);
    /// Bounds @p prec to 0 to 13. The value is not rounded, and propertyChanged() is not emitted.
    void setDecimals(KaProperty *property, int prec);

Q_SIGNALS:
    void valueChanged(KaProperty *property, double val);
    /// Comes before any other signal that the new range causes.
    void rangeChanged(KaProperty *property, double minVal, double maxVal);
    void singleStepChanged(KaProperty *property, double step);
    void decimalsChanged(KaProperty *property, int prec);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaDoublePropertyManagerPrivate> d;
};
