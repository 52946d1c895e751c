#include "kaabstractpropertybrowser.h"

#include "factorybindings_p.h"
#include "kabrowseritem_p.h"
#include "kaproperty_p.h"
#include "removalbatch_p.h"

namespace {

/// The position of @p item in @p items, searched for from the end: lists grow and empty there, and are
/// also emptied from the front.
qsizetype positionOf(const BrowserItemRefs &items, const BrowserItemRef &item)
{
    return !items.isEmpty() && items.constFirst() == item ? 0 : items.lastIndexOf(item);
}

} // namespace

/// The view's callbacks can run foreign code, which may change the trees or delete the browser. So the
/// operations that call them are static, walk copies of the lists, and reach the browser only through an item
/// that is not Gone.
///
/// As a QObject it is the context of the managers' connections, which thus end before the child widgets do.
class KaAbstractPropertyBrowserPrivate : public QObject
{
public:
    using Item = KaBrowserItemPrivate;

    ~KaAbstractPropertyBrowserPrivate() override;

    BrowserItemRef itemUnder(const KaBrowserItem *parent, const KaProperty *property) const;
    /// The last of properties(), or null.
    KaProperty *lastShownProperty() const;

    static KaBrowserItem *createBrowserIndex(KaAbstractPropertyBrowser *browser, KaProperty *property,
                                             KaBrowserItem *parent, const BrowserItemRef &after);
    static void removeBrowserIndex(BrowserItemRef item);

    BrowserItemRefs m_topLevelItems;
    QHash<const KaProperty *, BrowserItemRefs> m_itemsByProperty;
    /// The browser follows a manager exactly while it is in here.
    QHash<const QObject *, QSet<const KaProperty *>> m_propertiesByManager;
    KaBrowserItem *m_currentItem = nullptr;
    FactoryBindings m_bindings;

private:
    /// @p position is where @p property is expected among the sub-properties of the parent's property.
    static void showSubProperty(const BrowserItemRef &parent, KaProperty *property, qsizetype position);

    BrowserItemRefs &childrenOf(KaBrowserItem *parent)
    {
        return parent ? parent->d->m_children : m_topLevelItems;
    }
    void link(const BrowserItemRef &item, const BrowserItemRef &after);
    void unlink(const BrowserItemRef &item);
    void follow(const KaAbstractPropertyManager *manager);

    void slotPropertyInserted(KaProperty *property, KaProperty *parent);
    void slotPropertyRemoved(KaProperty *property, KaProperty *parent);
    void slotPropertyDestroyed(KaProperty *property);
    void slotPropertyDataChanged(KaProperty *property);
    void slotManagerDestroyed(QObject *manager);
};

KaAbstractPropertyBrowserPrivate::~KaAbstractPropertyBrowserPrivate()
{
    for (const BrowserItemRefs &items : std::as_const(m_itemsByProperty)) {
        for (const BrowserItemRef &item : items) {
            item->d->m_state = Item::Gone;
            item->d->m_parent = nullptr;
        }
    }
}

/// The item of @p property under @p parent, unless it is on its way out.
BrowserItemRef KaAbstractPropertyBrowserPrivate::itemUnder(const KaBrowserItem *parent,
                                                           const KaProperty *property) const
{
    for (const BrowserItemRef &item : m_itemsByProperty.value(property)) {
        if (item->parent() == parent && item->d->m_state <= Item::Shown)
            return item;
    }
    return nullptr;
}

KaProperty *KaAbstractPropertyBrowserPrivate::lastShownProperty() const
{
    for (auto item = m_topLevelItems.crbegin(); item != m_topLevelItems.crend(); ++item) {
        if ((*item)->d->m_state == Item::Shown)
            return (*item)->property();
    }
    return nullptr;
}

KaBrowserItem *KaAbstractPropertyBrowserPrivate::createBrowserIndex(KaAbstractPropertyBrowser *browser,
                                                                    KaProperty *property,
                                                                    KaBrowserItem *parent,
                                                                    const BrowserItemRef &after)
{
    const auto item = std::make_shared<KaBrowserItem>(browser, property, parent);
    browser->d->link(item, after);
    browser->itemInserted(item.get(), after.get());
    if (item->d->m_state != Item::Entering)
        return nullptr;

    item->d->m_state = Item::Populating;
    const QList<KaProperty *> subProperties = property->subProperties();
    for (qsizetype position = 0; position < subProperties.size(); ++position)
        showSubProperty(item, subProperties.at(position), position);
    if (item->d->m_state != Item::Populating)
        return nullptr;

    item->d->m_state = Item::Shown;
    return item.get();
}

