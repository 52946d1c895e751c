/*
 * Pairs an integer point with KaIntPropertyManager sub-properties. PointManagerPrivate holds the
 * points, serves the sub-properties and writes the text; with a PlainRecord there are no decimals
 * to keep. The public methods forward to d.
 */
#include "kapointpropertymanager.h"

#include "kaintpropertymanager.h"
#include "pointmanager_p.h"

class KaPointPropertyManagerPrivate
    : public PointManagerPrivate<KaPointPropertyManager, PlainRecord<QPoint>, KaIntPropertyManager>
{
public:
    using PointManagerPrivate::PointManagerPrivate;
};

KaPointPropertyManager::KaPointPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaPointPropertyManagerPrivate>(this))
{
}

KaPointPropertyManager::~KaPointPropertyManager()
{
    // Has to run before d goes, as uninitializeProperty() uses it.
    clear();
}

KaIntPropertyManager *KaPointPropertyManager::subIntPropertyManager() const
{
    return d->subManager;
}

QPoint KaPointPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaPointPropertyManager::valueText(const KaProperty *property) const
{
    // The 0 is the number of decimals, as the coordinates are integers.
    return d->text(property, [this](const auto &record) { return d->format(record, 0); });
}

void KaPointPropertyManager::setValue(KaProperty *property, const QPoint &val)
{
    d->setValue(property, val);
}

void KaPointPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaPointPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
