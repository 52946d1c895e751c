/*
 * Declares the link between the typed managers of a KaProfilePropertyManager and the editors of a
 * property browser. The object holds no record of what is bound, so unbind() needs the same
 * browser and manager that bind() was given.
 */
#pragma once

#include <QObject>

class KaAbstractPropertyBrowser;
class KaCheckBoxFactory;
class KaEnumEditorFactory;
class KaLineEditFactory;
class KaMultiBtnEditFactory;
class KaProfilePropertyManager;
class KaScrollBarFactory;
class KaSliderFactory;
class KaSpinBoxFactory;
class KaTextEditFactory;
class KaTimeEditFactory;

/// The editor factories of one property widget, and which of them edits which kind of item.
class EditorFactories
{
public:
    /// The factories become children of @p parent.
    explicit EditorFactories(QObject *parent);

    void bind(KaAbstractPropertyBrowser *browser, const KaProfilePropertyManager *manager) const;
    void unbind(KaAbstractPropertyBrowser *browser, const KaProfilePropertyManager *manager) const;

private:
    Q_DISABLE_COPY_MOVE(EditorFactories)

    template <class Visitor>
    void forEachBinding(const KaProfilePropertyManager *manager, Visitor visit) const;

    // These pointers do not own the factories: the parent given to the constructor deletes them,
    // and this object must not bind anything after that.
    KaCheckBoxFactory *const m_checkBox;
    KaSpinBoxFactory *const m_spinBox;
    KaSliderFactory *const m_slider;
    KaScrollBarFactory *const m_scrollBar;
    KaLineEditFactory *const m_lineEdit;
    KaTextEditFactory *const m_textEdit;
    KaMultiBtnEditFactory *const m_multiButton;
    KaTimeEditFactory *const m_timeEdit;
    KaEnumEditorFactory *const m_list;
    KaEnumEditorFactory *const m_editableList;
};
