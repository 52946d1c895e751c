#pragma once

#include <QHash>

#include <memory>

class KaAbstractEditorFactoryBase;
class KaAbstractPropertyManager;

/// Which editor factory one browser uses for which manager.
///
/// All browsers that bind the same factory to the same manager share one Pairing, and the factory stops
/// serving the manager when the last of them lets go. A pairing whose manager or factory has died counts as
/// none, so an object that reuses the address inherits nothing.
class FactoryBindings
{
public:
    struct Pairing;

    /// True when no browser bound this pair before. A null @p factory only unbinds.
    bool bind(KaAbstractPropertyManager *manager, KaAbstractEditorFactoryBase *factory);
    void unbind(const KaAbstractPropertyManager *manager);
    KaAbstractEditorFactoryBase *factory(const KaAbstractPropertyManager *manager) const;

private:
    QHash<const KaAbstractPropertyManager *, std::shared_ptr<Pairing>> m_pairingByManager;
};
