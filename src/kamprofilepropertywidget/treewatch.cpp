#include "treewatch_p.h"

#include "kaprofilepropertymanager_p.h"

namespace {

const KaProfilePropertyManager *profileManagerOf(const KaProperty *property)
{
    // Going by the managers' parents also reaches a property that is not, or no longer, linked into the tree.
    const QObject *owner = property ? property->propertyManager() : nullptr;
    for (; owner; owner = owner->parent()) {
        if (const auto *manager = qobject_cast<const KaProfilePropertyManager *>(owner))
            return manager;
    }
    return nullptr;
}

} // namespace

TreeWatch::TreeWatch(const KaProfilePropertyManager *manager)
    : m_watching(manager != nullptr)
{
    if (manager)
        m_tree = manager->d->treeState;
}

TreeWatch::TreeWatch(const KaProperty *property)
    : TreeWatch(profileManagerOf(property))
{
}
