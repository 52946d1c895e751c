#include "kadateeditfactory.h"

#include "valueeditorfactory_p.h"

#include <QDateEdit>

class KaDateEditFactoryPrivate
    : public ValueEditorFactoryPrivate<KaDatePropertyManager, QDateEdit, &QDateEdit::setDate,
                                       &QDateEdit::dateChanged>
{
public:
    using ValueEditorFactoryPrivate::ValueEditorFactoryPrivate;

    static void showRange(const Link &link)
    {
        link.editor->setDateRange(link.manager->minimum(link.property), link.manager->maximum(link.property));
        showValue(link);
    }
};

KaDateEditFactory::KaDateEditFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaDateEditFactoryPrivate>(this))
{
}

KaDateEditFactory::~KaDateEditFactory() = default;

void KaDateEditFactory::connectPropertyManager(KaDatePropertyManager *manager)
{
    d->followValue(manager);
    d->follow(manager, &KaDatePropertyManager::rangeChanged, d->showRange);
}

QWidget *KaDateEditFactory::createEditor(KaDatePropertyManager *manager, KaProperty *property,
                                         QWidget *parent)
{
    const auto link = d->createEditor(manager, property, parent);
    link.editor->setCalendarPopup(true);
    d->showRange(link);
    return d->setUp(link);
}

void KaDateEditFactory::disconnectPropertyManager(KaDatePropertyManager *manager)
{
    d->unfollow(manager);
}
