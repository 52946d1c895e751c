#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QTime>

class KaTimePropertyManagerPrivate;

/// Manages times of day. A new property holds the time of its creation.
class KAMPROFILE_EXPORT KaTimePropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaTimePropertyManager(QObject *parent = nullptr);
    ~KaTimePropertyManager() override;

    QTime value(const KaProperty *property) const;

    /// The time as "hh:mm:ss" in every locale; null for an invalid time.
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QTime &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QTime &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaTimePropertyManagerPrivate> d;
};
