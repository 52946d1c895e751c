/*
 * Checks which signals property managers send when properties are named, changed, linked, unlinked
 * and deleted, and what a listener finds at that moment. The tests act on properties directly and
 * compare the recorded signals with the links that result. A log is attached after the setup, so
 * it holds only what the tested calls cause, and take() empties it.
 */
#include <kapropertybrowser/managers/kagrouppropertymanager.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <support/signallog.h>
#include <support/testsupport.h>

#include <QTest>

using Properties = QList<KaProperty *>;

class PropertyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameIsAnnouncedBeforeTheValueExists();
    void settersAnnounceOnlyChanges();
    void nameFillsOnlyAnEmptyLabel();
    void insertionReportsThePredecessor();
    void insertionRefusesCyclesAndDuplicates();
    void removalIsReportedWhileStillLinked();
    void deletionIsReportedByEachParentsManagerFirst();
    void deletionUsesTheLinksThatListenersLeave();
};

void PropertyTest::nameIsAnnouncedBeforeTheValueExists()
{
    KaIntPropertyManager manager;
    QStringList texts;
    connect(&manager, &KaIntPropertyManager::propertyChanged, this,
            [&](KaProperty *property) { texts << property->valueText(); });

    // The unnamed property announces nothing, so the single text recorded comes from naming "x",
    // and it is empty because the value "0" does not exist yet.
    manager.addProperty();
    KaProperty *named = manager.addProperty("x");
    QCOMPARE(texts, {QString()});
    QCOMPARE(named->valueText(), "0");
    QCOMPARE(manager.findProperty("x"), named);
    QCOMPARE(manager.findProperty("X"), nullptr);
}

void PropertyTest::settersAnnounceOnlyChanges()
{
    KaGroupPropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    QVERIFY(!p->hasValue());
    SignalLog log({&manager});

    // The second pass repeats the values of the first. setValid() is the one call of nine that
    // announces nothing: in the second pass it turns true into false and the log stays empty. In
    // the first pass a later change makes the property valid again.
    for (const int expected : {8, 0}) {
        p->setValid(false);
        p->setPropertyLabel("label");
        p->setToolTip("tool");
        p->setStatusTip("status");
        p->setWhatsThis("what");
        p->setPropertyData(7);
        p->setEnabled(false);
        p->setVisible(false);
        p->setModified(true);
        QCOMPARE(log.take(), QStringList(expected, "propertyChanged(p)"));
        QCOMPARE(p->isValid(), expected > 0);
    }
    QCOMPARE((QStringList{p->propertyLabel(), p->toolTip(), p->statusTip(), p->whatsThis()}),
             (QStringList{"label", "tool", "status", "what"}));
}

void PropertyTest::nameFillsOnlyAnEmptyLabel()
{
    KaGroupPropertyManager manager;
    KaProperty *p = manager.addProperty("a");
    p->setPropertyName("b");
    QCOMPARE(p->propertyLabel(), "a");
    // Setting the same name again is no change and leaves the emptied label alone; the new name
    // "c" fills it.
    p->setPropertyLabel("");
    p->setPropertyName("b");
    QCOMPARE(p->propertyLabel(), "");
    p->setPropertyName("c");
    QCOMPARE(p->propertyLabel(), "c");
}

void PropertyTest::insertionReportsThePredecessor()
{
    KaGroupPropertyManager groups, leaves;
    KaProperty *root = groups.addProperty("root");
    KaProperty *a = leaves.addProperty("a"), *b = leaves.addProperty("b");
    KaProperty *c = leaves.addProperty("c"), *d = leaves.addProperty("d");
    SignalLog log({&groups});

    root->addSubProperty(a);
    root->addSubProperty(b);
    // d is not below root yet, so c goes to the front and is reported without a predecessor. Then
    // d goes behind a, turning c, a, b into c, a, d, b.
    root->insertSubProperty(c, d);
    root->insertSubProperty(d, a);
    QCOMPARE(root->subProperties(), (Properties{c, a, d, b}));
    QCOMPARE(log.take(), (QStringList{"propertyInserted(a, root, -)", "propertyInserted(b, root, a)",
                                      "propertyInserted(c, root, -)", "propertyInserted(d, root, a)"}));
}

