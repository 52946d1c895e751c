#pragma once

#include <kamprofile_export.h>

#include <QList>

#include <memory>

class KaAbstractPropertyBrowser;
class KaBrowserItemPrivate;
class KaProperty;

/// One place at which a browser shows a property. A property with several parents has several items.
///
/// Only the browser creates and deletes items.
class KAMPROFILE_EXPORT KaBrowserItem
{
public:
    KaBrowserItem(KaAbstractPropertyBrowser *browser, KaProperty *property, KaBrowserItem *parent);
    ~KaBrowserItem();

    KaAbstractPropertyBrowser *browser() const;
    KaProperty *property() const;
    /// Null for a top-level item.
    KaBrowserItem *parent() const;
    /// The items of the sub-properties, in display order.
    QList<KaBrowserItem *> children() const;

private:
    Q_DISABLE_COPY_MOVE(KaBrowserItem)
    friend class KaAbstractPropertyBrowserPrivate;
    friend class KaBrowserItemPrivate;
    const std::unique_ptr<KaBrowserItemPrivate> d;
};
