#pragma once

#include "editorfactory_p.h"

/// For an editor that is given a whole value through its member function @p setter, and reports each edit
/// with the signal @p edited.
template <class Manager, class Editor, auto setter, auto edited>
class ValueEditorFactoryPrivate : public EditorFactoryPrivate<Manager, Editor>
{
    using Base = EditorFactoryPrivate<Manager, Editor>;

public:
    using Base::Base;
    using typename Base::Link;

    static void showValue(const Link &link) { std::invoke(setter, link.editor, link.value()); }

    void followValue(Manager *manager) { Base::followValue(manager, showValue); }

    Editor *setUp(const Link &link)
    {
        showValue(link);
        // The value is copied, because a receiver may give the editor another one.
        this->connect(link.editor, edited, this, [this, editor = link.editor](decltype(link.value()) value) {
            this->edit(editor, [&value](const Link &target) { target.write(value); });
        });
        return link.editor;
    }
};
