/*
 * Presents typed property managers through a single interface in which values and attributes are
 * QVariants. Each variant property fronts an internal property of a typed manager, which holds the
 * value; reads and writes go down through the fields of the matching VariantType row, and the
 * typed managers' signals come back up through a hash from internal to variant property. Creation
 * passes its type, and for a mirrored part the internal property, through members that
 * createProperty() takes up before initializeProperty() runs. Since signal handlers may delete a
 * property or the manager midway, guarded pointers are tested again between the steps.
 */
#include "kavariantpropertymanager.h"

#include "varianttype_p.h"

#include <kapropertybrowser/propertypointer_p.h>

#include <QHash>
#include <QPointer>

#include <optional>

// These exist only to be given a type id that no other type has.
class KaEnumPropertyType
{
};
class KaFlagPropertyType
{
};
class KaGroupPropertyType
{
};
Q_DECLARE_METATYPE(KaEnumPropertyType)
Q_DECLARE_METATYPE(KaFlagPropertyType)
Q_DECLARE_METATYPE(KaGroupPropertyType)

namespace {

// Compares types, not content: a QString "abc" passes for an int and is later written as 0. An
// invalid value is refused, and so is a valid one for type id 0, which is what a group has.
bool convertsTo(const QVariant &val, int typeId)
{
    return val.isValid() && (val.typeId() == typeId || val.canConvert(QMetaType(typeId)));
}

// The property must belong to a manager class of the table, as the result of of() is not tested.
// This holds for wrapped properties because their managers come from the table or were looked up
// in it first.
const VariantField &valueFieldOf(const KaProperty *wrapped)
{
    return VariantType::of(wrapped->propertyManager())->value;
}

// The result points into the table, which lives as long as the process, so it may be kept.
const VariantField *attributeField(int propertyType, const QString &attribute)
{
    const VariantType *type = VariantType::withId(propertyType);
    return type ? type->attribute(attribute) : nullptr;
}

/// Does nothing for a property that is already being deleted further up the stack.
void deleteIfAlive(const KaProperty *property)
{
    delete PropertyPointer(property).data();
}

} // namespace

class KaVariantPropertyManagerPrivate
{
public:
    // A default entry is what a lookup yields for a property of another manager, so the accessors
    // answer 0 or null without asking first whether the key exists.
    struct Entry
    {
        KaVariantProperty *property = nullptr;
        int type = QMetaType::UnknownType;
        /// Null for a type that a subclass adds.
        KaProperty *wrapped = nullptr;
    };

    explicit KaVariantPropertyManagerPrivate(KaVariantPropertyManager *manager);

    static KaVariantPropertyManagerPrivate *get(const KaVariantPropertyManager *manager)
    {
        return manager->d.get();
    }

    void wrap(KaVariantProperty *property, KaProperty *internal);
    void createSubProperties(KaProperty *property, const KaProperty *internal);

    KaVariantPropertyManager *const q;
    QHash<int, KaAbstractPropertyManager *> m_managerOfType;
    QHash<const KaProperty *, Entry> m_entries;
    // The reverse of Entry::wrapped, used to find whom a typed manager's signal concerns. An
    // internal property that is missing here has its signals ignored.
    QHash<const KaProperty *, KaVariantProperty *> m_variantOfInternal;

    // What the next createProperty() is for. It is called through virtual functions that cannot pass this on.
    std::optional<int> m_typeToCreate;
    PropertyPointer m_partToWrap;

private:
    void addManager(const VariantType &type);
    void watch(KaAbstractPropertyManager *manager, const QStringList &attributes);
    KaProperty *createSubProperty(KaProperty *parent, KaProperty *after, KaProperty *internal);

    void slotValueChanged(const KaProperty *internal, const QVariant &val);
    void slotAttributeChanged(const KaProperty *internal, const QString &attribute, const QVariant &val);
    void slotPropertyInserted(KaProperty *internal, const KaProperty *parent, const KaProperty *after);
    void slotPropertyRemoved(const KaProperty *internal);
    void slotPropertyDestroyed(const KaProperty *internal);
};

// Runs while the manager's member d is still being initialised, so nothing called from here may go
// through q->d. The base class part of q is complete, which is enough for a parent and a
// connection context.
KaVariantPropertyManagerPrivate::KaVariantPropertyManagerPrivate(KaVariantPropertyManager *manager)
    : q(manager)
{
    for (const VariantType &type : VariantType::all())
        addManager(type);
}

