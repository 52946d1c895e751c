/*
 * Holds a date and time per property, without a range, and shows it as a short date followed by
 * the time to the second. The inherited code stores the value, and this class adds the start value
 * and the format.
 */
#include "kadatetimepropertymanager.h"

#include "valuemanager_p.h"

#include <kapropertybrowser/kapropertybrowserutils_p.h>

#include <QLocale>

class KaDateTimePropertyManagerPrivate
    : public ValueManagerPrivate<KaDateTimePropertyManager, PlainRecord<QDateTime>>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;

    // Where the short date format is "dd/MM/yy", this becomes "dd/MM/yy hh:mm:ss". Only the date
    // part follows the locale.
    const QString m_format =
        QLocale().dateFormat(QLocale::ShortFormat) + u' ' + KaPropertyBrowserUtils::TimeFormat;
};

KaDateTimePropertyManager::KaDateTimePropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaDateTimePropertyManagerPrivate>(this))
{
}

KaDateTimePropertyManager::~KaDateTimePropertyManager()
{
    clear();
}

QDateTime KaDateTimePropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaDateTimePropertyManager::valueText(const KaProperty *property) const
{
    // Milliseconds are not shown, so two values that differ only there have the same text.
    return value(property).toString(d->m_format);
}

void KaDateTimePropertyManager::setValue(KaProperty *property, const QDateTime &val)
{
    d->setValue(property, val);
}

void KaDateTimePropertyManager::initializeProperty(KaProperty *property)
{
    // A default-constructed QDateTime is invalid, so the start value is passed in, taken afresh
    // for each property.
    d->initialize(property, {QDateTime::currentDateTime()});
}

void KaDateTimePropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
