#include "kadoublepropertymanager.h"

#include "rangedmanager_p.h"

#include <limits>

namespace {

struct NumberRecord
{
    double val = 0;
    double minVal = -std::numeric_limits<int>::max();
    double maxVal = std::numeric_limits<int>::max();
    double singleStep = 1;
};
using DoubleRecord = FloatingPoint::WithDecimals<NumberRecord>;

} // namespace

class KaDoublePropertyManagerPrivate : public RangedManagerPrivate<KaDoublePropertyManager, DoubleRecord>
{
public:
    using RangedManagerPrivate::RangedManagerPrivate;
};

KaDoublePropertyManager::KaDoublePropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaDoublePropertyManagerPrivate>(this))
{
}

KaDoublePropertyManager::~KaDoublePropertyManager()
{
    clear();
}

double KaDoublePropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

double KaDoublePropertyManager::minimum(const KaProperty *property) const
{
    return d->minimum(property);
}

double KaDoublePropertyManager::maximum(const KaProperty *property) const
{
    return d->maximum(property);
}

double KaDoublePropertyManager::singleStep(const KaProperty *property) const
{
    return d->getData(property, &DoubleRecord::singleStep);
}

int KaDoublePropertyManager::decimals(const KaProperty *property) const
{
    return d->getData(property, &DoubleRecord::decimals);
}

QString KaDoublePropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property, [](const DoubleRecord &record) {
        return QString::number(record.val, 'f', record.decimals);
    });
}

void KaDoublePropertyManager::setValue(KaProperty *property, double val)
{
    d->setValue(property, val);
}

void KaDoublePropertyManager::setMinimum(KaProperty *property, double minVal)
{
    d->setMinimum(property, minVal);
}

void KaDoublePropertyManager::setMaximum(KaProperty *property, double maxVal)
{
    d->setMaximum(property, maxVal);
}

void KaDoublePropertyManager::setRange(KaProperty *property, double minVal, double maxVal)
{
    d->setRange(property, minVal, maxVal);
}

void KaDoublePropertyManager::setSingleStep(KaProperty *property, double step)
{
    if (qIsNaN(step))
        return;
    step = qMax(0.0, step);
    if (d->setAttribute(property, &DoubleRecord::singleStep, step))
        Q_EMIT singleStepChanged(property, step);
}

void KaDoublePropertyManager::setDecimals(KaProperty *property, int prec)
{
    prec = FloatingPoint::boundedDecimals(prec);
    if (d->setAttribute(property, &DoubleRecord::decimals, prec))
        Q_EMIT decimalsChanged(property, prec);
}

void KaDoublePropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaDoublePropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
