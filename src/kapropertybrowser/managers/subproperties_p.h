#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>
#include <kapropertybrowser/propertypointer_p.h>

#include <QHash>

#include <functional>

/// The sub-properties that show the parts of compound values.
///
/// Each has an owner, the compound property, and a role, which is its place in the list given to create().
/// One that is deleted from outside is forgotten, and the others keep their roles.
class SubProperties : public QObject
{
public:
    struct Role
    {
        QString name;
        KaAbstractPropertyManager *manager;
        /// Gives a new sub-property its attributes and value. What that emits is not taken for an edit.
        std::function<void(KaProperty *)> setUp = {};
    };

    /// Creates a @p SubManager as a child of @p manager. Whenever the value of one of its sub-properties
    /// changes, by an edit or as the echo of a write, calls `onChanged(owner, role, value)`.
    template <class SubManager, class OnChanged>
    SubManager *addManager(QObject *manager, OnChanged onChanged)
    {
        auto *subManager = new SubManager(manager);
        connect(subManager, &SubManager::valueChanged, this, [this, subManager, onChanged](KaProperty *sub) {
            const Place place = m_placeBySub.value(sub);
            if (place.owner)
                onChanged(place.owner.data(), place.role, subManager->value(sub));
        });
        connect(subManager, &SubManager::propertyDestroyed, this, &SubProperties::forget);
        return subManager;
    }

    /// Appends one sub-property for each role to @p owner, which has none yet. Gives up as soon as a
    /// receiver has deleted the owner, or has made @p isOutdated hold.
    void create(KaProperty *owner, QList<Role> roles, const std::function<bool()> &isOutdated = {});
    /// Deletes the sub-properties of @p owner, in role order.
    void destroy(const KaProperty *owner);

    /// Calls `write(role, subProperty)` in role order, for as long as @p owner lives. Each call reads the
    /// owner's value anew, since the receivers of the one before may have changed it.
    void forEach(const KaProperty *owner, const std::function<void(int, KaProperty *)> &write) const;

private:
    struct Place
    {
        PropertyPointer owner;
        int role = 0;
    };

    void forget(const KaProperty *sub);

    QHash<const KaProperty *, QList<PropertyPointer>> m_subsByOwner;
    QHash<const KaProperty *, Place> m_placeBySub;
};