/// Goes by the tree as it is now: an earlier receiver of the insertion may have changed it.
void KaAbstractPropertyBrowserPrivate::showSubProperty(const BrowserItemRef &parent, KaProperty *property,
                                                       qsizetype position)
{
    if (!parent->d->isInView())
        return;
    const KaAbstractPropertyBrowserPrivate *d = parent->browser()->d.get();
    const KaPropertyPrivate *node = KaPropertyPrivate::get(parent->property());
    if (node->m_subProperties.value(position) != property)
        position = node->m_subProperties.lastIndexOf(property);
    if (position < 0 || node->m_leaving.contains(property) || KaPropertyPrivate::get(property)->isDying())
        return;
    if (d->itemUnder(parent.get(), property))
        return;

    BrowserItemRef after;
    while (!after && position > 0)
        after = d->itemUnder(parent.get(), node->m_subProperties.at(--position));
    createBrowserIndex(parent->browser(), property, parent.get(), after);
}

/// Called for an item that is being removed further up the stack, it finishes that removal.
void KaAbstractPropertyBrowserPrivate::removeBrowserIndex(BrowserItemRef item)
{
    Item::State &state = item->d->m_state;
    state = std::max(state, Item::Emptying);
    while (state == Item::Emptying && !item->d->m_children.isEmpty())
        removeBrowserIndex(item->d->m_children.constLast());

    KaAbstractPropertyBrowser *browser = item->browser();
    if (state == Item::Emptying) {
        state = Item::Leaving;
        browser->itemRemoved(item.get());
    }
    if (state == Item::Leaving) {
        state = Item::Gone;
        browser->d->unlink(item);
        if (browser->currentItem() == item.get())
            browser->setCurrentItem(nullptr);
    }
}

void KaAbstractPropertyBrowserPrivate::link(const BrowserItemRef &item, const BrowserItemRef &after)
{
    BrowserItemRefs &siblings = childrenOf(item->parent());
    siblings.insert(after ? siblings.lastIndexOf(after) + 1 : 0, item);
    m_itemsByProperty[item->property()].append(item);

    if (!m_propertiesByManager.contains(item->d->m_manager))
        follow(item->property()->propertyManager());
    m_propertiesByManager[item->d->m_manager].insert(item->property());
}

void KaAbstractPropertyBrowserPrivate::unlink(const BrowserItemRef &item)
{
    BrowserItemRefs &siblings = childrenOf(std::exchange(item->d->m_parent, nullptr));
    if (const qsizetype position = positionOf(siblings, item); position >= 0)
        siblings.removeAt(position);

    BrowserItemRefs &items = m_itemsByProperty[item->property()];
    items.removeOne(item);
    if (!items.isEmpty())
        return;
    m_itemsByProperty.remove(item->property());

    QSet<const KaProperty *> &properties = m_propertiesByManager[item->d->m_manager];
    properties.remove(item->property());
    if (!properties.isEmpty())
        return;
    m_propertiesByManager.remove(item->d->m_manager);
    item->d->m_manager->disconnect(this);
}

void KaAbstractPropertyBrowserPrivate::follow(const KaAbstractPropertyManager *manager)
{
    using Manager = KaAbstractPropertyManager;
    using Self = KaAbstractPropertyBrowserPrivate;
    connect(manager, &Manager::propertyInserted, this, &Self::slotPropertyInserted);
    connect(manager, &Manager::propertyRemoved, this, &Self::slotPropertyRemoved);
    connect(manager, &Manager::propertyDestroyed, this, &Self::slotPropertyDestroyed);
    connect(manager, &Manager::propertyChanged, this, &Self::slotPropertyDataChanged);
    connect(manager, &Manager::destroyed, this, &Self::slotManagerDestroyed);
}

void KaAbstractPropertyBrowserPrivate::slotPropertyInserted(KaProperty *property, KaProperty *parent)
{
    // A new sub-property comes last, as a rule.
    const qsizetype position = KaPropertyPrivate::get(parent)->m_subProperties.size() - 1;
    for (const BrowserItemRef &parentItem : m_itemsByProperty.value(parent))
        showSubProperty(parentItem, property, position);
}

void KaAbstractPropertyBrowserPrivate::slotPropertyRemoved(KaProperty *property, KaProperty *parent)
{
    for (const BrowserItemRef &item : m_itemsByProperty.value(property)) {
        if (item->parent() && item->parent()->property() == parent)
            removeBrowserIndex(item);
    }
}

