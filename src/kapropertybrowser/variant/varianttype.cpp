/*
 * Builds the table that ties each type id to a typed manager class, a function that creates such a
 * manager, and accessors that hide the typed signatures behind QVariant. field() makes one
 * accessor set from a getter, a setter and a signal; the attribute kinds apply it to whichever
 * manager a row names, and row() joins the pieces. The table is created on first use and then
 * stays constant, so pointers to its rows and fields remain valid. Lookups walk it from the front
 * and take the first match.
 */
#include "varianttype_p.h"

#include "kavariantpropertymanager.h"

#include <kapropertybrowser/managers/kaboolpropertymanager.h>
#include <kapropertybrowser/managers/kacharpropertymanager.h>
#include <kapropertybrowser/managers/kacolorpropertymanager.h>
#include <kapropertybrowser/managers/kacursorpropertymanager.h>
#include <kapropertybrowser/managers/kadatepropertymanager.h>
#include <kapropertybrowser/managers/kadatetimepropertymanager.h>
#include <kapropertybrowser/managers/kadoublepropertymanager.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <kapropertybrowser/managers/kaflagpropertymanager.h>
#include <kapropertybrowser/managers/kafontpropertymanager.h>
#include <kapropertybrowser/managers/kagrouppropertymanager.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/kakeysequencepropertymanager.h>
#include <kapropertybrowser/managers/kalocalepropertymanager.h>
#include <kapropertybrowser/managers/kapointfpropertymanager.h>
#include <kapropertybrowser/managers/kapointpropertymanager.h>
#include <kapropertybrowser/managers/karectfpropertymanager.h>
#include <kapropertybrowser/managers/karectpropertymanager.h>
#include <kapropertybrowser/managers/kasizefpropertymanager.h>
#include <kapropertybrowser/managers/kasizepolicypropertymanager.h>
#include <kapropertybrowser/managers/kasizepropertymanager.h>
#include <kapropertybrowser/managers/kastringpropertymanager.h>
#include <kapropertybrowser/managers/katimepropertymanager.h>

#include <tuple>

