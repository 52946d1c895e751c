/*
 * Hands each variant property to a typed editor factory. A table maps a property type to its
 * factory, and connecting a variant manager connects those factories to the typed managers found
 * among its children. To open an editor, the type selects the factory, which then works on the
 * wrapped property instead of the variant one. Types without an entry get no editor.
 */
#include "kavarianteditorfactory.h"

#include "varianttype_p.h"

#include <kapropertybrowser/editors/kachareditorfactory.h>
#include <kapropertybrowser/editors/kacheckboxfactory.h>
#include <kapropertybrowser/editors/kacoloreditorfactory.h>
#include <kapropertybrowser/editors/kacursoreditorfactory.h>
#include <kapropertybrowser/editors/kadateeditfactory.h>
#include <kapropertybrowser/editors/kadatetimeeditfactory.h>
#include <kapropertybrowser/editors/kadoublespinboxfactory.h>
#include <kapropertybrowser/editors/kaenumeditorfactory.h>
#include <kapropertybrowser/editors/kafonteditorfactory.h>
#include <kapropertybrowser/editors/kakeysequenceeditorfactory.h>
#include <kapropertybrowser/editors/kalineeditfactory.h>
#include <kapropertybrowser/editors/kaspinboxfactory.h>
#include <kapropertybrowser/editors/katimeeditfactory.h>

class KaVariantEditorFactoryPrivate
{
public:
    // The base pointer is enough to create editors and break connections, but connecting needs the
    // exact manager type, which only the function still knows.
    struct TypedFactory
    {
        KaAbstractEditorFactoryBase *factory = nullptr;
        /// Has the factory serve every manager of its kind within a variant manager, sub-managers included.
        std::function<void(const KaVariantPropertyManager *)> serve;
    };

    template <class Manager>
    void add(int type, KaAbstractEditorFactory<Manager> *factory)
    {
        // The search covers children at any depth, but only those that exist at the time of the
        // call; a typed manager created later is not connected by it.
        const auto serve = [factory](const KaVariantPropertyManager *variantManager) {
            for (Manager *manager : variantManager->findChildren<Manager *>())
                factory->addPropertyManager(manager);
        };
        m_factoryOfType.insert(type, {factory, serve});
    }

    QHash<int, TypedFactory> m_factoryOfType;
};

KaVariantEditorFactory::KaVariantEditorFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaVariantEditorFactoryPrivate>())
{
    // The factories are children of this object, which deletes them; the table merely points to
    // them.
    d->add(QMetaType::Int, new KaSpinBoxFactory(this));
    d->add(QMetaType::Double, new KaDoubleSpinBoxFactory(this));
    d->add(QMetaType::Bool, new KaCheckBoxFactory(this));
    d->add(QMetaType::QString, new KaLineEditFactory(this));
    d->add(QMetaType::QDate, new KaDateEditFactory(this));
    d->add(QMetaType::QTime, new KaTimeEditFactory(this));
    d->add(QMetaType::QDateTime, new KaDateTimeEditFactory(this));
    d->add(QMetaType::QKeySequence, new KaKeySequenceEditorFactory(this));
    d->add(QMetaType::QChar, new KaCharEditorFactory(this));
    d->add(QMetaType::QCursor, new KaCursorEditorFactory(this));
    d->add(QMetaType::QColor, new KaColorEditorFactory(this));
    d->add(QMetaType::QFont, new KaFontEditorFactory(this));
    d->add(KaVariantPropertyManager::enumTypeId(), new KaEnumEditorFactory(this));
}

// Defined here because the private class is incomplete in the header, where the unique_ptr could
// not delete it.
KaVariantEditorFactory::~KaVariantEditorFactory() = default;

void KaVariantEditorFactory::connectPropertyManager(KaVariantPropertyManager *manager)
{
    for (const auto &typed : std::as_const(d->m_factoryOfType))
        typed.serve(manager);
}

QWidget *KaVariantEditorFactory::createEditor(KaVariantPropertyManager *manager, KaProperty *property,
                                              QWidget *parent)
{
    // The keys include enumTypeId(), so the lookup goes by propertyType() and not by valueType().
    // For a type that is not in the table, value() returns a default entry, whose factory is null.
    KaAbstractEditorFactoryBase *factory = d->m_factoryOfType.value(manager->propertyType(property)).factory;
    KaProperty *wrapped = wrappedProperty(property);
    return factory && wrapped ? factory->createEditor(wrapped, parent) : nullptr;
}

void KaVariantEditorFactory::disconnectPropertyManager(KaVariantPropertyManager *manager)
{
    // Unlike connecting, this does not pair by type: every typed manager is taken to every factory
    // in the table.
    for (auto *typedManager : manager->findChildren<KaAbstractPropertyManager *>()) {
        for (const auto &typed : std::as_const(d->m_factoryOfType))
            typed.factory->breakConnection(typedManager);
    }
}