void KaAbstractPropertyBrowserPrivate::slotPropertyDestroyed(KaProperty *property)
{
    for (const BrowserItemRef &item : m_itemsByProperty.value(property))
        removeBrowserIndex(item);
}

void KaAbstractPropertyBrowserPrivate::slotPropertyDataChanged(KaProperty *property)
{
    for (const BrowserItemRef &item : m_itemsByProperty.value(property)) {
        if (item->d->isInView())
            item->browser()->itemChanged(item.get());
    }
}

/// Something is left only when the manager was deleted in the middle of a property's destruction, which it
/// then could not report.
void KaAbstractPropertyBrowserPrivate::slotManagerDestroyed(QObject *manager)
{
    BrowserItemRefs orphans;
    for (const KaProperty *property : m_propertiesByManager.value(manager))
        orphans += m_itemsByProperty.value(property);
    for (const BrowserItemRef &item : std::as_const(orphans))
        removeBrowserIndex(item);
}

KaAbstractPropertyBrowser::KaAbstractPropertyBrowser(QWidget *parent)
    : QFrame(parent)
    , d(std::make_unique<KaAbstractPropertyBrowserPrivate>())
{
}

KaAbstractPropertyBrowser::~KaAbstractPropertyBrowser() = default;

QList<KaProperty *> KaAbstractPropertyBrowser::properties() const
{
    QList<KaProperty *> shown;
    for (const BrowserItemRef &item : std::as_const(d->m_topLevelItems)) {
        if (KaBrowserItemPrivate::get(item)->m_state == KaBrowserItemPrivate::Shown)
            shown.append(item->property());
    }
    return shown;
}

QList<KaBrowserItem *> KaAbstractPropertyBrowser::topLevelItems() const
{
    return KaBrowserItemPrivate::pointers(d->m_topLevelItems);
}

KaBrowserItem *KaAbstractPropertyBrowser::topLevelItem(KaProperty *property) const
{
    for (const BrowserItemRef &item : d->m_itemsByProperty.value(property)) {
        if (!item->parent())
            return item.get();
    }
    return nullptr;
}

QList<KaBrowserItem *> KaAbstractPropertyBrowser::items(KaProperty *property) const
{
    return KaBrowserItemPrivate::pointers(d->m_itemsByProperty.value(property));
}

void KaAbstractPropertyBrowser::clear()
{
    const RemovalBatch batch;
    const QPointer<KaAbstractPropertyBrowser> alive(this);
    const BrowserItemRefs items = d->m_topLevelItems;
    std::for_each(items.crbegin(), items.crend(), &KaAbstractPropertyBrowserPrivate::removeBrowserIndex);
    if (alive)
        resetEditorFocusProperty();
}

KaBrowserItem *KaAbstractPropertyBrowser::currentItem() const
{
    return d->m_currentItem;
}

void KaAbstractPropertyBrowser::setCurrentItem(KaBrowserItem *item)
{
    if (std::exchange(d->m_currentItem, item) != item)
        Q_EMIT currentItemChanged(item);
}

bool KaAbstractPropertyBrowser::addFactory(KaAbstractPropertyManager *manager,
                                           KaAbstractEditorFactoryBase *factory)
{
    return d->m_bindings.bind(manager, factory);
}

void KaAbstractPropertyBrowser::unsetFactoryForManager(KaAbstractPropertyManager *manager)
{
    d->m_bindings.unbind(manager);
}

QWidget *KaAbstractPropertyBrowser::createEditor(KaProperty *property, QWidget *parent)
{
    KaAbstractEditorFactoryBase *factory = d->m_bindings.factory(property->propertyManager());
    return factory ? factory->createEditor(property, parent) : nullptr;
}

KaBrowserItem *KaAbstractPropertyBrowser::addProperty(KaProperty *property, bool bMulti)
{
    resetEditorFocusProperty();
    return insertProperty(property, bMulti ? nullptr : d->lastShownProperty());
}

KaBrowserItem *KaAbstractPropertyBrowser::insertProperty(KaProperty *property, KaProperty *afterProperty)
{
    if (!property || KaPropertyPrivate::get(property)->isDying() || d->itemUnder(nullptr, property))
        return nullptr;
    return KaAbstractPropertyBrowserPrivate::createBrowserIndex(this, property, nullptr,
                                                                d->itemUnder(nullptr, afterProperty));
}

void KaAbstractPropertyBrowser::removeProperty(KaProperty *property)
{
    if (const BrowserItemRef item = d->itemUnder(nullptr, property))
        KaAbstractPropertyBrowserPrivate::removeBrowserIndex(item);
}
