/*
 * Declares a property manager whose values are key sequences, kept behind a private class so that
 * its record type stays out of the header.
 */
#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QKeySequence>

class KaKeySequencePropertyManagerPrivate;

/// Manages keyboard shortcuts. A new property holds the empty sequence.
class KAMPROFILE_EXPORT KaKeySequencePropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaKeySequencePropertyManager(QObject *parent = nullptr);
    // Defined in the .cpp, because the unique_ptr can only delete the private class where that
    // type is complete.
    ~KaKeySequencePropertyManager() override;

    QKeySequence value(const KaProperty *property) const;

    /// The keys as the platform writes them.
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QKeySequence &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QKeySequence &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaKeySequencePropertyManagerPrivate> d;
};
