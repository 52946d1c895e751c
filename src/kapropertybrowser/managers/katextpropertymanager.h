/*
 * Declares a manager whose properties each hold one string, read with value(), changed through
 * setValue() and reported by valueChanged().
 */
#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

class KaTextPropertyManagerPrivate;

/// Manages free text of any number of lines.
class KAMPROFILE_EXPORT KaTextPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaTextPropertyManager(QObject *parent = nullptr);
    // Defined in the source file, because std::unique_ptr can delete the private class only where
    // that type is complete.
    ~KaTextPropertyManager() override;

    QString value(const KaProperty *property) const;

    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QString &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QString &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaTextPropertyManagerPrivate> d;
};
