#pragma once

#include <kapropertybrowser/browsers/kabuttonpropertybrowser.h>
#include <kapropertybrowser/variant/kavarianteditorfactory.h>
#include <support/editing.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QVBoxLayout>

class ButtonBrowser : public KaButtonPropertyBrowser
{
public:
    KaProperty *getEditorFocusProperty(bool) override { return nullptr; }
    void resetEditorFocusProperty() override {}
};

/// A browser in an active window, bound to a variant manager and a variant factory.
class VariantBench
{
public:
    explicit VariantBench(KaAbstractPropertyBrowser *shown = new ButtonBrowser)
        : browser(shown)
    {
        browser->setFactoryForManager(&manager, &factory);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(browser);
        layout->addWidget(elsewhere);
        window.resize(400, 600);
        TestSupport::showActive(&window);
    }

    /// A new property, shown at the end of the browser.
    KaVariantProperty *add(int type, const QString &name = "p")
    {
        KaVariantProperty *property = manager.addProperty(type, name);
        browser->addProperty(property);
        return property;
    }

    template <class Editor = QWidget>
    Editor *editor(KaProperty *property) const
    {
        // A widget that was added to a layout is shown through the event loop.
        QCoreApplication::processEvents();
        return TestSupport::editorOf<Editor>(browser, property);
    }

    KaVariantPropertyManager manager;
    KaVariantEditorFactory factory;
    QWidget window;
    KaAbstractPropertyBrowser *const browser;
    QLineEdit *const elsewhere = new QLineEdit;
};
