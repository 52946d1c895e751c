#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QSize>

class KaIntPropertyManager;
class KaSizePropertyManagerPrivate;

/// Manages sizes within a range, each with the sub-properties "Width" and "Height".
///
/// A new property is 0 x 0, which is also its minimum. The range applies to each dimension as
/// KaIntPropertyManager's does. Sub-properties report a change before their size does, and each such change
/// makes the size valid.
class KAMPROFILE_EXPORT KaSizePropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaSizePropertyManager(QObject *parent = nullptr);
    ~KaSizePropertyManager() override;

    /// The manager of the sub-properties, to bind an editor factory to.
    KaIntPropertyManager *subIntPropertyManager() const;

    QSize value(const KaProperty *property) const;
    QSize minimum(const KaProperty *property) const;
    QSize maximum(const KaProperty *property) const;

    /// Such as "640 x 480".
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QSize &val);
    void setMinimum(KaProperty *property, const QSize &minVal);
    void setMaximum(KaProperty *property, const QSize &maxVal);
    void setRange(KaProperty *property, const QSize &minVal, const QSize &maxVal);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QSize &val);
    /// Comes before any other signal that the new range causes.
    void rangeChanged(KaProperty *property, const QSize &minVal, const QSize &maxVal);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaSizePropertyManagerPrivate> d;
};
