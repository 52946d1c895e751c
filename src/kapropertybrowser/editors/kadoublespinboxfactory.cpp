#include "kadoublespinboxfactory.h"

#include "numbereditorfactory_p.h"

#include <QDoubleSpinBox>

class KaDoubleSpinBoxFactoryPrivate : public SpinBoxFactoryPrivate<KaDoublePropertyManager, QDoubleSpinBox>
{
public:
    using SpinBoxFactoryPrivate::SpinBoxFactoryPrivate;

    static void showDecimals(const Link &link)
    {
        link.editor->setDecimals(link.manager->decimals(link.property));
        // The box has rounded the value to the decimals that it had before.
        showValue(link);
    }
};

KaDoubleSpinBoxFactory::KaDoubleSpinBoxFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaDoubleSpinBoxFactoryPrivate>(this))
{
}

KaDoubleSpinBoxFactory::~KaDoubleSpinBoxFactory() = default;

void KaDoubleSpinBoxFactory::connectPropertyManager(KaDoublePropertyManager *manager)
{
    d->followNumber(manager);
    d->follow(manager, &KaDoublePropertyManager::decimalsChanged, [this](const auto &link) {
        d->showDecimals(link);
        link.property->setValid(true);
    });
}

QWidget *KaDoubleSpinBoxFactory::createEditor(KaDoublePropertyManager *manager, KaProperty *property,
                                              QWidget *parent)
{
    const auto link = d->createEditor(manager, property, parent);
    d->showDecimals(link);
    return d->setUp(link);
}

void KaDoubleSpinBoxFactory::disconnectPropertyManager(KaDoublePropertyManager *manager)
{
    d->unfollow(manager);
}
