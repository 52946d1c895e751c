#include "kachareditorfactory.h"

#include "kacharedit.h"
#include "valueeditorfactory_p.h"

class KaCharEditorFactoryPrivate
    : public ValueEditorFactoryPrivate<KaCharPropertyManager, KaCharEdit, &KaCharEdit::setValue,
                                       &KaCharEdit::valueChanged>
{
public:
    using ValueEditorFactoryPrivate::ValueEditorFactoryPrivate;
};

KaCharEditorFactory::KaCharEditorFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaCharEditorFactoryPrivate>(this))
{
}

KaCharEditorFactory::~KaCharEditorFactory() = default;

void KaCharEditorFactory::connectPropertyManager(KaCharPropertyManager *manager)
{
    d->followValue(manager);
}

QWidget *KaCharEditorFactory::createEditor(KaCharPropertyManager *manager, KaProperty *property,
                                           QWidget *parent)
{
    return d->setUp(d->createEditor(manager, property, parent));
}

void KaCharEditorFactory::disconnectPropertyManager(KaCharPropertyManager *manager)
{
    d->unfollow(manager);
}