void KaVariantPropertyManagerPrivate::addManager(const VariantType &type)
{
    KaAbstractPropertyManager *manager = type.createManager(q);
    m_managerOfType.insert(type.id, manager);

    watch(manager, type.attributeNames());
    // The managers of a compound value's parts are found as children of its own manager. They
    // report just the attributes that the row names for parts: for a QSize "minimum" and
    // "maximum", but not the "singleStep" that an int also has.
    for (auto *subManager : manager->findChildren<KaAbstractPropertyManager *>())
        watch(subManager, type.partAttributes);

    QObject::connect(manager, &KaAbstractPropertyManager::propertyInserted, q,
                     [this](KaProperty *internal, KaProperty *parent, KaProperty *after) {
                         slotPropertyInserted(internal, parent, after);
                     });
    QObject::connect(manager, &KaAbstractPropertyManager::propertyRemoved, q,
                     [this](KaProperty *internal) { slotPropertyRemoved(internal); });
}

void KaVariantPropertyManagerPrivate::watch(KaAbstractPropertyManager *manager, const QStringList &attributes)
{
    // The class of the manager must be in the table, for sub-managers too.
    const VariantType *type = VariantType::of(manager);
    type->value.watch(manager, q,
                      [this](KaProperty *internal, const QVariant &val) { slotValueChanged(internal, val); });
    for (const QString &name : attributes) {
        // Names that this manager's type lacks are skipped, so one list can serve different
        // sub-managers. The list of QFont holds "minimum", "maximum" and "enumNames": an int part
        // uses the first two, an enum part the last.
        if (const VariantField *attribute = type->attribute(name)) {
            attribute->watch(manager, q, [this, name](KaProperty *internal, const QVariant &val) {
                slotAttributeChanged(internal, name, val);
            });
        }
    }
    // Followed for sub-managers as well, so that a part that dies leaves no dangling key in
    // m_variantOfInternal.
    QObject::connect(manager, &KaAbstractPropertyManager::propertyDestroyed, q,
                     [this](KaProperty *internal) { slotPropertyDestroyed(internal); });
}

// Sets both directions together. The entry of the property must exist already, or operator[] would
// add one without a type or property.
void KaVariantPropertyManagerPrivate::wrap(KaVariantProperty *property, KaProperty *internal)
{
    m_entries[property].wrapped = internal;
    m_variantOfInternal.insert(internal, property);
}

void KaVariantPropertyManagerPrivate::createSubProperties(KaProperty *property, const KaProperty *internal)
{
    const PropertyPointer alive(property);
    // Remembers the last part that was mirrored, not the last one seen. If the second of three
    // parts has no variant type, the third goes right behind the first.
    PropertyPointer last;
    for (KaProperty *part : internal->subProperties()) {
        // A handler of the previous insertion may have deleted the property, and its internal
        // property with it, so the remaining parts must not be touched.
        if (!alive)
            return;
        if (KaProperty *subProperty = createSubProperty(property, last, part))
            last = subProperty;
    }
}

KaProperty *KaVariantPropertyManagerPrivate::createSubProperty(KaProperty *parent, KaProperty *after,
                                                               KaProperty *internal)
{
    const VariantType *type = VariantType::of(internal->propertyManager());
    if (!type)
        return nullptr;

    // The part is wrapped from the start: a browser asks for an editor as soon as it hears of the insertion.
    const QPointer<QObject> managerAlive(q);
    const PropertyPointer parentAlive(parent);
    const PropertyPointer part(internal);
    // Handed to createProperty(), which wraps the part if the type matches. It is a guarded
    // pointer, so it turns null should the part die before that.
    m_partToWrap = part;
    const PropertyPointer subProperty(q->addProperty(type->id, internal->propertyName()));
    // Cleared in case createProperty() did not take it; otherwise the next unrelated property of
    // the same type would be wrapped round this part. If the manager is gone, so is this object,
    // and the member must be left alone.
    if (managerAlive)
        m_partToWrap = nullptr;

    // Each setter can set off handlers that delete either property, hence the repeated test. The
    // texts are set before the insertion, so whoever hears of that finds them in place.
    if (subProperty && part)
        subProperty->setToolTip(part->toolTip());
    if (subProperty && part)
        subProperty->setStatusTip(part->statusTip());
    if (subProperty && part)
        subProperty->setWhatsThis(part->whatsThis());
    if (parentAlive)
        parent->insertSubProperty(subProperty, after);
    // Null if the sub-property was deleted along the way, which keeps the caller from inserting
    // behind a dead one.
    return subProperty;
}

