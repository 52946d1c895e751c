/*
 * Gives integer properties a QSpinBox. Connecting, creating and disconnecting go to a template
 * base for spin boxes, whose createEditor(), unlike that for sliders, is given no orientation.
 */
#include "kaspinboxfactory.h"

#include "numbereditorfactory_p.h"

#include <QSpinBox>

class KaSpinBoxFactoryPrivate : public SpinBoxFactoryPrivate<KaIntPropertyManager, QSpinBox>
{
public:
    using SpinBoxFactoryPrivate::SpinBoxFactoryPrivate;
};

KaSpinBoxFactory::KaSpinBoxFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaSpinBoxFactoryPrivate>(this))
{
}

KaSpinBoxFactory::~KaSpinBoxFactory() = default;

void KaSpinBoxFactory::connectPropertyManager(KaIntPropertyManager *manager)
{
    d->followNumber(manager);
}

QWidget *KaSpinBoxFactory::createEditor(KaIntPropertyManager *manager, KaProperty *property, QWidget *parent)
{
    // setUp() takes what createEditor() returns and yields the widget for the caller, so the two
    // must run in this order.
    return d->setUp(d->createEditor(manager, property, parent));
}

void KaSpinBoxFactory::disconnectPropertyManager(KaIntPropertyManager *manager)
{
    d->unfollow(manager);
}
