/*
 * Declares a manager whose properties each hold one character, with the storage hidden behind a
 * private object that the manager owns.
 */
#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QChar>

class KaCharPropertyManagerPrivate;

/// Manages single characters. A new property holds the null character.
class KAMPROFILE_EXPORT KaCharPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaCharPropertyManager(QObject *parent = nullptr);
    // Defined in the source file, because the unique_ptr can delete the private object only where
    // its class is complete.
    ~KaCharPropertyManager() override;

    QChar value(const KaProperty *property) const;

    /// Null for the null character.
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QChar &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QChar &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    // The pointer is const, so a manager keeps the same private object for its whole life.
    const std::unique_ptr<KaCharPropertyManagerPrivate> d;
};
