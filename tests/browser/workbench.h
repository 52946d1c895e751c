/*
 * Puts a property browser into a shown window and wires it to ready-made managers and factories,
 * so that a test can edit through real widgets. The constructor binds the factories before a
 * property is added; a test then calls add() or addEnum(), fetches the widget with editor() and
 * ends an edit with leave(). Managers, factories and widgets are separate groups of objects whose
 * lifetimes follow from the order of the members.
 */
#pragma once

#include <kapropertybrowser/browsers/kagroupboxpropertybrowser.h>
#include <kapropertybrowser/browsers/katreepropertybrowser.h>
#include <kapropertybrowser/editors/kacheckboxfactory.h>
#include <kapropertybrowser/editors/kaenumeditorfactory.h>
#include <kapropertybrowser/editors/kalineeditfactory.h>
#include <kapropertybrowser/editors/kamultibtneditfactory.h>
#include <kapropertybrowser/editors/kascrollbarfactory.h>
#include <kapropertybrowser/editors/kasliderfactory.h>
#include <kapropertybrowser/editors/kaspinboxfactory.h>
#include <kapropertybrowser/editors/katexteditfactory.h>
#include <kapropertybrowser/editors/katimeeditfactory.h>
#include <kapropertybrowser/kaproperty.h>
#include <kapropertybrowser/managers/kagrouppropertymanager.h>
#include <kapropertybrowser/managers/karectpropertymanager.h>
#include <kapropertybrowser/managers/kasizepolicypropertymanager.h>
#include <kapropertybrowser/managers/kasizepropertymanager.h>
#include <support/editing.h>
#include <support/testsupport.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

/// A browser in an active window, with a manager of every type bound to its factory.
///
/// The managers and the factories are the children of two owners, so that a test can delete either lot.
class Workbench
{
public:
    enum Kind { Grid, Tree };

    /// Gives a test, or all of them, the column "kind" with a row for each browser.
    static void addKinds()
    {
        // The column holds a plain int, which a test can fetch and pass to the constructor as it
        // is.
        QTest::addColumn<int>("kind");
        QTest::newRow("grid") << int(Grid);
        QTest::newRow("tree") << int(Tree);
    }

    // Any kind but Tree gives the group box browser. The cast gives both branches of the
    // conditional a common type.
    explicit Workbench(int kind)
        : browser(kind == Tree ? static_cast<KaAbstractPropertyBrowser *>(new KaTreePropertyBrowser)
                               : new KaGroupBoxPropertyBrowser)
    {
        // Sets this factory apart from enumFactory: typedEnums get editors that accept typed text,
        // enums do not.
        typedEnumFactory->setEditable(true);
        bind(browser);

        auto *layout = new QVBoxLayout(&window);
        // The layout makes the window the parent of both widgets, and the window deletes them; the
        // class never does.
        layout->addWidget(browser);
        layout->addWidget(elsewhere);
        window.resize(400, 500);
        TestSupport::showActive(&window);
    }

    // Takes its target as a parameter so that a further browser can share the same managers and
    // factories.
    void bind(KaAbstractPropertyBrowser *target) const
    {
        target->setFactoryForManager(ints, spinBoxFactory);
        target->setFactoryForManager(sliderInts, sliderFactory);
        target->setFactoryForManager(scrollBarInts, scrollBarFactory);
        target->setFactoryForManager(strings, lineEditFactory);
        target->setFactoryForManager(texts, textEditFactory);
        target->setFactoryForManager(times, timeEditFactory);
        target->setFactoryForManager(bools, checkBoxFactory);
        target->setFactoryForManager(enums, enumFactory);
        target->setFactoryForManager(typedEnums, typedEnumFactory);
        target->setFactoryForManager(covers, coverFactory);
        // The parts of a size, a rectangle or a size policy belong to inner managers, which need
        // factories of their own; binding just the outer manager would leave the parts without
        // editors. The numbers of a policy get sliders, those of the other two spin boxes.
        target->setFactoryForManager(sizes->subIntPropertyManager(), spinBoxFactory);
        target->setFactoryForManager(rects->subIntPropertyManager(), spinBoxFactory);
        target->setFactoryForManager(policies->subIntPropertyManager(), sliderFactory);
        target->setFactoryForManager(policies->subEnumPropertyManager(), enumFactory);
    }

