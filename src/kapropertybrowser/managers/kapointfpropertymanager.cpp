/*
 * Pairs a point of two doubles with KaDoublePropertyManager sub-properties and adds a number of
 * decimals to each record. Storage, sub-properties and formatting come from PointManagerPrivate;
 * the private class here supplies its own test of equality, and the public methods forward to d.
 */
#include "kapointfpropertymanager.h"

#include "kadoublepropertymanager.h"
#include "pointmanager_p.h"

using PointFRecord = FloatingPoint::WithDecimals<PlainRecord<QPointF>>;

class KaPointFPropertyManagerPrivate
    : public PointManagerPrivate<KaPointFPropertyManager, PointFRecord, KaDoublePropertyManager>
{
public:
    using PointManagerPrivate::PointManagerPrivate;

private:
    bool equal(const QPointF &first, const QPointF &second) const override
    {
        // Equal infinities need the first test, as their difference is NaN and fails the second.
        // The tolerance is absolute and applies to each coordinate: 0 and 1e-13 count as equal, 0
        // and 1e-11 do not.
        const auto isClose = [](double a, double b) {
            return a == b || qAbs(a - b) <= FloatingPoint::Tolerance;
        };
        return isClose(first.x(), second.x()) && isClose(first.y(), second.y());
    }
};

KaPointFPropertyManager::KaPointFPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaPointFPropertyManagerPrivate>(this))
{
}

KaPointFPropertyManager::~KaPointFPropertyManager()
{
    clear();
}

KaDoublePropertyManager *KaPointFPropertyManager::subDoublePropertyManager() const
{
    return d->subManager;
}

QPointF KaPointFPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

int KaPointFPropertyManager::decimals(const KaProperty *property) const
{
    return d->getData(property, &PointFRecord::decimals);
}

QString KaPointFPropertyManager::valueText(const KaProperty *property) const
{
    // The decimals only shape the text: a stored 1.256 shows as 1.26 and stays 1.256.
    return d->text(property, [this](const auto &record) { return d->format(record, record.decimals); });
}

void KaPointFPropertyManager::setValue(KaProperty *property, const QPointF &val)
{
    d->setValue(property, val);
}

void KaPointFPropertyManager::setDecimals(KaProperty *property, int prec)
{
    d->setDecimals(property, prec);
}

void KaPointFPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaPointFPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
