/*
 * Edits integer properties with a horizontal QScrollBar. The template base, which the slider
 * factory uses too, does the work; the code here picks the manager and widget types and passes on
 * connecting, creating and disconnecting.
 */
#include "kascrollbarfactory.h"

#include "numbereditorfactory_p.h"

#include <QScrollBar>

class KaScrollBarFactoryPrivate : public SliderFactoryPrivate<KaIntPropertyManager, QScrollBar>
{
public:
    using SliderFactoryPrivate::SliderFactoryPrivate;
};

KaScrollBarFactory::KaScrollBarFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaScrollBarFactoryPrivate>(this))
{
}

KaScrollBarFactory::~KaScrollBarFactory() = default;

void KaScrollBarFactory::connectPropertyManager(KaIntPropertyManager *manager)
{
    d->followNumber(manager);
}

QWidget *KaScrollBarFactory::createEditor(KaIntPropertyManager *manager, KaProperty *property,
                                          QWidget *parent)
{
    // A QScrollBar built without an orientation would be vertical.
    return d->setUp(d->createEditor(manager, property, Qt::Horizontal, parent));
}

void KaScrollBarFactory::disconnectPropertyManager(KaIntPropertyManager *manager)
{
    d->unfollow(manager);
}
