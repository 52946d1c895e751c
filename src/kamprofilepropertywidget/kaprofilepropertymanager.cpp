/*
 * Owns the typed managers that hold the properties below a root, and leads their changes into one
 * path. The constructor connects list signals through a mute check, then the checks for numbers
 * and times, then a relay to triggerSlotSubPropertyChanged(). The private part keeps the root's
 * template element, the profile URLs and the state of the current tree. Removing the root ends in
 * uninitializeProperty(), which takes down everything below it.
 */
#include "kaprofilepropertymanager_p.h"

#include "profiletree_p.h"
#include "scopedmute_p.h"

#include <kamprofile/profilekeys_p.h>
#include <kamprofile/tracelog_p.h>
#include <kapropertybrowser/managers/kaboolpropertymanager.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <kapropertybrowser/managers/kagrouppropertymanager.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/kamultibtnpropertymanager.h>
#include <kapropertybrowser/managers/karectpropertymanager.h>
#include <kapropertybrowser/managers/kasizepolicypropertymanager.h>
#include <kapropertybrowser/managers/kasizepropertymanager.h>
#include <kapropertybrowser/managers/kastringpropertymanager.h>
#include <kapropertybrowser/managers/katextpropertymanager.h>
#include <kapropertybrowser/managers/katimepropertymanager.h>
#include <kapropertybrowser/propertypointer_p.h>
#include <kapropertybrowser/removalbatch_p.h>

namespace {

/// Deletes the properties below @p root, each before its sub-properties. A property that goes takes the rows
/// of its whole sub-tree out of the browsers at once, and leaves its sub-properties without a parent that
/// would have to hear of their going one by one.
void deleteFromTheTop(const KaProperty *root)
{
    // Holds guarded pointers rather than plain ones, because deleting one property can set off the
    // deletion of others; an entry that has become null is skipped below, and deleting null does
    // nothing.
    QList<PropertyPointer> order;
    // A property that lies under more than one parent is listed once, which also keeps the walk
    // finite.
    QSet<const KaProperty *> seen;
    const auto append = [&](const KaProperty *parent) {
        for (const KaProperty *subProperty : parent->subProperties()) {
            if (!seen.contains(subProperty)) {
                seen.insert(subProperty);
                order.append(subProperty);
            }
        }
    };
    append(root);
    // Walks by index because append() lengthens the list during the loop. With A and B below the
    // root and A1 below A, the order becomes A, B, A1.
    for (qsizetype next = 0; next < order.size(); ++next) {
        if (const KaProperty *property = order.at(next))
            append(property);
    }
    for (const PropertyPointer &property : std::as_const(order))
        delete property.data();
}

} // namespace

void KaProfilePropertyManagerPrivate::trace(Failure failure)
{
    logFailure("kamprofilepropertywidget/kaprofilepropertymanager", int(failure));
}

KaProfilePropertyManagerPrivate::KaProfilePropertyManagerPrivate(KaProfilePropertyManager *manager)
    : q(manager)
    , boolManager(new KaBoolPropertyManager(manager))
    , intManager(new KaIntPropertyManager(manager))
    , sliderManager(new KaIntPropertyManager(manager))
    , stringManager(new KaStringPropertyManager(manager))
    , textManager(new KaTextPropertyManager(manager))
    , multiBtnManager(new KaMultiBtnPropertyManager(manager))
    , sizeManager(new KaSizePropertyManager(manager))
    , rectManager(new KaRectPropertyManager(manager))
    , sizePolicyManager(new KaSizePolicyPropertyManager(manager))
    , enumManager(new KaEnumPropertyManager(manager))
    , editableEnumManager(new KaEnumPropertyManager(manager))
    , groupManager(new KaGroupPropertyManager(manager))
    , timeManager(new KaTimePropertyManager(manager))
{
}

// The constructor's relay, the destructor and uninitializeProperty() all work from this list. A
// typed manager left out of it would not report its changes and would keep its properties when the
// root goes.
QList<KaAbstractPropertyManager *> KaProfilePropertyManagerPrivate::typedManagers() const
{
    return {boolManager,         intManager,   sliderManager, stringManager,     textManager,
            multiBtnManager,     sizeManager,  rectManager,   sizePolicyManager, enumManager,
            editableEnumManager, groupManager, timeManager};
}

bool KaProfilePropertyManagerPrivate::isMuted() const
{
    return ScopedMute::isMuted(q);
}

KaProfilePropertyManager::KaProfilePropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaProfilePropertyManagerPrivate>(this))
{
    // Wraps a private slot so that the mute is tested each time the signal arrives, not when the
    // connection is made.
    const auto unlessMuted = [this](auto slot) {
        return [this, slot](KaProperty *list, int index) {
            if (!d->isMuted())
                (d.get()->*slot)(list, index);
        };
    };
    using Private = KaProfilePropertyManagerPrivate;
    for (KaEnumPropertyManager *lists : {d->enumManager, d->editableEnumManager}) {
        connect(lists, &KaEnumPropertyManager::valueChanged, this, unlessMuted(&Private::slotEnumChanged));
        connect(lists, &KaEnumPropertyManager::valueAboutToBeChanged, this,
                unlessMuted(&Private::slotEnumAboutToBeChanged));
        connect(lists, &KaEnumPropertyManager::propertyValueActivated, this,
                unlessMuted(&Private::slotPropertyValueActivated));
    }

    // These come before the relay below, whose receivers read the valid flag.
    for (KaIntPropertyManager *numbers : {d->intManager, d->sliderManager}) {
        // The last argument is zero moved into the allowed range: 0 for -5 to 5, 5 for 5 to 20,
        // and -2 for -10 to -2.
        connect(numbers, &KaIntPropertyManager::propertyChanged, this, [this, numbers](KaProperty *number) {
            d->validateEdit(number, numbers->value(number),
                            qBound(numbers->minimum(number), 0, numbers->maximum(number)));
        });
    }
    // QTime() is an invalid time, unlike QTime(0, 0), which is midnight and a real value.
    connect(d->timeManager, &KaTimePropertyManager::propertyChanged, this,
            [this](KaProperty *time) { d->validateEdit(time, d->timeManager->value(time), QTime()); });

    // Qt calls the slots of a signal in the order of their connection, so this relay has to stay
    // behind the checks above.
    for (KaAbstractPropertyManager *manager : d->typedManagers()) {
        connect(manager, &KaAbstractPropertyManager::propertyChanged, this,
                &KaProfilePropertyManager::triggerSlotSubPropertyChanged);
    }
}

