/*
 * Keeps an integer, its range and its step for each property and answers the manager's public
 * calls by forwarding them to the private object d. The shared RangedManagerPrivate does the work
 * on value and range together, while the step goes through the general attribute calls. A property
 * passes through initializeProperty() before its record is used, and through
 * uninitializeProperty() at its end.
 */
#include "kaintpropertymanager.h"

#include "rangedmanager_p.h"

#include <limits>

namespace {

struct IntRecord
{
    int val = 0;
    // The default range is symmetric, so the lowest int, -2147483648, lies one below it.
    int minVal = -std::numeric_limits<int>::max();
    int maxVal = std::numeric_limits<int>::max();
    int singleStep = 1;
};

} // namespace

class KaIntPropertyManagerPrivate : public RangedManagerPrivate<KaIntPropertyManager, IntRecord>
{
public:
    using RangedManagerPrivate::RangedManagerPrivate;
};

KaIntPropertyManager::KaIntPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaIntPropertyManagerPrivate>(this))
{
}

KaIntPropertyManager::~KaIntPropertyManager()
{
    // Runs while d and this class's overrides still exist; in the base destructor, virtual calls
    // would no longer reach them.
    clear();
}

int KaIntPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

int KaIntPropertyManager::minimum(const KaProperty *property) const
{
    return d->minimum(property);
}

int KaIntPropertyManager::maximum(const KaProperty *property) const
{
    return d->maximum(property);
}

int KaIntPropertyManager::singleStep(const KaProperty *property) const
{
    return d->getData(property, &IntRecord::singleStep);
}

QString KaIntPropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property, [](const IntRecord &record) { return QString::number(record.val); });
}

void KaIntPropertyManager::setValue(KaProperty *property, int val)
{
    d->setValue(property, val);
}

void KaIntPropertyManager::setMinimum(KaProperty *property, int minVal)
{
    d->setMinimum(property, minVal);
}

void KaIntPropertyManager::setMaximum(KaProperty *property, int maxVal)
{
    d->setMaximum(property, maxVal);
}

void KaIntPropertyManager::setRange(KaProperty *property, int minVal, int maxVal)
{
    d->setRange(property, minVal, maxVal);
}

void KaIntPropertyManager::setSingleStep(KaProperty *property, int step)
{
    // Bounded first, so that the stored step and the one in the signal agree: -3 reaches both as
    // 0.
    step = qMax(0, step);
    if (d->setAttribute(property, &IntRecord::singleStep, step))
        Q_EMIT singleStepChanged(property, step);
}

void KaIntPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaIntPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
