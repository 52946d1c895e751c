/*
 * Keeps two books in step: the list of sub-properties by owner, and the owner and role by
 * sub-property. Adding, setting up, writing and deleting can all run receivers that delete
 * properties, so pointers that notice a deletion are checked after such steps.
 */
#include "subproperties_p.h"

void SubProperties::create(KaProperty *owner, QList<Role> roles, const std::function<bool()> &isOutdated)
{
    const PropertyPointer alive(owner);
    const auto isWanted = [&] { return alive && !(isOutdated && isOutdated()); };
    for (const Role &role : std::as_const(roles)) {
        if (!isWanted())
            return;
        const PropertyPointer sub(role.manager->addProperty());
        if (sub)
            sub->setPropertyName(role.name);
        if (sub && role.setUp)
            role.setUp(sub);
        // This sub-property is not in the books yet, so destroy() would not find it.
        if (!isWanted()) {
            delete sub.data();
            return;
        }

        // Entered only after setUp(), so that its signals find no owner. A null entry is still
        // appended, to keep later roles at their index.
        QList<PropertyPointer> &subs = m_subsByOwner[owner];
        if (sub)
            m_placeBySub.insert(sub, {owner, int(subs.size())});
        subs.append(sub);
        owner->addSubProperty(sub);
    }
}

void SubProperties::destroy(const KaProperty *owner)
{
    // The books are closed first, because a deletion may take this object with it.
    const QList<PropertyPointer> subs = m_subsByOwner.take(owner);
    for (const PropertyPointer &sub : subs)
        forget(sub);
    for (const PropertyPointer &sub : subs)
        delete sub.data();
}

void SubProperties::forEach(const KaProperty *owner,
                            const std::function<void(int, KaProperty *)> &write) const
{
    const PropertyPointer alive(owner);
    // A copy, since write() may lead to destroy() for this owner.
    const QList<PropertyPointer> subs = m_subsByOwner.value(owner);
    for (int role = 0; alive && role < subs.size(); ++role) {
        if (KaProperty *sub = subs.at(role))
            write(role, sub);
    }
}

void SubProperties::forget(const KaProperty *sub)
{
    m_placeBySub.remove(sub);
}
