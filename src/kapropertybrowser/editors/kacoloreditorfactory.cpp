#include "kacoloreditorfactory.h"

#include "kacoloreditwidget.h"
#include "valueeditorfactory_p.h"

class KaColorEditorFactoryPrivate
    : public ValueEditorFactoryPrivate<KaColorPropertyManager, KaColorEditWidget,
                                       &KaColorEditWidget::setValue, &KaColorEditWidget::valueChanged>
{
public:
    using ValueEditorFactoryPrivate::ValueEditorFactoryPrivate;
};

KaColorEditorFactory::KaColorEditorFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaColorEditorFactoryPrivate>(this))
{
}

KaColorEditorFactory::~KaColorEditorFactory() = default;

void KaColorEditorFactory::connectPropertyManager(KaColorPropertyManager *manager)
{
    d->followValue(manager);
}

QWidget *KaColorEditorFactory::createEditor(KaColorPropertyManager *manager, KaProperty *property,
                                            QWidget *parent)
{
    return d->setUp(d->createEditor(manager, property, parent));
}

void KaColorEditorFactory::disconnectPropertyManager(KaColorPropertyManager *manager)
{
    d->unfollow(manager);
}