    /// A new property of @p manager, shown at the end of the browser.
    KaProperty *add(KaAbstractPropertyManager *manager, const QString &name = "name") const
    {
        KaProperty *property = manager->addProperty(name);
        browser->addProperty(property);
        return property;
    }

    KaProperty *addEnum(KaEnumPropertyManager *manager, const QStringList &names,
                        const QString &name = "name") const
    {
        KaProperty *property = manager->addProperty(name);
        // The names are set before the browser sees the property, so the list is filled from the
        // start.
        manager->setEnumNames(property, names);
        browser->addProperty(property);
        return property;
    }

    // Name the widget's class where a test needs more of it than QWidget offers.
    template <class Editor = QWidget>
    Editor *editor(KaProperty *property) const
    {
        return TestSupport::editorOf<Editor>(browser, property);
    }

    /// Moves the focus out of the browser.
    void leave() const { elsewhere->setFocus(); }

    // Members are destroyed in reverse order: the window with its browser goes first, then the
    // factories, the managers last. The owner also has to precede the pointers below, whose
    // initialisers call get(). After a reset() those pointers dangle and must not be used.
    std::unique_ptr<QObject> managers = std::make_unique<QObject>();
    KaGroupPropertyManager *const groups = new KaGroupPropertyManager(managers.get());
    KaIntPropertyManager *const ints = new KaIntPropertyManager(managers.get());
    KaIntPropertyManager *const sliderInts = new KaIntPropertyManager(managers.get());
    KaIntPropertyManager *const scrollBarInts = new KaIntPropertyManager(managers.get());
    KaStringPropertyManager *const strings = new KaStringPropertyManager(managers.get());
    KaTextPropertyManager *const texts = new KaTextPropertyManager(managers.get());
    KaTimePropertyManager *const times = new KaTimePropertyManager(managers.get());
    KaBoolPropertyManager *const bools = new KaBoolPropertyManager(managers.get());
    KaEnumPropertyManager *const enums = new KaEnumPropertyManager(managers.get());
    KaEnumPropertyManager *const typedEnums = new KaEnumPropertyManager(managers.get());
    KaMultiBtnPropertyManager *const covers = new KaMultiBtnPropertyManager(managers.get());
    KaSizePropertyManager *const sizes = new KaSizePropertyManager(managers.get());
    KaRectPropertyManager *const rects = new KaRectPropertyManager(managers.get());
    KaSizePolicyPropertyManager *const policies = new KaSizePolicyPropertyManager(managers.get());

    // Separate from the managers, so resetting it takes away the factories while the properties
    // and their values live on.
    std::unique_ptr<QObject> factories = std::make_unique<QObject>();
    KaSpinBoxFactory *const spinBoxFactory = new KaSpinBoxFactory(factories.get());
    KaSliderFactory *const sliderFactory = new KaSliderFactory(factories.get());
    KaScrollBarFactory *const scrollBarFactory = new KaScrollBarFactory(factories.get());
    KaLineEditFactory *const lineEditFactory = new KaLineEditFactory(factories.get());
    KaTextEditFactory *const textEditFactory = new KaTextEditFactory(factories.get());
    KaTimeEditFactory *const timeEditFactory = new KaTimeEditFactory(factories.get());
    KaCheckBoxFactory *const checkBoxFactory = new KaCheckBoxFactory(factories.get());
    KaEnumEditorFactory *const enumFactory = new KaEnumEditorFactory(factories.get());
    KaEnumEditorFactory *const typedEnumFactory = new KaEnumEditorFactory(factories.get());
    KaMultiBtnEditFactory *const coverFactory = new KaMultiBtnEditFactory(factories.get());

    QWidget window;
    // Set in the constructor's initialiser list, after the managers and factories above already
    // exist, which is what lets the constructor bind it at once.
    KaAbstractPropertyBrowser *const browser;
    QLineEdit *const elsewhere = new QLineEdit;
};