void KaVariantPropertyManagerPrivate::slotValueChanged(const KaProperty *internal, const QVariant &val)
{
    // Nothing is found while the internal property is still being created, so its initial changes
    // go unreported.
    const PropertyPointer property(m_variantOfInternal.value(internal));
    if (property)
        Q_EMIT q->valueChanged(property, val);
    // A handler of valueChanged() may have deleted the property.
    if (property)
        Q_EMIT q->propertyChanged(property);
}

void KaVariantPropertyManagerPrivate::slotAttributeChanged(const KaProperty *internal,
                                                           const QString &attribute, const QVariant &val)
{
    if (KaProperty *property = m_variantOfInternal.value(internal))
        Q_EMIT q->attributeChanged(property, attribute, val);
}

/// The parts that a property is born with arrive before it is wrapped, and are mirrored afterwards.
void KaVariantPropertyManagerPrivate::slotPropertyInserted(KaProperty *internal, const KaProperty *parent,
                                                           const KaProperty *after)
{
    // A part that comes first has a null predecessor and is mirrored. One that follows a part
    // without a variant counterpart is not, as there is no place to put it.
    KaProperty *variantParent = m_variantOfInternal.value(parent);
    KaProperty *variantAfter = m_variantOfInternal.value(after);
    if (variantParent && (variantAfter || !after))
        createSubProperty(variantParent, variantAfter, internal);
}

void KaVariantPropertyManagerPrivate::slotPropertyRemoved(const KaProperty *internal)
{
    deleteIfAlive(m_variantOfInternal.value(internal));
}

void KaVariantPropertyManagerPrivate::slotPropertyDestroyed(const KaProperty *internal)
{
    // Forgets the internal property in both directions, so that later reads give an empty result
    // and uninitializeProperty() has nothing left to delete. The entry exists whenever the mapping
    // does, so operator[] adds none here.
    if (const KaProperty *property = m_variantOfInternal.take(internal))
        m_entries[property].wrapped = nullptr;
}

KaProperty *wrappedProperty(const KaProperty *property)
{
    // Goes by the property's own manager, which lets one variant manager read the properties of
    // another. Null, and properties of other kinds of manager, give null.
    const auto *manager =
        property ? qobject_cast<KaVariantPropertyManager *>(property->propertyManager()) : nullptr;
    return manager ? KaVariantPropertyManagerPrivate::get(manager)->m_entries.value(property).wrapped
                   : nullptr;
}

KaVariantPropertyManager::KaVariantPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaVariantPropertyManagerPrivate>(this))
{
}

KaVariantPropertyManager::~KaVariantPropertyManager()
{
    // Must happen here: in the base class's destructor, the overrides of this class are no longer
    // reached and d is gone.
    clear();
}

int KaVariantPropertyManager::enumTypeId()
{
    return qMetaTypeId<KaEnumPropertyType>();
}

int KaVariantPropertyManager::flagTypeId()
{
    return qMetaTypeId<KaFlagPropertyType>();
}

int KaVariantPropertyManager::groupTypeId()
{
    return qMetaTypeId<KaGroupPropertyType>();
}

int KaVariantPropertyManager::iconMapTypeId()
{
    static const int id = qRegisterMetaType<KaIconMap>("KaIconMap");
    return id;
}

KaVariantProperty *KaVariantPropertyManager::addProperty(int propertyType, const QString &name)
{
    if (!isPropertyTypeSupported(propertyType))
        return nullptr;

    // Handlers that run during the creation may delete this manager, after which no member may be
    // used.
    const QPointer<QObject> alive(this);
    d->m_typeToCreate = propertyType;
    const KaProperty *property = KaAbstractPropertyManager::addProperty(name);
    if (!alive)
        return nullptr;
    // Matters when a subclass's createProperty() did not call the one here and so left the type
    // behind for a later, unrelated creation.
    d->m_typeToCreate.reset();
    // Looks the pointer up without following it, so a property that a handler has already deleted
    // gives null.
    return variantProperty(property);
}

int KaVariantPropertyManager::propertyType(const KaProperty *property) const
{
    return d->m_entries.value(property).type;
}

int KaVariantPropertyManager::valueType(const KaProperty *property) const
{
    return valueType(propertyType(property));
}

KaVariantProperty *KaVariantPropertyManager::variantProperty(const KaProperty *property) const
{
    return d->m_entries.value(property).property;
}

bool KaVariantPropertyManager::isPropertyTypeSupported(int propertyType) const
{
    return VariantType::withId(propertyType) != nullptr;
}

int KaVariantPropertyManager::valueType(int propertyType) const
{
    const VariantType *type = VariantType::withId(propertyType);
    return type ? type->value.typeId : QMetaType::UnknownType;
}

