/*
 * Gives read access to one node of a browser's item tree, whose links sit in KaBrowserItemPrivate;
 * children() copies them out as plain pointers, which do not keep the items allocated.
 */
#include "kabrowseritem.h"

#include "kaabstractpropertymanager.h"
#include "kabrowseritem_p.h"

QList<KaBrowserItem *> KaBrowserItemPrivate::pointers(const BrowserItemRefs &items)
{
    QList<KaBrowserItem *> result;
    result.reserve(items.size());
    for (const BrowserItemRef &item : items)
        result.append(item.get());
    return result;
}

// The property must not be null, as its manager is read here, once.
KaBrowserItem::KaBrowserItem(KaAbstractPropertyBrowser *browser, KaProperty *property, KaBrowserItem *parent)
    : d(new KaBrowserItemPrivate{browser, property, parent, property->propertyManager()})
{
}

// Defined where KaBrowserItemPrivate is complete, because std::unique_ptr has to delete it.
KaBrowserItem::~KaBrowserItem() = default;

KaAbstractPropertyBrowser *KaBrowserItem::browser() const
{
    return d->m_browser;
}

KaProperty *KaBrowserItem::property() const
{
    return d->m_property;
}

KaBrowserItem *KaBrowserItem::parent() const
{
    return d->m_parent;
}

QList<KaBrowserItem *> KaBrowserItem::children() const
{
    return KaBrowserItemPrivate::pointers(d->m_children);
}
