#pragma once

#include <memory>

class KaProfilePropertyManager;
class KaProperty;

/// Notices that a profile tree has been replaced, or has gone with its manager.
///
/// A host may load another profile from inside any signal, which deletes every property of the tree. Code
/// that holds a property across a call that can emit takes a watch first, and stops unless it is intact.
class TreeWatch
{
public:
    /// Watches the tree that @p manager holds now. Without a manager the watch stays intact.
    explicit TreeWatch(const KaProfilePropertyManager *manager);
    /// Watches the tree of @p property. For null, or a property of no profile tree, the watch stays intact.
    explicit TreeWatch(const KaProperty *property);

    bool intact() const { return !m_watching || !m_tree.expired(); }

    /// Runs the steps in order for as long as the tree is intact. Returns whether it still is.
    template <class... Steps>
    bool run(Steps &&...steps) const
    {
        return intact() && ((static_cast<void>(steps()), intact()) && ...);
    }

private:
    std::weak_ptr<const void> m_tree;
    bool m_watching;
};
