#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QDateTime>

class KaDateTimePropertyManagerPrivate;

/// Manages dates with a time of day. A new property holds the moment of its creation.
class KAMPROFILE_EXPORT KaDateTimePropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaDateTimePropertyManager(QObject *parent = nullptr);
    ~KaDateTimePropertyManager() override;

    QDateTime value(const KaProperty *property) const;

    /// The date as KaDatePropertyManager shows it, then the time as "hh:mm:ss".
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QDateTime &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QDateTime &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaDateTimePropertyManagerPrivate> d;
};