KaProfilePropertyManager::~KaProfilePropertyManager()
{
    // As children they would go only after the private part, on which their connections rely.
    const QList<KaAbstractPropertyManager *> managers = d->typedManagers();
    // This drops the lambdas too, since this object was given as their context. Signals sent while
    // the typed managers are being deleted then no longer reach an object that is itself on its
    // way out.
    for (KaAbstractPropertyManager *manager : managers)
        manager->disconnect(this);
    // A deleted child leaves its parent's list, so QObject's destructor does not delete these a
    // second time.
    qDeleteAll(managers);
}

KaBoolPropertyManager *KaProfilePropertyManager::boolPropertyManager() const
{
    return d->boolManager;
}

KaIntPropertyManager *KaProfilePropertyManager::intPropertyManager() const
{
    return d->intManager;
}

KaIntPropertyManager *KaProfilePropertyManager::sliderIntPropertyManager() const
{
    return d->sliderManager;
}

KaStringPropertyManager *KaProfilePropertyManager::stringPropertyManager() const
{
    return d->stringManager;
}

KaTextPropertyManager *KaProfilePropertyManager::textPropertyManager() const
{
    return d->textManager;
}

KaMultiBtnPropertyManager *KaProfilePropertyManager::MultiBtnPropertyManager() const
{
    return d->multiBtnManager;
}

KaSizePropertyManager *KaProfilePropertyManager::sizePropertyManager() const
{
    return d->sizeManager;
}

KaRectPropertyManager *KaProfilePropertyManager::rectPropertyManager() const
{
    return d->rectManager;
}

KaSizePolicyPropertyManager *KaProfilePropertyManager::sizePolicyPropertyManager() const
{
    return d->sizePolicyManager;
}

KaEnumPropertyManager *KaProfilePropertyManager::enumPropertyManager() const
{
    return d->enumManager;
}

KaEnumPropertyManager *KaProfilePropertyManager::editableEnumPropertyManager() const
{
    return d->editableEnumManager;
}

KaGroupPropertyManager *KaProfilePropertyManager::groupPropertyManager() const
{
    return d->groupManager;
}

KaTimePropertyManager *KaProfilePropertyManager::timePropertyManager() const
{
    return d->timeManager;
}

QDomElement KaProfilePropertyManager::value(const KaProperty *property) const
{
    return d->elements.value(property);
}

QString KaProfilePropertyManager::valueText(const KaProperty *property) const
{
    const QDomElement element = value(property);
    const QDomElement name = element.firstChildElement(Tag::Name);
    // A name child element wins even when its text is empty; the attribute counts only if there is
    // no such child. For a property that is not a root the element is null and the result empty.
    return name.isNull() ? element.attribute(Attr::Name) : name.text();
}

// For a chain of root, section and item, both item and section give the root, while the root
// itself gives null, as does a null argument.
KaProperty *KaProfilePropertyManager::rootProperty(const KaProperty *property)
{
    KaProperty *root = property ? ProfileTree::parentOf(property) : nullptr;
    while (root && ProfileTree::parentOf(root))
        root = ProfileTree::parentOf(root);
    return root;
}

// The list keeps the order and the set answers the duplicate test in addUrl(). They must be
// cleared together: a URL left in the set alone could not be added again.
void KaProfilePropertyManager::clearUrls()
{
    d->urls.clear();
    d->knownUrls.clear();
}

void KaProfilePropertyManager::addUrl(const QString &url)
{
    if (d->knownUrls.contains(url))
        return;
    d->knownUrls.insert(url);
    d->urls.append(url);
}

void KaProfilePropertyManager::initializeProperty(KaProperty *property)
{
    // The null element is a marker as well: setValue() accepts only properties that have an entry
    // here.
    d->elements.insert(property, QDomElement());
}

void KaProfilePropertyManager::uninitializeProperty(KaProperty *property)
{
    // Replaced before the first deletion, because builtFor has properties as its keys and must not
    // go on naming ones that are about to be deleted.
    d->treeState = std::make_shared<KaProfilePropertyManagerPrivate::TreeState>();
    // Else each top-level row would leave the browsers by itself, in time that grows with the rows still
    // shown.
    const RemovalBatch batch;
    deleteFromTheTop(property);
    // The items that a rebuild took out of the tree, which were kept to go with the root, and whatever a
    // receiver added meanwhile.
    for (const KaAbstractPropertyManager *manager : d->typedManagers())
        manager->clear();
    // Removed last, so that value() still gives the root's element to receivers that are called
    // during the deletions.
    d->elements.remove(property);
}
