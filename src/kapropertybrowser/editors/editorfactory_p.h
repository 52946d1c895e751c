#pragma once

#include "editorbook_p.h"

#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/kaproperty.h>

#include <QWidget>

/// An editor, with the property that it edits and that property's manager. None of them is null.
template <class Manager, class Editor>
struct EditorLink
{
    Editor *editor;
    Manager *manager;
    KaProperty *property;

    auto value() const { return manager->value(property); }

    /// Runs the manager's receivers, which may delete the property.
    template <class Value>
    void write(const Value &value) const
    {
        manager->setValue(property, value);
    }
};

/// The private side of a factory: keeps its editors and the managers in step, in both directions.
///
/// A factory says only what is its own, as functions of a Link. They read the manager or the editor, not a
/// signal's arguments, so one function serves to set up a new editor and to update an open one.
template <class Manager, class Editor>
class EditorFactoryPrivate : public EditorBook
{
public:
    using Link = EditorLink<Manager, Editor>;

    explicit EditorFactoryPrivate(const KaAbstractEditorFactory<Manager> *factory)
        : m_factory(factory)
    {
    }

    /// Makes an editor from its constructor's @p arguments and enters it in the book.
    template <class... Arguments>
    Link createEditor(Manager *manager, KaProperty *property, Arguments... arguments)
    {
        auto *editor = new Editor(arguments...);
        initializeEditor(property, editor);
        return {editor, manager, property};
    }

    /// Whenever @p manager emits @p signal for a property, calls @p update for each of its editors, with that
    /// editor's signals blocked.
    template <class Signal, class Update>
    void follow(Manager *manager, Signal signal, Update update)
    {
        connect(manager, signal, &m_follower, [this, manager, update](KaProperty *property) {
            for (QWidget *editor : editorsOf(property)) {
                const QSignalBlocker blocker(editor);
                update(Link{static_cast<Editor *>(editor), manager, property});
            }
        });
    }

    /// Follows valueChanged() with @p show, and makes the property valid if it has an editor.
    template <class Show>
    void followValue(Manager *manager, Show show)
    {
        followValue(manager, show, [](const Link &) { return false; });
    }

    /// The same, but passes over an editor for which @p isShown holds.
    template <class Show, class IsShown>
    void followValue(Manager *manager, Show show, IsShown isShown)
    {
        follow(manager, &Manager::valueChanged, [show, isShown](const Link &link) {
            if (isShown(link))
                return;
            show(link);
            link.property->setValid(true);
        });
    }

    /// Undoes every follow() and followValue() of @p manager.
    void unfollow(Manager *manager) { manager->disconnect(&m_follower); }

    /// Calls @p write whenever @p editor emits @p signal, as long as the factory serves its property.
    template <class Signal, class Write>
    void onEdit(Editor *editor, Signal signal, Write write)
    {
        onEdit(editor, editor, signal, write);
    }

    /// The same for a signal of @p part, a child of the editor.
    template <class Part, class Signal, class Write>
    void onEdit(Editor *editor, Part *part, Signal signal, Write write)
    {
        connect(part, signal, this, [this, editor, write] { edit(editor, write); });
    }

    /// Calls @p write now, for a signal whose arguments the factory needs.
    template <class Write>
    void edit(Editor *editor, const Write &write)
    {
        KaProperty *property = propertyOf(editor);
        if (Manager *manager = m_factory->propertyManager(property))
            runEdit(editor, [&] { write(Link{editor, manager, property}); });
    }

private:
    const KaAbstractEditorFactory<Manager> *const m_factory;
    // The receiver of what unfollow() disconnects. The book itself must still hear of deleted properties.
    QObject m_follower;
};
