/*
 * Links the nodes of the property trees in both directions and reports changes through the
 * manager. Setters that report go through change(), which stores and then emits. Insertion links
 * first and emits afterwards, while removal announces first and unlinks last, so receivers see the
 * link in both cases. As a receiver may delete either end, the code holds PropertyPointers or
 * reads the links anew after a signal. A parent with many sub-properties may also hold a name
 * index, which must never outlive a change of the first property of a name.
 */
#include "kaproperty.h"

#include "kaproperty_p.h"
#include "propertypointer_p.h"

// Shares the property's cell instead of owning the property, so it reads as null from the moment
// the destructor begins.
PropertyPointer::PropertyPointer(const KaProperty *property)
    : m_cell(property ? KaPropertyPrivate::get(property)->m_cell : nullptr)
{
}

KaPropertyPrivate::KaPropertyPrivate(KaProperty *property, KaAbstractPropertyManager *manager)
    : q(property)
    , m_cell(std::make_shared<KaProperty *>(property))
    , m_manager(manager)
{
}

namespace {

/// Below this many sub-properties, a search is cheaper than an index.
constexpr qsizetype NameIndexThreshold = 16;

/// Keeps the property that an index has for the name already, which comes first.
void addToIndex(QHash<QString, KaProperty *> &index, const QString &name, KaProperty *property)
{
    if (!index.contains(name))
        index.insert(name, property);
}

} // namespace

bool KaPropertyPrivate::isAtOrBelow(const KaProperty *property) const
{
    // Most properties have one parent at most, and then the walk needs no bookkeeping.
    const KaProperty *node = q;
    while (node != property && node->d->m_parents.size() == 1)
        node = *node->d->m_parents.cbegin();
    // The walk ended at the property sought, at a root, or at a node with several parents. Only
    // the last case needs the full search.
    if (node == property || node->d->m_parents.isEmpty())
        return node == property;

    QList<const KaProperty *> pending{node};
    QSet<const KaProperty *> visited{node};
    while (!pending.isEmpty()) {
        const KaProperty *candidate = pending.takeLast();
        if (candidate == property)
            return true;
        for (const KaProperty *parent : std::as_const(candidate->d->m_parents)) {
            // Ancestors can be reached by several paths. If B and C are both parents of D and both
            // lie below A, A is queued once only.
            if (!visited.contains(parent)) {
                visited.insert(parent);
                pending.append(parent);
            }
        }
    }
    return false;
}

KaProperty *KaPropertyPrivate::findSubProperty(const QString &name) const
{
    if (m_subProperties.size() < NameIndexThreshold) {
        for (KaProperty *subProperty : m_subProperties) {
            if (subProperty->d->m_name == name)
                return subProperty;
        }
        return nullptr;
    }
    // Built by the first search of a list of 16 or more; with 15 the loop above does the work.
    // Going through the list in display order makes the first of several equal names win, as in
    // that loop.
    if (!m_firstByName) {
        m_firstByName = std::make_unique<QHash<QString, KaProperty *>>();
        m_firstByName->reserve(m_subProperties.size());
        for (KaProperty *subProperty : m_subProperties)
            addToIndex(*m_firstByName, subProperty->d->m_name, subProperty);
    }
    return m_firstByName->value(name);
}

void KaPropertyPrivate::announceRemoval(KaProperty *subProperty)
{
    if (m_leaving.contains(subProperty))
        return;
    // Marked before the signal, so that a receiver that removes or deletes the same property does
    // not cause a second announcement.
    if (subProperty->d->m_parents.contains(q))
        m_leaving.insert(subProperty);
    if (m_manager)
        Q_EMIT m_manager->propertyRemoved(subProperty, q);
}

void KaPropertyPrivate::unlink(KaProperty *subProperty)
{
    // Lists are emptied from one end or the other.
    if (!m_subProperties.isEmpty() && m_subProperties.constFirst() == subProperty)
        m_subProperties.removeFirst();
    else if (const qsizetype position = m_subProperties.lastIndexOf(subProperty); position >= 0)
        m_subProperties.removeAt(position);
    // Only the first property of a name is in the index. With two named "size", unlinking the
    // second leaves the index right; unlinking the first drops it, and the next search in a long
    // list finds the other.
    if (m_firstByName && m_firstByName->value(subProperty->d->m_name) == subProperty)
        dropNameIndex();
    // Without this, a property inserted here again could never be removed, as its removal would
    // count as announced.
    m_leaving.remove(subProperty);
    subProperty->d->m_parents.remove(q);
}

template <class T>
void KaPropertyPrivate::change(T &field, const T &value)
{
    if (field == value)
        return;
    // Stored before the signal, so that receivers read the new value. Nothing may follow the
    // signal, since a receiver can delete the property and the field with it.
    field = value;
    q->propertyChanged();
}

KaProperty::KaProperty(KaAbstractPropertyManager *manager)
    : d(std::make_unique<KaPropertyPrivate>(this, manager))
{
}

KaProperty::~KaProperty()
{
    *d->m_cell = nullptr;

    // The listeners may delete or unlink any relative, so the links are read anew after each of them.
    for (KaProperty *parent : parentProperties()) {
        // A receiver called for an earlier parent may have deleted this one. The test compares the
        // pointer only and so does not touch a dead parent.
        if (d->m_parents.contains(parent))
            parent->d->announceRemoval(this);
    }
    if (d->m_manager)
        d->m_manager->releaseProperty(this);

    // No signal is emitted from here on, so one copy of each list is enough. The links had to last
    // until now for the receivers of propertyDestroyed().
    for (KaProperty *subProperty : subProperties())
        d->unlink(subProperty);
    for (KaProperty *parent : parentProperties())
        parent->d->unlink(this);
}

