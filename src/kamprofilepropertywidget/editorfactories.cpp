/*
 * Connects the typed managers of a profile tree with the editors that a property browser opens for
 * them. One table, forEachBinding(), lists the pairs; bind() and unbind() walk it with different
 * visitors, so whatever is bound is also released. A new typed manager needs its line in that
 * table to become editable.
 */
#include "editorfactories_p.h"

#include "kaprofilepropertymanager.h"

#include <kapropertybrowser/editors/kacheckboxfactory.h>
#include <kapropertybrowser/editors/kaenumeditorfactory.h>
#include <kapropertybrowser/editors/kalineeditfactory.h>
#include <kapropertybrowser/editors/kamultibtneditfactory.h>
#include <kapropertybrowser/editors/kascrollbarfactory.h>
#include <kapropertybrowser/editors/kasliderfactory.h>
#include <kapropertybrowser/editors/kaspinboxfactory.h>
#include <kapropertybrowser/editors/katexteditfactory.h>
#include <kapropertybrowser/editors/katimeeditfactory.h>
#include <kapropertybrowser/kaabstractpropertybrowser.h>
#include <kapropertybrowser/managers/karectpropertymanager.h>
#include <kapropertybrowser/managers/kasizepolicypropertymanager.h>
#include <kapropertybrowser/managers/kasizepropertymanager.h>

EditorFactories::EditorFactories(QObject *parent)
    : m_checkBox(new KaCheckBoxFactory(parent))
    , m_spinBox(new KaSpinBoxFactory(parent))
    , m_slider(new KaSliderFactory(parent))
    , m_scrollBar(new KaScrollBarFactory(parent))
    , m_lineEdit(new KaLineEditFactory(parent))
    , m_textEdit(new KaTextEditFactory(parent))
    , m_multiButton(new KaMultiBtnEditFactory(parent))
    , m_timeEdit(new KaTimeEditFactory(parent))
    , m_list(new KaEnumEditorFactory(parent))
    , m_editableList(new KaEnumEditorFactory(parent))
{
    // The setting belongs to the factory, not to a single list. Lists that accept typed text
    // therefore need a factory of their own beside m_list.
    m_editableList->setEditable(true);
}

// The visitor gets every pair with its concrete types, which is why it is a template parameter and
// the callers pass generic lambdas. The definition stands in this source file, so only code here
// can instantiate it.
template <class Visitor>
void EditorFactories::forEachBinding(const KaProfilePropertyManager *manager, Visitor visit) const
{
    visit(manager->boolPropertyManager(), m_checkBox);
    visit(manager->intPropertyManager(), m_scrollBar);
    visit(manager->sliderIntPropertyManager(), m_slider);
    visit(manager->stringPropertyManager(), m_lineEdit);
    visit(manager->textPropertyManager(), m_textEdit);
    visit(manager->MultiBtnPropertyManager(), m_multiButton);
    visit(manager->timePropertyManager(), m_timeEdit);
    visit(manager->enumPropertyManager(), m_list);
    visit(manager->editableEnumPropertyManager(), m_editableList);
    // Sizes, size policies and rectangles are edited through the numbers and lists below them, so
    // the sub-managers are bound here and not the composite ones. They share factories with other
    // managers.
    visit(manager->sizePropertyManager()->subIntPropertyManager(), m_spinBox);
    visit(manager->sizePolicyPropertyManager()->subIntPropertyManager(), m_slider);
    visit(manager->sizePolicyPropertyManager()->subEnumPropertyManager(), m_list);
    visit(manager->rectPropertyManager()->subIntPropertyManager(), m_spinBox);
}

void EditorFactories::bind(KaAbstractPropertyBrowser *browser, const KaProfilePropertyManager *manager) const
{
    forEachBinding(manager,
                   [browser](auto *typed, auto *factory) { browser->setFactoryForManager(typed, factory); });
}

void EditorFactories::unbind(KaAbstractPropertyBrowser *browser,
                             const KaProfilePropertyManager *manager) const
{
    // The browser releases by manager alone, so the factory of each pair is not used.
    forEachBinding(manager, [browser](auto *typed, auto *) { browser->unsetFactoryForManager(typed); });
}
