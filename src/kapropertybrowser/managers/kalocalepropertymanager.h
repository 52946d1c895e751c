#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QLocale>

class KaEnumPropertyManager;
class KaLocalePropertyManagerPrivate;

/// Manages locales, each with the sub-properties "Language" and "Country".
///
/// A new property holds the default locale.
/// A newly chosen language keeps the country if Qt has data for the pair.
class KAMPROFILE_EXPORT KaLocalePropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaLocalePropertyManager(QObject *parent = nullptr);
    ~KaLocalePropertyManager() override;

    /// The manager of the sub-properties, to bind an editor factory to.
    KaEnumPropertyManager *subEnumPropertyManager() const;

    QLocale value(const KaProperty *property) const;

    /// Such as "German, Austria".
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    /// Stores @p val as it is, script and number options included. On the way to another language, that
    /// language in the first of its countries may be announced as well.
    void setValue(KaProperty *property, const QLocale &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QLocale &val);
    /// Never emitted. Activations of the sub-properties are reported by subEnumPropertyManager().
    void propertyValueActivated(KaProperty *property, int value);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaLocalePropertyManagerPrivate> d;
};
