#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QSizeF>

class KaDoublePropertyManager;
class KaSizeFPropertyManagerPrivate;

/// Manages floating-point sizes as KaSizePropertyManager does integer ones, but an edit of a sub-property
/// makes the size valid only after it has been announced. A new property has 2 decimals.
///
/// Sizes that differ by a relative 1e-12 or less count as equal. Every setter ignores a size with a NaN.
class KAMPROFILE_EXPORT KaSizeFPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaSizeFPropertyManager(QObject *parent = nullptr);
    ~KaSizeFPropertyManager() override;

    /// The manager of the sub-properties, to bind an editor factory to.
    KaDoublePropertyManager *subDoublePropertyManager() const;

    QSizeF value(const KaProperty *property) const;
    QSizeF minimum(const KaProperty *property) const;
    QSizeF maximum(const KaProperty *property) const;
    int decimals(const KaProperty *property) const;

    /// Such as "640.00 x 480.00".
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QSizeF &val);
    void setMinimum(KaProperty *property, const QSizeF &minVal);
    void setMaximum(KaProperty *property, const QSizeF &maxVal);
    void setRange(KaProperty *property, const QSizeF &minVal, const QSizeF &maxVal);
    /// Bounds @p prec to 0 to 13. The value is not rounded, and propertyChanged() is not emitted.
    void setDecimals(KaProperty *property, int prec);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QSizeF &val);
    /// Comes before any other signal that the new range causes.
    void rangeChanged(KaProperty *property, const QSizeF &minVal, const QSizeF &maxVal);
    void decimalsChanged(KaProperty *property, int prec);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaSizeFPropertyManagerPrivate> d;
};
