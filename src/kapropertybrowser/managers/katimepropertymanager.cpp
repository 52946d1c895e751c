/*
 * Implements the time manager on top of ValueManagerPrivate, with a record that holds just a
 * QTime. Values are stored without a range, and only the text form and the starting value are
 * particular to times.
 */
#include "katimepropertymanager.h"

#include "valuemanager_p.h"

#include <kapropertybrowser/kapropertybrowserutils_p.h>

class KaTimePropertyManagerPrivate : public ValueManagerPrivate<KaTimePropertyManager, PlainRecord<QTime>>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;
};

KaTimePropertyManager::KaTimePropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaTimePropertyManagerPrivate>(this))
{
}

KaTimePropertyManager::~KaTimePropertyManager()
{
    // Done here because d is gone once this body and the member destructors have run.
    clear();
}

QTime KaTimePropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaTimePropertyManager::valueText(const KaProperty *property) const
{
    return value(property).toString(KaPropertyBrowserUtils::TimeFormat);
}

void KaTimePropertyManager::setValue(KaProperty *property, const QTime &val)
{
    d->setValue(property, val);
}

void KaTimePropertyManager::initializeProperty(KaProperty *property)
{
    // Passes a starting record, as a default QTime would be null and show no text.
    d->initialize(property, {QTime::currentTime()});
}

void KaTimePropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
