// Access to the properties by item id.

#include "kaprofilepropertymanager.h"

#include "profiletree_p.h"

namespace {

// An empty id matches every item, so a caller can address all that the walk visits at once.
bool isOneOrAll(const KaProperty *item, const QString &id)
{
    return id.isEmpty() || item->propertyName() == id;
}

} // namespace

// The label is written only on a match: the caller's text survives when no item has the id, and
// the last match visited wins. The result is true either way and does not tell whether anything
// was found.
bool KaProfilePropertyManager::getIdLabel(const KaProperty *property, const QString &id, QString &label)
{
    ProfileTree::walk(property, [&](const KaProperty *item) {
        if (item->propertyName() == id)
            label = item->propertyLabel();
    });
    return true;
}

// Writes to every match. Unlike in the enable and visible setters, an empty id is no wildcard
// here.
void KaProfilePropertyManager::setIdValue(const KaProperty *property, const QString &id,
                                          const QVariant &value, bool plainGroupsOnly)
{
    using ProfileTree::Descent;
    const auto write = [&](KaProperty *item) {
        if (item->propertyName() == id)
            setPropertyValue(item, value);
    };
    ProfileTree::walk(property, write, plainGroupsOnly ? Descent::PlainGroups : Descent::AllContainers);
}

// With an empty id each visited item overwrites the last, so the caller gets the state of the
// final one.
bool KaProfilePropertyManager::getIdEnable(const KaProperty *property, const QString &id, bool &enable)
{
    ProfileTree::walk(property, [&](const KaProperty *item) {
        if (isOneOrAll(item, id))
            enable = item->isEnabled();
    });
    return true;
}

bool KaProfilePropertyManager::setIdEnable(const KaProperty *property, const QString &id, bool enable)
{
    ProfileTree::walk(property, [&](KaProperty *item) {
        if (isOneOrAll(item, id))
            item->setEnabled(enable);
    });
    return true;
}

bool KaProfilePropertyManager::setIdVisible(const KaProperty *property, const QString &id, bool visible)
{
    ProfileTree::walk(property, [&](KaProperty *item) {
        if (isOneOrAll(item, id))
            item->setVisible(visible);
    });
    return true;
}

// Matching items get the flag and all others visited get its opposite: false disables the id and
// enables the rest.
bool KaProfilePropertyManager::setIdEnableExclusive(const KaProperty *property, const QString &id,
                                                    bool enable)
{
    ProfileTree::walk(
        property, [&](KaProperty *item) { item->setEnabled(item->propertyName() == id ? enable : !enable); });
    return true;
}
