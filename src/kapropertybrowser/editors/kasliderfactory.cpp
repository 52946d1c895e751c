/*
 * Gives integer properties a horizontal QSlider. Little more than the widget type is chosen here:
 * followNumber() ties a manager to the editors, setUp() completes a new one, and unfollow() ends
 * the tie.
 */
#include "kasliderfactory.h"

#include "numbereditorfactory_p.h"

#include <QSlider>

class KaSliderFactoryPrivate : public SliderFactoryPrivate<KaIntPropertyManager, QSlider>
{
public:
    using SliderFactoryPrivate::SliderFactoryPrivate;
};

KaSliderFactory::KaSliderFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaSliderFactoryPrivate>(this))
{
}

KaSliderFactory::~KaSliderFactory() = default;

void KaSliderFactory::connectPropertyManager(KaIntPropertyManager *manager)
{
    d->followNumber(manager);
}

QWidget *KaSliderFactory::createEditor(KaIntPropertyManager *manager, KaProperty *property, QWidget *parent)
{
    // The orientation must be passed, as QSlider is vertical by default.
    return d->setUp(d->createEditor(manager, property, Qt::Horizontal, parent));
}

void KaSliderFactory::disconnectPropertyManager(KaIntPropertyManager *manager)
{
    d->unfollow(manager);
}