QStringList KaVariantPropertyManager::attributes(int propertyType) const
{
    const VariantType *type = VariantType::withId(propertyType);
    QStringList names = type ? type->attributeNames() : QStringList();
    // The table keeps the order of reporting instead: a Double has "minimum", "maximum",
    // "singleStep", "decimals" there and "decimals", "maximum", "minimum", "singleStep" here.
    names.sort();
    return names;
}

int KaVariantPropertyManager::attributeType(int propertyType, const QString &attribute) const
{
    const VariantField *field = attributeField(propertyType, attribute);
    return field ? field->typeId : QMetaType::UnknownType;
}

QVariant KaVariantPropertyManager::value(const KaProperty *property) const
{
    const KaProperty *wrapped = wrappedProperty(property);
    return wrapped ? valueFieldOf(wrapped).read(wrapped) : QVariant();
}

QVariant KaVariantPropertyManager::attributeValue(const KaProperty *property, const QString &attribute) const
{
    // Searches this manager's entries alone, whereas value() also reads properties of other
    // variant managers.
    const auto entry = d->m_entries.value(property);
    const VariantField *field = attributeField(entry.type, attribute);
    return field && entry.wrapped ? field->read(entry.wrapped) : QVariant();
}

bool KaVariantPropertyManager::hasValue(const KaProperty *property) const
{
    // True for whatever is not a group, including a property of another manager, whose type is 0
    // here.
    return propertyType(property) != groupTypeId();
}

QString KaVariantPropertyManager::valueText(const KaProperty *property) const
{
    const KaProperty *wrapped = wrappedProperty(property);
    return wrapped ? wrapped->valueText() : QString();
}

QIcon KaVariantPropertyManager::valueIcon(const KaProperty *property) const
{
    const KaProperty *wrapped = wrappedProperty(property);
    return wrapped ? wrapped->valueIcon() : QIcon();
}

void KaVariantPropertyManager::setValue(KaProperty *property, const QVariant &val)
{
    // Writing is confined to this manager's own properties. No signal is sent from here: the typed
    // manager applies its rules and announces the change, which slotValueChanged() passes on.
    KaProperty *wrapped = d->m_entries.value(property).wrapped;
    if (wrapped && convertsTo(val, valueType(property)))
        valueFieldOf(wrapped).write(wrapped, val);
}

void KaVariantPropertyManager::setAttribute(KaProperty *property, const QString &attribute,
                                            const QVariant &value)
{
    const auto entry = d->m_entries.value(property);
    const VariantField *field = attributeField(entry.type, attribute);
    // attributeValue() and attributeType() are virtual, so a subclass can withhold an attribute
    // from a property by answering with an invalid value.
    if (field && entry.wrapped && attributeValue(property, attribute).isValid()
        && convertsTo(value, attributeType(entry.type, attribute)))
        field->write(entry.wrapped, value);
}

KaProperty *KaVariantPropertyManager::createProperty()
{
    // Taken rather than read, so that it serves one creation. Without a type, as when the base
    // class's addProperty() is called directly, nothing is created.
    const std::optional<int> type = std::exchange(d->m_typeToCreate, std::nullopt);
    if (!type)
        return nullptr;

    auto *property = new KaVariantProperty(this);
    // The entry has to exist before wrap() fills in its internal property, and before
    // initializeProperty() looks up the type.
    d->m_entries.insert(property, {property, *type});
    // A subclass's addProperty() may create other properties first.
    if (d->m_partToWrap && VariantType::of(d->m_partToWrap->propertyManager())->id == *type)
        d->wrap(property, std::exchange(d->m_partToWrap, nullptr));
    return property;
}

void KaVariantPropertyManager::initializeProperty(KaProperty *property)
{
    const auto entry = d->m_entries.value(property);
    KaAbstractPropertyManager *manager = d->m_managerOfType.value(entry.type);
    // A type that a subclass adds has no typed manager, and a mirrored part was already wrapped in
    // createProperty(). Giving the latter a second internal property would cut it off from its
    // compound value.
    if (!manager || entry.wrapped)
        return;
    KaProperty *internal = manager->addProperty();
    // Comes before the parts are mirrored, so that handlers of their insertion can already read
    // the value of the whole.
    d->wrap(entry.property, internal);
    d->createSubProperties(property, internal);
}

void KaVariantPropertyManager::uninitializeProperty(KaProperty *property)
{
    // Both hashes are cleared before the deletion. The destruction signal that it causes then
    // finds no mapping, and slotPropertyDestroyed() does not bring the entry back to life.
    const KaProperty *wrapped = d->m_entries.take(property).wrapped;
    d->m_variantOfInternal.remove(wrapped);
    deleteIfAlive(wrapped);
}
