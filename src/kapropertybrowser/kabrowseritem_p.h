#pragma once

#include "kabrowseritem.h"

class QObject;

/// Shared, so that an operation keeps the item allocated while the code it calls removes it from the browser.
using BrowserItemRef = std::shared_ptr<KaBrowserItem>;
using BrowserItemRefs = QList<BrowserItemRef>;

class KaBrowserItemPrivate
{
public:
    /// In the order in which an item passes through them.
    enum State {
        Entering,   ///< itemInserted() is running
        Populating, ///< its children are being created
        Shown,
        Emptying, ///< its children are being removed
        Leaving,  ///< itemRemoved() is running
        Gone,     ///< the property, and even the browser, may have been deleted
    };

    static KaBrowserItemPrivate *get(const BrowserItemRef &item) { return item->d.get(); }
    static QList<KaBrowserItem *> pointers(const BrowserItemRefs &items);

    /// Whether the view has the item and is going to keep it.
    bool isInView() const { return m_state == Populating || m_state == Shown; }

    KaAbstractPropertyBrowser *const m_browser;
    KaProperty *const m_property;
    KaBrowserItem *m_parent;
    /// Only a key: the property forgets a manager that dies before it.
    const QObject *const m_manager;
    BrowserItemRefs m_children = {};
    State m_state = Entering;
};
