#pragma once

#include "kaabstracteditorfactory.h"
#include "kabrowseritem.h"

#include <QFrame>

class KaAbstractPropertyBrowserPrivate;

/// The base of the widgets that show and edit property trees.
///
/// It draws nothing. It keeps one KaBrowserItem for every place at which a property is shown, follows the
/// trees as they change, and tells the subclass what to show. It owns no property, manager or factory, and
/// any of them may be destroyed before or after it.
class KAMPROFILE_EXPORT KaAbstractPropertyBrowser : public QFrame
{
    Q_OBJECT
public:
    explicit KaAbstractPropertyBrowser(QWidget *parent = nullptr);
    /// Deletes the items without calling itemRemoved(), and gives up the browser's factory bindings.
    ~KaAbstractPropertyBrowser() override;

    /// The top-level properties, in display order.
    QList<KaProperty *> properties() const;
    QList<KaBrowserItem *> topLevelItems() const;
    /// Null when @p property is not shown at the top level.
    KaBrowserItem *topLevelItem(KaProperty *property) const;
    /// Every item of @p property, oldest first.
    QList<KaBrowserItem *> items(KaProperty *property) const;

    /// Removes the top-level properties, the last first, then resets the editor focus property.
    void clear();

    /// Becomes null when its item is removed.
    KaBrowserItem *currentItem() const;
    void setCurrentItem(KaBrowserItem *item);

    /// Has @p factory make this browser's editors for the properties of @p manager, in place of any other.
    template <class Manager>
    void setFactoryForManager(Manager *manager, KaAbstractEditorFactory<Manager> *factory)
    {
        if (addFactory(manager, factory))
            factory->addPropertyManager(manager);
    }
    /// Records the binding only. True when no browser bound this pair before, so that @p factory has yet to
    /// be told to serve @p manager.
    bool addFactory(KaAbstractPropertyManager *manager, KaAbstractEditorFactoryBase *factory);
    /// Removes this browser's binding. The factory stops serving @p manager with the last such binding.
    void unsetFactoryForManager(KaAbstractPropertyManager *manager);

    /// The property whose editor was last opened or last took the focus, or null. With @p closeEditor, a
    /// browser that opens its editors on demand closes that editor first.
    virtual KaProperty *getEditorFocusProperty(bool closeEditor) = 0;
    virtual void resetEditorFocusProperty() = 0;

    /// A new editor from the factory that this browser binds to the manager of @p property; null without one.
    virtual QWidget *createEditor(KaProperty *property, QWidget *parent);

public Q_SLOTS:
    /// Resets the editor focus property, then inserts @p property last, or first with @p bMulti.
    KaBrowserItem *addProperty(KaProperty *property, bool bMulti = false);
    /// Shows @p property at the top level behind @p afterProperty, or first when that is not a top-level
    /// property. Returns its item; null when @p property is null or at the top level already.
    KaBrowserItem *insertProperty(KaProperty *property, KaProperty *afterProperty);
    /// Takes @p property off the top level, without deleting it.
    void removeProperty(KaProperty *property);

Q_SIGNALS:
    void currentItemChanged(KaBrowserItem *item);

protected:
    /// Show @p item behind its sibling @p afterItem, or first when that is null. Its children come next.
    virtual void itemInserted(KaBrowserItem *item, KaBrowserItem *afterItem) = 0;
    /// Stop showing @p item. Its children are gone already, the last first.
    ///
    /// If a subclass lets foreign code run from one of these three calls (a signal, an editor that commits),
    /// that code may change the trees, and further calls then nest.
    /// @p item stays allocated until the call returns.
    virtual void itemRemoved(KaBrowserItem *item) = 0;
    /// Show the property of @p item anew. Never called during the item's own itemInserted() or itemRemoved().
    virtual void itemChanged(KaBrowserItem *item) = 0;

private:
    friend class KaAbstractPropertyBrowserPrivate;
    const std::unique_ptr<KaAbstractPropertyBrowserPrivate> d;
};
