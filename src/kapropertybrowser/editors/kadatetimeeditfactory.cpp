#include "kadatetimeeditfactory.h"

#include "valueeditorfactory_p.h"

#include <QDateTimeEdit>

class KaDateTimeEditFactoryPrivate
    : public ValueEditorFactoryPrivate<KaDateTimePropertyManager, QDateTimeEdit, &QDateTimeEdit::setDateTime,
                                       &QDateTimeEdit::dateTimeChanged>
{
public:
    using ValueEditorFactoryPrivate::ValueEditorFactoryPrivate;
};

KaDateTimeEditFactory::KaDateTimeEditFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaDateTimeEditFactoryPrivate>(this))
{
}

KaDateTimeEditFactory::~KaDateTimeEditFactory() = default;

void KaDateTimeEditFactory::connectPropertyManager(KaDateTimePropertyManager *manager)
{
    d->followValue(manager);
}

QWidget *KaDateTimeEditFactory::createEditor(KaDateTimePropertyManager *manager, KaProperty *property,
                                             QWidget *parent)
{
    return d->setUp(d->createEditor(manager, property, parent));
}

void KaDateTimeEditFactory::disconnectPropertyManager(KaDateTimePropertyManager *manager)
{
    d->unfollow(manager);
}
