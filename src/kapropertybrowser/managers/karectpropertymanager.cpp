/*
 * Implements the integer rectangle manager as a thin shell: public getters and setters forward to
 * a private object that inherits its behaviour from RectManagerPrivate, fixed here to QRect values
 * and integer sub-properties. The private object is created with the manager and holds the record
 * of each property between initializeProperty() and uninitializeProperty(). It also owns the
 * choice that an edited part makes the whole rectangle valid.
 */
#include "karectpropertymanager.h"

#include "kaintpropertymanager.h"
#include "rectmanager_p.h"

class KaRectPropertyManagerPrivate
    : public RectManagerPrivate<KaRectPropertyManager, RectRecord<QRect>, KaIntPropertyManager>
{
public:
    explicit KaRectPropertyManagerPrivate(KaRectPropertyManager *manager)
        : RectManagerPrivate(manager, PartChange::MakesValid)
    {
    }
};

KaRectPropertyManager::KaRectPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaRectPropertyManagerPrivate>(this))
{
}

KaRectPropertyManager::~KaRectPropertyManager()
{
    // Has to run in this body: d still exists here, and virtual calls still reach this class's
    // uninitializeProperty(), neither of which holds in the base destructor.
    clear();
}

KaIntPropertyManager *KaRectPropertyManager::subIntPropertyManager() const
{
    return d->subManager;
}

QRect KaRectPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QRect KaRectPropertyManager::constraint(const KaProperty *property) const
{
    return d->constraint(property);
}

QString KaRectPropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property, [this](const auto &record) { return d->format(record, 0); });
}

void KaRectPropertyManager::setValue(KaProperty *property, const QRect &val)
{
    d->setValue(property, val);
}

void KaRectPropertyManager::setConstraint(KaProperty *property, const QRect &constraint)
{
    d->setConstraint(property, constraint);
}

void KaRectPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaRectPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
