#pragma once

#include "kaabstractpropertymanager.h"

#include <QPointer>

class KaPropertyPrivate
{
public:
    KaPropertyPrivate(KaProperty *property, KaAbstractPropertyManager *manager);

    static KaPropertyPrivate *get(const KaProperty *property) { return property->d.get(); }

    bool isDying() const { return !*m_cell; }
    /// Whether @p property is this one or stands above it. The walk goes up, as a tree that is being built
    /// gets its levels from the bottom: the parent of a new sub-property has few ancestors, if any yet.
    bool isAtOrBelow(const KaProperty *property) const;
    KaProperty *findSubProperty(const QString &name) const;
    /// Forgets the names of the sub-properties, which a change has made out of date.
    void dropNameIndex() const { m_firstByName.reset(); }
    /// Tells the listeners, once, that @p subProperty is about to be unlinked.
    void announceRemoval(KaProperty *subProperty);
    void unlink(KaProperty *subProperty);

    template <class T>
    void change(T &field, const T &value);

    KaProperty *const q;
    /// Shared with every PropertyPointer; emptied when the destructor begins.
    const std::shared_ptr<KaProperty *> m_cell;
    /// Null only when a receiver deleted the manager while this property was being created or destroyed.
    const QPointer<KaAbstractPropertyManager> m_manager;

    QSet<KaProperty *> m_parents;
    QList<KaProperty *> m_subProperties;
    /// Those of m_subProperties whose removal has been announced.
    QSet<const KaProperty *> m_leaving;
    /// The first sub-property of each name, once a long list has been searched. Appending keeps it up to
    /// date; other changes drop it.
    mutable std::unique_ptr<QHash<QString, KaProperty *>> m_firstByName;

    QString m_toolTip;
    QString m_statusTip;
    QString m_whatsThis;
    QString m_name;
    QString m_label;
    QVariant m_data;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_modified = false;
    bool m_valid = true;
};
