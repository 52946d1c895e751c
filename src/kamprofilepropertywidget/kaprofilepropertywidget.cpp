/*
 * Sets up and takes down a panel that shows a property tree in one of two browsers, a tree or a
 * grid of group boxes, chosen once at construction. The panel starts with a manager of its own,
 * and setRootProperty() can replace it with the manager of the property it is given. The browser,
 * the editor factories, the manager and the root have to agree, so a change of manager goes
 * through releaseManager() before the new one is bound. Whether the manager is deleted then
 * depends on its QObject parent.
 */
#include "kaprofilepropertywidget_p.h"

#include <kamprofile/tracelog_p.h>
#include <kapropertybrowser/browsers/kagroupboxpropertybrowser.h>
#include <kapropertybrowser/browsers/katreepropertybrowser.h>
#include <kapropertybrowser/kaproperty.h>

#include <QToolButton>

void KaProfilePropertyWidgetPrivate::trace(Failure failure)
{
    logFailure("kamprofilepropertywidget/kaprofilepropertywidget", int(failure));
}

KaProfilePropertyWidgetPrivate::KaProfilePropertyWidgetPrivate(KaProfilePropertyWidget *widget, bool treeMode,
                                                               bool moreButtonLayout,
                                                               bool advVideoOptionsEntry)
    : q(widget)
    , treeMode(treeMode)
    , moreButtonLayout(moreButtonLayout)
    , advVideoOptionsEntry(advVideoOptionsEntry)
    , factories(widget)
{
}

// Creates exactly one of the two browsers, and browser() relies on the other pointer staying null.
void KaProfilePropertyWidgetPrivate::_initPropertyBrowsers()
{
    if (treeMode) {
        treeBrowser = new KaTreePropertyBrowser(q);
        treeBrowser->setObjectName(QStringLiteral("advPropertyBrowser"));
        treeBrowser->setHeaderVisible(false);
        treeBrowser->setResizeMode(KaTreePropertyBrowser::Interactive);
        QObject::connect(treeBrowser, &KaTreePropertyBrowser::currentItemChanged, q,
                         &KaProfilePropertyWidget::slotTreePropertyBrowserCurrentItemChanged);
    } else {
        gridBrowser = new KaGroupBoxPropertyBrowser(q, 2, -1, -1);
        gridBrowser->setObjectName(QStringLiteral("propertyBrowser"));
    }
    browser()->setFrameStyle(QFrame::StyledPanel);
}

void KaProfilePropertyWidgetPrivate::_initPropertyManagers()
{
    // Null only when the widget is being constructed. setRootProperty() assigns a manager before
    // it calls this, so that one is bound to the browser without being created or connected here.
    if (!manager)
        createManager();
    factories.bind(browser(), manager);
}

/// Only a manager's creator listens to it, so the host hears of an edit once however many widgets show it.
void KaProfilePropertyWidgetPrivate::createManager()
{
    using Manager = KaProfilePropertyManager;
    using Widget = KaProfilePropertyWidget;

    // The parent given here is also the mark of ownership that releaseManager() checks.
    manager = new Manager(q);
    const auto forward = [this](auto signal, auto receiver) {
        QObject::connect(manager, signal, q, receiver);
    };
    forward(&Manager::groupChanged, &Widget::slotGroupValueChanged);
    forward(&Manager::propertyChanged, &Widget::propertyChanged);
    forward(&Manager::asyncShowBitCalcDialog, &Widget::asyncShowBitCalcDialog);
    forward(&Manager::asyncEnableAudioVbrQuality, &Widget::slotAsyncEnableAudioVbrQuality);
    forward(&Manager::asyncEnableVideoVbrQuality, &Widget::slotAsyncEnableVideoVbrQuality);
    forward(&Manager::asyncShowSplitDialog, &Widget::asyncShowSplitDialog);
    forward(&Manager::asyncVerifyPropertyValue, &Widget::asyncVerifyPropertyValue);
    forward(&Manager::asyncLinkedPropertyValue, &Widget::asyncLinkedPropertyValue);
}

/// Lets go of the manager and its tree. They are deleted only if this widget created them.
void KaProfilePropertyWidgetPrivate::releaseManager()
{
    if (manager) {
        // Comes first, so that nothing the manager emits during the steps below reaches this
        // widget.
        manager->disconnect(q);
        // The browser drops its items while the manager and its properties still exist.
        browser()->clear();
        factories.unbind(browser(), manager);
        // A manager taken over from elsewhere has another parent and is left intact for its owner.
        if (manager->parent() == q) {
            manager->clear();
            delete manager;
        }
    }
    manager = nullptr;
    // The root belongs to the manager's tree and would dangle once that is deleted.
    root = nullptr;
    rootDocument = templateCopy = QDomDocument();
}

KaAbstractPropertyBrowser *KaProfilePropertyWidgetPrivate::browser() const
{
    if (treeBrowser)
        return treeBrowser;
    return gridBrowser;
}

KaProfilePropertyWidget::KaProfilePropertyWidget(QWidget *parent, Qt::WindowFlags f, bool treeMode,
                                                 bool moreButton, bool advVideoOptionsEntry)
    : QFrame(parent, f)
    , d(std::make_unique<KaProfilePropertyWidgetPrivate>(this, treeMode, moreButton, advVideoOptionsEntry))
{
    setObjectName(QStringLiteral("mediaEncoderPropertyWidget"));
    // The browser must exist before the managers are set up, because the factories are bound to
    // it.
    d->_initPropertyBrowsers();
    d->_initPropertyManagers();
    d->_initUIVars();
    d->_initGroupMenu();
}

KaProfilePropertyWidget::~KaProfilePropertyWidget()
{
    // Runs while the browser and the manager are still in place.
    d->storeSettings();
    // The children outlive d, and what they emit as they go must not reach a slot that needs it.
    d->browser()->disconnect(this);
    d->releaseManager();
}

bool KaProfilePropertyWidget::isTreeMode() const
{
    return d->treeMode;
}

KaProperty *KaProfilePropertyWidget::rootProp() const
{
    return d->root;
}

// A null property, or one whose manager is of another class, is ignored and the present root
// stays.
void KaProfilePropertyWidget::setRootProperty(KaProperty *prop)
{
    auto *manager = prop ? qobject_cast<KaProfilePropertyManager *>(prop->propertyManager()) : nullptr;
    if (!manager)
        return;

    // Another root of the same manager needs no new binding, only the new pointer.
    if (manager != d->manager) {
        // The order matters: releaseManager() sets the manager to null, so the new one can be
        // assigned only afterwards, and it must be assigned before the call that would otherwise
        // create one.
        d->releaseManager();
        d->manager = manager;
        d->_initPropertyManagers();
        if (d->floatButton)
            d->floatButton->hide();
    }
    // Set last, because releaseManager() resets the root.
    d->root = prop;
}