namespace {

using Attributes = QList<VariantType::Attribute>;

// These names serve both as attributes and in the lists for parts, and the two uses have to agree.
constexpr QLatin1StringView MinimumName("minimum");
constexpr QLatin1StringView MaximumName("maximum");
constexpr QLatin1StringView EnumNamesName("enumNames");

/// A field that is read with @p get and written with @p set. The signal @p changed carries it as the argument
/// at @p position after the property.
template <int position = 0, class Manager, class T, class Setter, class... Arguments>
VariantField field(T (Manager::*get)(const KaProperty *) const, Setter set,
                   void (Manager::*changed)(KaProperty *, Arguments...))
{
    VariantField result;
    // T is deduced from the getter, so the advertised type follows what the manager returns.
    result.typeId = qMetaTypeId<T>();
    // The cast is unchecked: the property must belong to a Manager. Callers ensure this by picking
    // the field from the row of the property's own manager.
    result.read = [get](const KaProperty *property) {
        return QVariant::fromValue(
            std::invoke(get, static_cast<Manager *>(property->propertyManager()), property));
    };
    // A value that cannot be converted arrives as a default T, so whether the types convert has to
    // be asked before.
    result.write = [set](KaProperty *property, const QVariant &val) {
        std::invoke(set, static_cast<Manager *>(property->propertyManager()), property, val.value<T>());
    };
    result.watch = [changed](KaAbstractPropertyManager *manager, QObject *context,
                             const VariantField::Report &report) {
        QObject::connect(static_cast<Manager *>(manager), changed, context,
                         [report](KaProperty *property, Arguments... arguments) {
                             // The tie holds references to the signal's arguments without the
                             // property. For rangeChanged(property, 0, 10), position 0 reports 0
                             // and position 1 reports 10.
                             report(property,
                                    QVariant::fromValue(std::get<position>(std::tie(arguments...))));
                         });
    };
    return result;
}

// Fits managers whose value is read, written and announced with one type. The exceptions are
// specialised below, and must be declared before row() uses them.
template <class Manager>
VariantField valueField()
{
    return field(&Manager::value, &Manager::setValue, &Manager::valueChanged);
}

template <>
VariantField valueField<KaBoolPropertyManager>()
{
    using Manager = KaBoolPropertyManager;
    // The manager's value is an int check state. Only the advertised type and the writing are
    // changed, so reading and reports still carry the int.
    VariantField state = field(&Manager::value, &Manager::setValue, &Manager::valueChanged);
    state.typeId = QMetaType::Bool;
    // The old function is copied into the lambda before it is replaced; calling state.write from
    // inside would recurse. Any true value becomes Qt::Checked, so writing back a 1 that was read
    // ends up as 2.
    state.write = [writeState = state.write](KaProperty *property, const QVariant &val) {
        writeState(property, int(val.toBool() ? Qt::Checked : Qt::Unchecked));
    };
    return state;
}

template <>
VariantField valueField<KaEnumPropertyManager>()
{
    using Manager = KaEnumPropertyManager;
    // Called by std::invoke() with the manager as first argument, just like a member function
    // pointer. It pins the index down as an int and drops whatever setValue() may return.
    const auto select = [](Manager *manager, KaProperty *property, int index) {
        manager->setValue(property, index);
    };
    return field(&Manager::value, select, &Manager::valueChanged);
}

template <>
VariantField valueField<KaGroupPropertyManager>()
{
    // The defaults of VariantField: type id 0, reads that give an invalid value, and writes and
    // watches that do nothing.
    return {};
}

// The kinds of attribute. A row of the table lists those that its manager has.

struct Range
{
    template <class M>
    static Attributes of()
    {
        // Both fields listen to the same signal, and slots run in the order in which they were
        // connected. The order here therefore decides that "minimum" is reported first: raising
        // the maximum of 0 to 10 to 20 reports 0, then 20.
        return {{MinimumName, field<0>(&M::minimum, &M::setMinimum, &M::rangeChanged)},
                {MaximumName, field<1>(&M::maximum, &M::setMaximum, &M::rangeChanged)}};
    }
};

struct SingleStep
{
    template <class M>
    static Attributes of()
    {
        return {
            {QStringLiteral("singleStep"), field(&M::singleStep, &M::setSingleStep, &M::singleStepChanged)}};
    }
};

struct Decimals
{
    template <class M>
    static Attributes of()
    {
        return {{QStringLiteral("decimals"), field(&M::decimals, &M::setDecimals, &M::decimalsChanged)}};
    }
};

struct RegExp
{
    template <class M>
    static Attributes of()
    {
        return {{QStringLiteral("regExp"), field(&M::regExp, &M::setRegExp, &M::regExpChanged)}};
    }
};

struct Constraint
{
    template <class M>
    static Attributes of()
    {
        return {
            {QStringLiteral("constraint"), field(&M::constraint, &M::setConstraint, &M::constraintChanged)}};
    }
};

struct Entries
{
    template <class M>
    static Attributes of()
    {
        // Unlike the two ends of a range, names and icons have a signal each, so a change of one
        // does not report the other.
        return {{EnumNamesName, field(&M::enumNames, &M::setEnumNames, &M::enumNamesChanged)},
                {QStringLiteral("enumIcons"), field(&M::enumIcons, &M::setEnumIcons, &M::enumIconsChanged)}};
    }
};

struct FlagNames
{
    template <class M>
    static Attributes of()
    {
        return {{QStringLiteral("flagNames"), field(&M::flagNames, &M::setFlagNames, &M::flagNamesChanged)}};
    }
};

template <class Manager, class... AttributeKinds>
VariantType row(int id, const QStringList &partAttributes = {})
{
    // Fills VariantType by position, so the order must match that of its members. The fold starts
    // from an empty list, which is what a row without attribute kinds keeps, and appends the kinds
    // in the order given. A kind whose functions the manager lacks does not compile.
    return {id,
            &Manager::staticMetaObject,
            [](QObject *parent) -> KaAbstractPropertyManager * { return new Manager(parent); },
            valueField<Manager>(),
            (Attributes() + ... + AttributeKinds::template of<Manager>()),
            partAttributes};
}

// An id or a manager class may occur in one row only, because a lookup stops at the first match
// and would not reach a second.
QList<VariantType> createTable()
{
    // Registers the name under which the icon map is known.
    KaVariantPropertyManager::iconMapTypeId();

    // For compound values whose parts get new limits when the whole does. The longer list is for
    // those that have enum parts as well.
    const QStringList range = {MinimumName, MaximumName};
    const QStringList rangeAndNames = {MinimumName, MaximumName, EnumNamesName};
    return {
        row<KaIntPropertyManager, Range, SingleStep>(QMetaType::Int),
        row<KaDoublePropertyManager, Range, SingleStep, Decimals>(QMetaType::Double),
        row<KaBoolPropertyManager>(QMetaType::Bool),
        row<KaStringPropertyManager, RegExp>(QMetaType::QString),
        row<KaDatePropertyManager, Range>(QMetaType::QDate),
        row<KaTimePropertyManager>(QMetaType::QTime),
        row<KaDateTimePropertyManager>(QMetaType::QDateTime),
        row<KaKeySequencePropertyManager>(QMetaType::QKeySequence),
        row<KaCharPropertyManager>(QMetaType::QChar),
        row<KaLocalePropertyManager>(QMetaType::QLocale),
        row<KaPointPropertyManager>(QMetaType::QPoint),
        row<KaPointFPropertyManager, Decimals>(QMetaType::QPointF),
        row<KaSizePropertyManager, Range>(QMetaType::QSize, range),
        row<KaSizeFPropertyManager, Range, Decimals>(QMetaType::QSizeF, range),
        row<KaRectPropertyManager, Constraint>(QMetaType::QRect, range),
        row<KaRectFPropertyManager, Constraint, Decimals>(QMetaType::QRectF, range),
        row<KaColorPropertyManager>(QMetaType::QColor),
        row<KaEnumPropertyManager, Entries>(KaVariantPropertyManager::enumTypeId()),
        row<KaSizePolicyPropertyManager>(QMetaType::QSizePolicy, rangeAndNames),
        row<KaFontPropertyManager>(QMetaType::QFont, rangeAndNames),
        row<KaCursorPropertyManager>(QMetaType::QCursor),
        row<KaFlagPropertyManager, FlagNames>(KaVariantPropertyManager::flagTypeId()),
        row<KaGroupPropertyManager>(KaVariantPropertyManager::groupTypeId()),
    };
}

// Returns a pointer into the list, which must outlive it; a temporary list would leave it
// dangling. Null if nothing matches.
template <class T, class Key>
const T *findBy(const QList<T> &list, Key T::*field, const Key &key)
{
    for (const T &element : list) {
        if (element.*field == key)
            return &element;
    }
    return nullptr;
}

} // namespace

// createTable() must not come back here, directly or through a manager's constructor, as the
// static would still be in the middle of its initialisation.
const QList<VariantType> &VariantType::all()
{
    // Never freed, so that a manager may live until the process exits.
    static const auto *const table = new QList<VariantType>(createTable());
    return *table;
}

const VariantType *VariantType::withId(int id)
{
    return findBy(all(), &VariantType::id, id);
}

const VariantType *VariantType::of(const KaAbstractPropertyManager *manager)
{
    // Compares the addresses of meta-objects, so the class has to match exactly. A class derived
    // from a typed manager with a Q_OBJECT of its own is not found, and neither is the variant
    // manager. The manager must not be null.
    return findBy(all(), &VariantType::managerClass, manager->metaObject());
}

const VariantField *VariantType::attribute(const QString &name) const
{
    // The comparison is case-sensitive: "Minimum" is not found.
    const Attribute *found = findBy(attributes, &Attribute::name, name);
    return found ? &found->field : nullptr;
}

QStringList VariantType::attributeNames() const
{
    QStringList names;
    for (const Attribute &attribute : attributes)
        names.append(attribute.name);
    return names;
}
