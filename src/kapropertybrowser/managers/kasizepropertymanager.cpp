/*
 * Implements the integer size manager by forwarding each public call to a private object that
 * takes its behaviour from SizeManagerPrivate, here with QSize values and integer sub-properties.
 * No comparison or limit logic is added at this level, so a change to how sizes are bounded or
 * announced belongs in the shared template and affects the floating-point manager too.
 */
#include "kasizepropertymanager.h"

#include "kaintpropertymanager.h"
#include "sizemanager_p.h"

class KaSizePropertyManagerPrivate
    : public SizeManagerPrivate<KaSizePropertyManager, SizeRecord<QSize>, KaIntPropertyManager>
{
public:
    // MakesValid differs from the floating-point manager's MakesValidAfterWrite: here the property
    // does not wait for the write to become valid.
    explicit KaSizePropertyManagerPrivate(KaSizePropertyManager *manager)
        : SizeManagerPrivate(manager, PartChange::MakesValid)
    {
    }
};

KaSizePropertyManager::KaSizePropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaSizePropertyManagerPrivate>(this))
{
}

KaSizePropertyManager::~KaSizePropertyManager()
{
    // Empties the manager before d is destroyed, as uninitializeProperty() works through d.
    clear();
}

KaIntPropertyManager *KaSizePropertyManager::subIntPropertyManager() const
{
    return d->subManager;
}

QSize KaSizePropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QSize KaSizePropertyManager::minimum(const KaProperty *property) const
{
    return d->minimum(property);
}

QSize KaSizePropertyManager::maximum(const KaProperty *property) const
{
    return d->maximum(property);
}

QString KaSizePropertyManager::valueText(const KaProperty *property) const
{
    // Integer dimensions need no digits after the point, hence the 0.
    return d->text(property, [this](const auto &record) { return d->format(record, 0); });
}

void KaSizePropertyManager::setValue(KaProperty *property, const QSize &val)
{
    d->setValue(property, val);
}

void KaSizePropertyManager::setMinimum(KaProperty *property, const QSize &minVal)
{
    d->setMinimum(property, minVal);
}

void KaSizePropertyManager::setMaximum(KaProperty *property, const QSize &maxVal)
{
    d->setMaximum(property, maxVal);
}

void KaSizePropertyManager::setRange(KaProperty *property, const QSize &minVal, const QSize &maxVal)
{
    d->setRange(property, minVal, maxVal);
}

void KaSizePropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaSizePropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
