#include "factorybindings_p.h"

#include "kaabstracteditorfactorybase.h"
#include "kaabstractpropertymanager.h"

#include <QPointer>

namespace {

using PairingKey = std::pair<const KaAbstractPropertyManager *, const KaAbstractEditorFactoryBase *>;
using Pairings = QHash<PairingKey, std::weak_ptr<FactoryBindings::Pairing>>;
Q_GLOBAL_STATIC(Pairings, sharedPairings)

} // namespace

struct FactoryBindings::Pairing
{
    Pairing(KaAbstractPropertyManager *manager, KaAbstractEditorFactoryBase *factory)
        : key(manager, factory)
        , manager(manager)
        , factory(factory)
    {
    }

    ~Pairing()
    {
        // If this pairing outlived its objects, the key may by now belong to a newer one.
        if (!sharedPairings.isDestroyed() && sharedPairings->value(key).expired())
            sharedPairings->remove(key);
        if (isAlive())
            factory->breakConnection(manager);
    }

    Q_DISABLE_COPY_MOVE(Pairing)

    bool isAlive() const { return manager && factory; }

    const PairingKey key;
    const QPointer<KaAbstractPropertyManager> manager;
    const QPointer<KaAbstractEditorFactoryBase> factory;
};

bool FactoryBindings::bind(KaAbstractPropertyManager *manager, KaAbstractEditorFactoryBase *factory)
{
    if (!manager || !factory) {
        unbind(manager);
        return false;
    }
    // A long-lived browser may see many managers come and go.
    m_pairingByManager.removeIf([](const auto &entry) { return !entry.value()->isAlive(); });

    std::shared_ptr<Pairing> pairing = sharedPairings->value({manager, factory}).lock();
    const bool isNew = !pairing || !pairing->isAlive();
    if (isNew) {
        pairing = std::make_shared<Pairing>(manager, factory);
        sharedPairings->insert(pairing->key, pairing);
    }
    // The swap keeps the previous pairing, whose end calls its factory, until the table is in order again.
    m_pairingByManager[manager].swap(pairing);
    return isNew;
}

void FactoryBindings::unbind(const KaAbstractPropertyManager *manager)
{
    m_pairingByManager.take(manager).reset();
}

KaAbstractEditorFactoryBase *FactoryBindings::factory(const KaAbstractPropertyManager *manager) const
{
    const std::shared_ptr<Pairing> pairing = m_pairingByManager.value(manager);
    return pairing && pairing->isAlive() ? pairing->factory.data() : nullptr;
}
