#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QDate>

class KaDatePropertyManagerPrivate;

/// Manages dates within a range.
///
/// A new property holds the day of its creation, within 1752-09-14 to 7999-12-31.
class KAMPROFILE_EXPORT KaDatePropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaDatePropertyManager(QObject *parent = nullptr);
    ~KaDatePropertyManager() override;

    QDate value(const KaProperty *property) const;
    QDate minimum(const KaProperty *property) const;
    QDate maximum(const KaProperty *property) const;

    /// In the short format of the locale that was the default when the manager was built.
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    /// Bounds @p val to the range; a null date gives the minimum.
    void setValue(KaProperty *property, const QDate &val);
    /// Pushes the maximum and the value up where they are lower.
    void setMinimum(KaProperty *property, const QDate &minVal);
    /// Pushes the minimum and the value down where they are higher.
    void setMaximum(KaProperty *property, const QDate &maxVal);
    /// Takes the two borders in either order.
    void setRange(KaProperty *property, const QDate &minVal, const QDate &maxVal);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QDate &val);
    /// Comes before any other signal that the new range causes.
    void rangeChanged(KaProperty *property, const QDate &minVal, const QDate &maxVal);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaDatePropertyManagerPrivate> d;
};
