#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

class KaIntPropertyManagerPrivate;

/// Manages integers within a range. A new property is 0, within ±2147483647, with a step of 1.
class KAMPROFILE_EXPORT KaIntPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaIntPropertyManager(QObject *parent = nullptr);
    ~KaIntPropertyManager() override;

    int value(const KaProperty *property) const;
    int minimum(const KaProperty *property) const;
    int maximum(const KaProperty *property) const;
    int singleStep(const KaProperty *property) const;

    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    /// Bounds @p val to the range.
    void setValue(KaProperty *property, int val);
    /// Pushes the maximum and the value up where they are lower.
    void setMinimum(KaProperty *property, int minVal);
    /// Pushes the minimum and the value down where they are higher.
    void setMaximum(KaProperty *property, int maxVal);
    /// Takes the two borders in either order.
    void setRange(KaProperty *property, int minVal, int maxVal);
    /// A negative step counts as 0.
    void setSingleStep(KaProperty *property, int step);

Q_SIGNALS:
    void valueChanged(KaProperty *property, int val);
    /// Comes before the signals of a value that the new range moved.
    void rangeChanged(KaProperty *property, int minVal, int maxVal);
    void singleStepChanged(KaProperty *property, int step);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaIntPropertyManagerPrivate> d;
};
