/*
 * Implements the floating-point size manager by forwarding each public call to a private object
 * built on SizeManagerPrivate. The record type adds a number of decimals to the size and its
 * range, and the sub-properties are doubles. What sets this manager apart from the integer one is
 * a tolerant comparison, the decimals, and the moment at which an edited part makes the size
 * valid.
 */
#include "kasizefpropertymanager.h"

#include "kadoublepropertymanager.h"
#include "sizemanager_p.h"

using SizeFRecord = FloatingPoint::WithDecimals<SizeRecord<QSizeF>>;

class KaSizeFPropertyManagerPrivate
    : public SizeManagerPrivate<KaSizeFPropertyManager, SizeFRecord, KaDoublePropertyManager>
{
public:
    // The flag is set only after the new size has been written, so a receiver of valueChanged()
    // can still find the property invalid during the first edit.
    explicit KaSizeFPropertyManagerPrivate(KaSizeFPropertyManager *manager)
        : SizeManagerPrivate(manager, PartChange::MakesValidAfterWrite)
    {
    }

private:
    // Replaces the inherited comparison with a tolerant one. A size whose width was computed as
    // 0.1 + 0.2 equals one of width 0.3, although the two doubles differ in their last bits.
    bool equal(const QSizeF &first, const QSizeF &second) const override
    {
        return FloatingPoint::nearlyEqual(first, second);
    }
};

KaSizeFPropertyManager::KaSizeFPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaSizeFPropertyManagerPrivate>(this))
{
}

KaSizeFPropertyManager::~KaSizeFPropertyManager()
{
    clear();
}

KaDoublePropertyManager *KaSizeFPropertyManager::subDoublePropertyManager() const
{
    return d->subManager;
}

QSizeF KaSizeFPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QSizeF KaSizeFPropertyManager::minimum(const KaProperty *property) const
{
    return d->minimum(property);
}

QSizeF KaSizeFPropertyManager::maximum(const KaProperty *property) const
{
    return d->maximum(property);
}

int KaSizeFPropertyManager::decimals(const KaProperty *property) const
{
    return d->getData(property, &SizeFRecord::decimals);
}

QString KaSizeFPropertyManager::valueText(const KaProperty *property) const
{
    // The digits come from the property's own record, so two properties of one manager can show
    // different precision.
    return d->text(property, [this](const auto &record) { return d->format(record, record.decimals); });
}

void KaSizeFPropertyManager::setValue(KaProperty *property, const QSizeF &val)
{
    d->setValue(property, val);
}

void KaSizeFPropertyManager::setMinimum(KaProperty *property, const QSizeF &minVal)
{
    d->setMinimum(property, minVal);
}

void KaSizeFPropertyManager::setMaximum(KaProperty *property, const QSizeF &maxVal)
{
    d->setMaximum(property, maxVal);
}

void KaSizeFPropertyManager::setRange(KaProperty *property, const QSizeF &minVal, const QSizeF &maxVal)
{
    d->setRange(property, minVal, maxVal);
}

void KaSizeFPropertyManager::setDecimals(KaProperty *property, int prec)
{
    d->setDecimals(property, prec);
}

void KaSizeFPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaSizeFPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