void PropertyTest::insertionRefusesCyclesAndDuplicates()
{
    KaGroupPropertyManager manager;
    KaProperty *a = manager.addProperty("a"), *b = manager.addProperty("b"), *c = manager.addProperty("c");
    a->addSubProperty(b);
    b->addSubProperty(c);
    SignalLog log({&manager});

    // a holds b and b holds c, so a and b would close a loop below c, and c would contain itself.
    for (KaProperty *refused : Properties{a, b, c, nullptr})
        c->addSubProperty(refused);
    a->insertSubProperty(b, nullptr);
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(a->subProperties(), {b});
    QCOMPARE(a->findProperty("b"), b);
    QCOMPARE(a->findProperty("c"), nullptr);
}

void PropertyTest::removalIsReportedWhileStillLinked()
{
    KaGroupPropertyManager manager;
    KaProperty *parent = manager.addProperty("parent"), *child = manager.addProperty("child");
    parent->addSubProperty(child);
    SignalLog log({&manager});
    Properties seen;
    const SignalHook hook({&manager}, [&](auto...) { seen = parent->subProperties(); });

    parent->removeSubProperty(child);
    QCOMPARE(seen, {child});
    QCOMPARE(child->parentProperties(), Properties());
    // No link is left, yet the call is announced once more, and the hook now finds an empty list.
    parent->removeSubProperty(child);
    QCOMPARE(seen, Properties());
    QCOMPARE(log.take(), QStringList(2, "propertyRemoved(child, parent)"));
}

void PropertyTest::deletionIsReportedByEachParentsManagerFirst()
{
    KaGroupPropertyManager groups, own;
    KaProperty *first = groups.addProperty("parent"), *second = groups.addProperty("parent");
    KaProperty *p = own.addProperty("p"), *child = own.addProperty("child");
    first->addSubProperty(p);
    second->addSubProperty(p);
    p->addSubProperty(child);
    SignalLog all({&groups, &own});
    SignalLog ofOwn({&own});

    // The parents' manager reports both removals before own reports the destruction. The link to
    // child ends unreported, and child itself survives.
    delete p;
    QCOMPARE(all.take(), QStringList(2, "propertyRemoved(p, parent)") << "propertyDestroyed(p)");
    QCOMPARE(ofOwn.take(), {"propertyDestroyed(p)"});
    QCOMPARE(first->subProperties() + second->subProperties() + child->parentProperties(), Properties());
    QCOMPARE(own.properties().values(), {child});
}

void PropertyTest::deletionUsesTheLinksThatListenersLeave()
{
    KaGroupPropertyManager relatives, own;
    KaProperty *p = own.addProperty("p");
    for (int i = 0; i < 3; ++i) {
        relatives.addProperty()->addSubProperty(p);
        p->addSubProperty(relatives.addProperty());
    }
    KaProperty *lateParent = own.addProperty(), *lateChild = own.addProperty();
    // Interrupts the deletion of p: the first report deletes the other relatives and adds a new
    // parent and child. Links copied before the first report would be stale, and the late ones
    // would be missed.
    const auto connection = connect(&relatives, &KaGroupPropertyManager::propertyRemoved, this, [&] {
        relatives.clear();
        lateParent->addSubProperty(p);
        p->addSubProperty(lateChild);
    });

    delete p;
    // The listener would link the deleted p again if it still ran when the managers are destroyed.
    disconnect(connection);
    QCOMPARE(lateParent->subProperties() + lateChild->parentProperties(), Properties());
}

KAM_TEST_MAIN(PropertyTest)
#include "propertytest.moc"
