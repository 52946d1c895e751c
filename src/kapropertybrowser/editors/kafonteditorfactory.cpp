#include "kafonteditorfactory.h"

#include "kafonteditwidget.h"
#include "valueeditorfactory_p.h"

class KaFontEditorFactoryPrivate
    : public ValueEditorFactoryPrivate<KaFontPropertyManager, KaFontEditWidget, &KaFontEditWidget::setValue,
                                       &KaFontEditWidget::valueChanged>
{
public:
    using ValueEditorFactoryPrivate::ValueEditorFactoryPrivate;
};

KaFontEditorFactory::KaFontEditorFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaFontEditorFactoryPrivate>(this))
{
}

KaFontEditorFactory::~KaFontEditorFactory() = default;

void KaFontEditorFactory::connectPropertyManager(KaFontPropertyManager *manager)
{
    d->followValue(manager);
}

QWidget *KaFontEditorFactory::createEditor(KaFontPropertyManager *manager, KaProperty *property,
                                           QWidget *parent)
{
    return d->setUp(d->createEditor(manager, property, parent));
}

void KaFontEditorFactory::disconnectPropertyManager(KaFontPropertyManager *manager)
{
    d->unfollow(manager);
}
