/*
 * Checks how an abstract property browser keeps its items, current item and editor factories in
 * step with the properties. RecordingBrowser logs what it is told, with "+" for an item added, "-"
 * for one removed and "~" for one changed, and take() hands out the entries since the last call.
 * Most tests start from the same small tree, whose properties come from two managers, change it
 * and compare the log or the tree as text.
 */
#include "recordingbrowser.h"

#include <kapropertybrowser/managers/kagrouppropertymanager.h>
#include <support/testsupport.h>

#include <QTest>

#include <optional>

namespace {

class CountingFactory : public KaAbstractEditorFactory<KaGroupPropertyManager>
{
public:
    using KaAbstractEditorFactory::createEditor;

    // The balance of connects and disconnects: 1 means connected once, however many bindings there
    // are.
    int connections = 0;
    int editors = 0;

protected:
    void connectPropertyManager(KaGroupPropertyManager *) override { ++connections; }
    void disconnectPropertyManager(KaGroupPropertyManager *) override { --connections; }
    QWidget *createEditor(KaGroupPropertyManager *, KaProperty *, QWidget *parent) override
    {
        ++editors;
        return new QWidget(parent);
    }
};

/// a(b(c) d), with c from a manager of its own.
struct Tree
{
    // Runs after the member initialisers below, so the properties already exist.
    Tree()
    {
        a->addSubProperty(b);
        a->addSubProperty(d);
        b->addSubProperty(c);
    }

    // The managers come before the properties, whose initialisers use them. The browser comes last
    // and is thus destroyed first, while the managers still exist.
    KaGroupPropertyManager manager;
    KaGroupPropertyManager other;
    KaProperty *a = manager.addProperty("a");
    KaProperty *b = manager.addProperty("b");
    KaProperty *c = other.addProperty("c");
    KaProperty *d = manager.addProperty("d");
    RecordingBrowser browser;
};

} // namespace

class AbstractBrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsComeTopDownAndGoBottomUp();
    void topLevelOrder();
    void sharedPropertyHasAnItemPerOccurrence();
    void managerIsFollowedOnceAndOnlyWhileShown();
    void currentItemGoesWithItsRow();
    void factoryServesWhileAnyBrowserBindsIt();
    void bindingsAreNotInheritedWithAnAddress();
};

void AbstractBrowserTest::itemsComeTopDownAndGoBottomUp()
{
    Tree t;
    QCOMPARE(t.browser.addProperty(t.a)->property(), t.a);
    // A parent comes before its children, and "after" names the sibling in front, which b and c do
    // not have.
    QCOMPARE(t.browser.take(), (QStringList{"reset", "+a", "+b", "+c", "+d after b"}));

    t.a->insertSubProperty(t.manager.addProperty("e"), t.b);
    QCOMPARE(t.browser.take(), {"+e after b"});
    QCOMPARE(t.browser.shownTree(), "a(b(c) e d)");

    delete t.a;
    // The exact reverse: the last sibling goes first, and children go before their parent.
    QCOMPARE(t.browser.take(), (QStringList{"-d", "-e", "-c", "-b", "-a"}));
    QVERIFY(t.browser.properties().isEmpty());
}

void AbstractBrowserTest::topLevelOrder()
{
    Tree t;
    t.browser.addProperty(t.b);
    t.browser.addProperty(t.manager.addProperty("last"));
    // The flag puts it in front of b. Step by step the top level becomes "b", "b last", "multi b
    // last", "multi b d last" and, with the next insertion, "stray multi b d last".
    t.browser.addProperty(t.manager.addProperty("multi"), true);
    t.browser.insertProperty(t.d, t.b);
    // c is not at the top level, so it cannot serve as predecessor, and the new property goes to
    // the front.
    QVERIFY(t.browser.insertProperty(t.manager.addProperty("stray"), t.c));
    // A property can be at the top level just once, though it may also appear deeper in the tree.
    QVERIFY(!t.browser.addProperty(t.b));
    QVERIFY(!t.browser.addProperty(nullptr));
    // Has no effect, as c is shown merely as a child of b.
    t.browser.removeProperty(t.c);
    QCOMPARE(t.browser.shownTree(), "stray multi b(c) d last");
    QCOMPARE(t.browser.propertyTree(), t.browser.shownTree());

    t.browser.take();
    t.browser.clear();
    QCOMPARE(t.browser.take(), (QStringList{"-last", "-d", "-c", "-b", "-multi", "-stray", "reset"}));
}

