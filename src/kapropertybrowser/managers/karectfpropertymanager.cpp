/*
 * Manages a rectangle of doubles together with a constraint and a number of decimals.
 * RectManagerPrivate fits the value to the constraint and serves the sub-properties through
 * KaDoublePropertyManager; the private class here chooses a tolerant comparison and leaves the
 * valid flag alone when a part changes. The public methods forward to d.
 */
#include "karectfpropertymanager.h"

#include "kadoublepropertymanager.h"
#include "rectmanager_p.h"

using RectFRecord = FloatingPoint::WithDecimals<RectRecord<QRectF>>;

class KaRectFPropertyManagerPrivate
    : public RectManagerPrivate<KaRectFPropertyManager, RectFRecord, KaDoublePropertyManager>
{
public:
    explicit KaRectFPropertyManagerPrivate(KaRectFPropertyManager *manager)
        : RectManagerPrivate(manager, PartChange::KeepsValidFlag)
    {
    }

private:
    bool equal(const QRectF &first, const QRectF &second) const override
    {
        // The tolerance grows with the size of the numbers, so rounding noise in large coordinates
        // does not count as a change.
        return FloatingPoint::nearlyEqual(first, second);
    }
};

KaRectFPropertyManager::KaRectFPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaRectFPropertyManagerPrivate>(this))
{
}

KaRectFPropertyManager::~KaRectFPropertyManager()
{
    clear();
}

KaDoublePropertyManager *KaRectFPropertyManager::subDoublePropertyManager() const
{
    return d->subManager;
}

QRectF KaRectFPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QRectF KaRectFPropertyManager::constraint(const KaProperty *property) const
{
    return d->constraint(property);
}

int KaRectFPropertyManager::decimals(const KaProperty *property) const
{
    return d->getData(property, &RectFRecord::decimals);
}

QString KaRectFPropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property, [this](const auto &record) { return d->format(record, record.decimals); });
}

void KaRectFPropertyManager::setValue(KaProperty *property, const QRectF &val)
{
    // With a constraint of 100 x 100 at (0, 0), a value of 80 x 80 at (50, 50) is cut to 50 x 50.
    d->setValue(property, val);
}

void KaRectFPropertyManager::setConstraint(KaProperty *property, const QRectF &constraint)
{
    // Unlike setValue(), this does not cut a value that can fit: one of 80 x 80 at (50, 50) keeps
    // its size and is moved into a constraint of 100 x 100 at (0, 0).
    d->setConstraint(property, constraint);
}

void KaRectFPropertyManager::setDecimals(KaProperty *property, int prec)
{
    d->setDecimals(property, prec);
}

void KaRectFPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaRectFPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
