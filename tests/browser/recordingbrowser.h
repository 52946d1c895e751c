#pragma once

#include <kapropertybrowser/kaabstractpropertybrowser.h>

#include <functional>

/// A browser that draws nothing and notes what it is told: "+b after a", "-b", "~b", "reset".
class RecordingBrowser : public KaAbstractPropertyBrowser
{
public:
    QStringList take() { return std::exchange(m_calls, {}); }

    /// The items as "a(b c) d".
    QString shownTree() const
    {
        return outline(
            topLevelItems(), [](KaBrowserItem *item) { return item->property(); }, &KaBrowserItem::children);
    }

    /// What shownTree() should be, going by the properties.
    QString propertyTree() const
    {
        return outline(
            properties(), [](KaProperty *property) { return property; }, &KaProperty::subProperties);
    }

    /// Whether the items that were reported and not withdrawn are exactly those that the browser has.
    bool viewIsComplete() const
    {
        QList<KaBrowserItem *> all = topLevelItems();
        for (qsizetype i = 0; i < all.size(); ++i)
            all += all.at(i)->children();
        return m_rows == QSet(all.cbegin(), all.cend());
    }

    KaProperty *getEditorFocusProperty(bool) override { return nullptr; }
    void resetEditorFocusProperty() override { m_calls.append("reset"); }

    /// Runs at the end of each item callback.
    std::function<void()> onCall;

protected:
    void itemInserted(KaBrowserItem *item, KaBrowserItem *afterItem) override
    {
        if (m_rows.contains(item) || (item->parent() && !m_rows.contains(item->parent())))
            qFatal("An item was reported twice, or before its parent");
        m_rows.insert(item);
        note('+' + name(item) + (afterItem ? " after " + name(afterItem) : QString()));
    }

    void itemRemoved(KaBrowserItem *item) override
    {
        if (!m_rows.remove(item) || !item->children().isEmpty())
            qFatal("An item was withdrawn twice, or before its children");
        note('-' + name(item));
    }

    void itemChanged(KaBrowserItem *item) override
    {
        if (!m_rows.contains(item))
            qFatal("A change was reported for an item that is not shown");
        note('~' + name(item));
    }

private:
    static QString name(const KaBrowserItem *item) { return item->property()->propertyName(); }

    template <class Node, class PropertyOf>
    static QString outline(const QList<Node *> &nodes, PropertyOf propertyOf,
                           QList<Node *> (Node::*children)() const)
    {
        QStringList texts;
        for (Node *node : nodes) {
            const QString below = outline((node->*children)(), propertyOf, children);
            texts.append(propertyOf(node)->propertyName()
                         + (below.isEmpty() ? QString() : '(' + below + ')'));
        }
        return texts.join(' ');
    }

    void note(const QString &call)
    {
        m_calls.append(call);
        // A copy, since it may delete this browser.
        if (const std::function<void()> action = onCall)
            action();
    }

    QStringList m_calls;
    QSet<KaBrowserItem *> m_rows;
};