void AbstractBrowserTest::sharedPropertyHasAnItemPerOccurrence()
{
    Tree t;
    t.browser.addProperty(t.a);
    t.browser.addProperty(t.b);
    // b is shown both under a and at the top level, so d gets an item below each of them, besides
    // the one it has directly under a.
    t.b->addSubProperty(t.d);
    QCOMPARE(t.browser.shownTree(), "a(b(c d) d) b(c d)");
    t.browser.take();
    t.d->setEnabled(false);
    // One change of the property is reported for each of its three items.
    QCOMPARE(t.browser.take(), QStringList(3, "~d"));

    // Removes the occurrence under a and leaves the top-level one, with its children, alone.
    t.a->removeSubProperty(t.b);
    QCOMPARE(t.browser.shownTree(), "a(d) b(c d)");
    QCOMPARE(t.browser.items(t.b), {t.browser.topLevelItem(t.b)});
    delete t.d;
    QCOMPARE(t.browser.shownTree(), "a b(c)");
}

void AbstractBrowserTest::managerIsFollowedOnceAndOnlyWhileShown()
{
    Tree t;
    t.browser.addProperty(t.a);
    t.browser.take();
    t.b->removeSubProperty(t.c);
    // No property of c's manager is shown at this point, so the change must not be logged.
    t.c->setEnabled(false);
    t.b->addSubProperty(t.c);
    t.c->setEnabled(true);
    // A single "~c" shows that the manager was not connected a second time when c came back.
    QCOMPARE(t.browser.take(), (QStringList{"-c", "+c", "~c"}));
}

void AbstractBrowserTest::currentItemGoesWithItsRow()
{
    Tree t;
    t.browser.addProperty(t.a);
    KaBrowserItem *item = t.browser.items(t.c).first();
    QList<KaBrowserItem *> reported;
    connect(&t.browser, &RecordingBrowser::currentItemChanged, this,
            [&](KaBrowserItem *current) { reported << current; });

    t.browser.setCurrentItem(item);
    // Setting the same item again must not be reported.
    t.browser.setCurrentItem(item);
    delete t.d;
    QCOMPARE(t.browser.currentItem(), item);
    // Takes the row of c along with that of b, so the current item becomes null. Deleting the
    // sibling d before had left it as it was.
    delete t.b;
    QCOMPARE(reported, (QList<KaBrowserItem *>{item, nullptr}));
}

void AbstractBrowserTest::factoryServesWhileAnyBrowserBindsIt()
{
    // Declared before the browsers, so that the factories outlive them.
    CountingFactory first, second;
    Tree t;
    auto other = std::make_unique<RecordingBrowser>();
    t.browser.setFactoryForManager(&t.manager, &first);
    t.browser.setFactoryForManager(&t.manager, &first);
    // A binding belongs to one browser, so another finds no factory. The next two checks use c,
    // whose manager is bound nowhere: neither the browser nor the factory itself makes an editor
    // for it.
    QVERIFY(!other->createEditor(t.a, other.get()));
    QVERIFY(!t.browser.createEditor(t.c, &t.browser));
    QVERIFY(!first.createEditor(t.c, &t.browser));
    other->setFactoryForManager(&t.manager, &first);
    QCOMPARE(first.connections, 1);

    t.browser.setFactoryForManager(&t.manager, &second);
    QVERIFY(t.browser.createEditor(t.a, &t.browser));
    QCOMPARE(second.editors, 1);
    // The first factory stays connected because the other browser still binds it; the connection
    // ends when that browser is destroyed.
    QCOMPARE(first.connections, 1);
    other.reset();
    QCOMPARE(first.connections, 0);

    t.browser.setFactoryForManager(&t.manager, &first);
    QCOMPARE(first.connections, 1);
    QCOMPARE(second.connections, 0);
    t.browser.unsetFactoryForManager(&t.manager);
    QCOMPARE(first.connections, 0);
    QVERIFY(!t.browser.createEditor(t.a, &t.browser));
}

void AbstractBrowserTest::bindingsAreNotInheritedWithAnAddress()
{
    // emplace() builds each new object exactly where the old one was.
    std::optional<RecordingBrowser> browser(std::in_place);
    std::optional<KaGroupPropertyManager> manager(std::in_place);
    std::optional<CountingFactory> factory(std::in_place);
    const auto hasEditor = [&] {
        // Adds a new property each time, because those of a replaced manager are gone.
        return browser->createEditor(manager->addProperty(), &*browser) != nullptr;
    };
    const std::function<void()> replacements[] = {[&] { browser.emplace(); }, [&] { manager.emplace(); },
                                                  [&] { factory.emplace(); }};

    browser->setFactoryForManager(&*manager, &*factory);
    for (const auto &replace : replacements) {
        // Keeps a binding of the same manager and factory in a second browser, so that leftovers
        // of the replaced object would have something to cling to.
        RecordingBrowser bystander;
        bystander.setFactoryForManager(&*manager, &*factory);
        replace();
        QVERIFY(!hasEditor());
        browser->setFactoryForManager(&*manager, &*factory);
        // Ending the bystander's binding must not end the one that the browser has just made anew.
        bystander.unsetFactoryForManager(&*manager);
        QVERIFY(hasEditor());
    }
}

KAM_TEST_MAIN(AbstractBrowserTest)
#include "abstractbrowsertest.moc"