KaAbstractPropertyManager *KaProperty::propertyManager() const
{
    return d->m_manager;
}

QString KaProperty::propertyName() const
{
    return d->m_name;
}

void KaProperty::setPropertyName(const QString &name)
{
    // Set directly, so that one signal covers name and label. Naming an unlabelled property
    // "width" labels it "width"; renaming it to "w" later keeps that label.
    if (name != d->m_name && d->m_label.isEmpty())
        d->m_label = name;
    if (name != d->m_name) {
        // The parents' indexes still have the old name as key. They go before the signal, as a
        // receiver may search by name.
        for (const KaProperty *parent : std::as_const(d->m_parents))
            parent->d->dropNameIndex();
    }
    d->change(d->m_name, name);
}

QString KaProperty::propertyLabel() const
{
    return d->m_label;
}

void KaProperty::setPropertyLabel(const QString &label)
{
    d->change(d->m_label, label);
}

QVariant KaProperty::propertyData() const
{
    return d->m_data;
}

void KaProperty::setPropertyData(const QVariant &data)
{
    d->change(d->m_data, data);
}

QString KaProperty::toolTip() const
{
    return d->m_toolTip;
}

void KaProperty::setToolTip(const QString &text)
{
    d->change(d->m_toolTip, text);
}

QString KaProperty::statusTip() const
{
    return d->m_statusTip;
}

void KaProperty::setStatusTip(const QString &text)
{
    d->change(d->m_statusTip, text);
}

QString KaProperty::whatsThis() const
{
    return d->m_whatsThis;
}

void KaProperty::setWhatsThis(const QString &text)
{
    d->change(d->m_whatsThis, text);
}

bool KaProperty::isEnabled() const
{
    return d->m_enabled;
}

void KaProperty::setEnabled(bool enabled)
{
    d->change(d->m_enabled, enabled);
}

bool KaProperty::isVisible() const
{
    return d->m_visible;
}

void KaProperty::setVisible(bool visible)
{
    d->change(d->m_visible, visible);
}

bool KaProperty::isModified() const
{
    return d->m_modified;
}

void KaProperty::setModified(bool modified)
{
    // Set before change() emits, so that receivers see both flags. A property that is modified
    // already keeps its validity.
    if (modified && !d->m_modified)
        d->m_valid = true;
    d->change(d->m_modified, modified);
}

bool KaProperty::isValid() const
{
    return d->m_valid;
}

void KaProperty::setValid(bool valid)
{
    d->m_valid = valid;
}

bool KaProperty::hasValue() const
{
    return d->m_manager && d->m_manager->hasValue(this);
}

QIcon KaProperty::valueIcon() const
{
    return d->m_manager ? d->m_manager->valueIcon(this) : QIcon();
}

QString KaProperty::valueText() const
{
    return d->m_manager ? d->m_manager->valueText(this) : QString();
}

QList<KaProperty *> KaProperty::subProperties() const
{
    return d->m_subProperties;
}

QList<KaProperty *> KaProperty::parentProperties() const
{
    return d->m_parents.values();
}

KaProperty *KaProperty::findProperty(const QString &name) const
{
    return d->findSubProperty(name);
}

void KaProperty::addSubProperty(KaProperty *property)
{
    insertSubProperty(property, d->m_subProperties.isEmpty() ? nullptr : d->m_subProperties.constLast());
}

void KaProperty::insertSubProperty(KaProperty *property, KaProperty *afterProperty)
{
    // A dying property is refused because its destructor may be past the point where it would undo
    // the new link.
    if (!property || property == this || property->d->isDying())
        return;
    if (property->d->m_parents.contains(this) || d->isAtOrBelow(property))
        return;

    // Searched from the end, where addSubProperty() puts its property.
    const qsizetype position = afterProperty ? d->m_subProperties.lastIndexOf(afterProperty) + 1 : 0;
    // Behind B in A, B, C the position is 2, and the new property may come before one of the same
    // name, so the index is dropped. At position 3 it comes last, and an indexed property of that
    // name stays first.
    if (position < d->m_subProperties.size())
        d->dropNameIndex();
    else if (d->m_firstByName)
        addToIndex(*d->m_firstByName, property->d->m_name, property);
    d->m_subProperties.insert(position, property);
    property->d->m_parents.insert(this);
    // An unknown afterProperty gave position 0, and is reported as null to match.
    if (d->m_manager)
        Q_EMIT d->m_manager->propertyInserted(property, this, position > 0 ? afterProperty : nullptr);
}

void KaProperty::removeSubProperty(KaProperty *property)
{
    if (!property || d->m_leaving.contains(property))
        return;

    const PropertyPointer parent(this);
    const PropertyPointer subProperty(property);
    // A receiver may delete this property, so d must not be read afterwards until parent has been
    // tested.
    d->announceRemoval(property);
    // When either of the two is deleted, its destructor does the unlinking.
    if (parent && subProperty && d->m_leaving.contains(property))
        d->unlink(property);
}

void KaProperty::propertyChanged()
{
    if (d->m_manager)
        Q_EMIT d->m_manager->propertyChanged(this);
}
