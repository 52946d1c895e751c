/*
 * Takes editors, properties, factories, managers and browsers away at awkward moments, and checks
 * that nothing dangles and nothing unfinished is written. init() builds a Workbench for each test
 * and browser kind. The tests open an editor through it, hold that in a QPointer where its end
 * matters, and remove something: from outside, from a receiver of a change signal, or from a
 * dialog run inside such a receiver. An editor must outlast the signal it is sending, yet be gone
 * once control is back in the event loop.
 */
#include "workbench.h"

#include <QDialog>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>

using namespace TestSupport;

namespace {

/// Shows a property of every type, and returns them with a string property last.
QList<KaProperty *> addEveryType(const Workbench &bench)
{
    // Enum properties need their names and are added by themselves. The others follow from the
    // list, whose last entry must stay the string manager, as partsMayGoInAnyOrder() types into
    // the last property.
    QList<KaProperty *> properties{bench.addEnum(bench.enums, {"a", "b"}),
                                   bench.addEnum(bench.typedEnums, {"a", "b"})};
    const std::initializer_list<KaAbstractPropertyManager *> managers{
        bench.groups, bench.ints,   bench.sliderInts, bench.scrollBarInts, bench.texts,    bench.times,
        bench.bools,  bench.covers, bench.sizes,      bench.rects,         bench.policies, bench.strings};
    for (KaAbstractPropertyManager *manager : managers)
        properties << bench.add(manager);
    return properties;
}

} // namespace

/// Every test runs in both browsers. Much of what they catch is reported by the sanitizers.
class EditorLifetimeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data() { Workbench::addKinds(); }
    void init();
    void cleanup() { bench.reset(); }

    void partsMayGoInAnyOrder_data();
    void partsMayGoInAnyOrder();
    void editorOutlivesItsProperty();
    void unboundEditorIsCutOff();
    void factoryDeletesItsEditors();
    void removedEditorCommitsNothing();
    void receiverMayDeleteTheEditedProperty();
    void receiverMayRefillFromADialog();
    void closedEditorOutlivesASecondDialog();
    void commitOnHidingMayRemoveTheRow();

private:
    std::unique_ptr<Workbench> bench;
};

void EditorLifetimeTest::init()
{
    QFETCH_GLOBAL(int, kind);
    bench = std::make_unique<Workbench>(kind);
}

void EditorLifetimeTest::partsMayGoInAnyOrder_data()
{
    QTest::addColumn<QByteArray>("order");
    // Browser, factories, managers, properties.
    QByteArray order = "bfmp";
    // next_permutation() stops at the last order in the alphabet, so it gives all 24 only because
    // the letters start out sorted. The do loop keeps the first order from being skipped.
    do
        QTest::newRow(order) << order;
    while (std::next_permutation(order.begin(), order.end()));
}

void EditorLifetimeTest::partsMayGoInAnyOrder()
{
    QFETCH(QByteArray, order);
    const QList<KaProperty *> properties = addEveryType(*bench);
    const QPointer<QWidget> editor = bench->editor(properties.last());
    // Typed but not confirmed. None of the removals may write this text into the property on the
    // way out.
    typeInto(editor, "pending");
    const QSignalSpy writes(bench->strings, &KaStringPropertyManager::valueChanged);

    for (const char part : order) {
        if (part == 'b')
            delete bench->browser;
        else if (part == 'f')
            bench->factories.reset();
        else if (part == 'm')
            bench->managers.reset();
        else if (bench->managers)
            qDeleteAll(properties);
        // Makes whatever is left paint and handle its events after each removal, so that a pointer
        // to the part just removed would be used here and not much later.
        bench->window.repaint();
        QCoreApplication::processEvents();
    }
    QVERIFY(!editor);
    QCOMPARE(writes.size(), 0);
}

void EditorLifetimeTest::editorOutlivesItsProperty()
{
    KaProperty *property = bench->ints->addProperty("gone");
    // Created by the factory itself with the window as its parent, so no browser looks after this
    // editor when the property goes.
    QWidget *editor = bench->spinBoxFactory->createEditor(property, &bench->window);
    // The factory no longer follows the manager when the property goes, and serves it again afterwards.
    bench->browser->unsetFactoryForManager(bench->ints);
    delete property;
    bench->bind(bench->browser);

    const QSignalSpy writes(bench->ints, &KaIntPropertyManager::valueChanged);
    // Steps the value up. An editor that still knew the deleted property would now hand its
    // address to the manager, which is bound to the factory again.
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(writes.size(), 0);
}

// Unbinding cuts both directions: the 5 set in the manager does not reach the editor, which stays
// at 0, and a step in the editor does not reach the manager, which stays at 5. The factory also
// refuses a new editor for that manager.
void EditorLifetimeTest::unboundEditorIsCutOff()
{
    KaProperty *property = bench->add(bench->ints);
    auto *editor = bench->editor<QSpinBox>(property);
    bench->browser->unsetFactoryForManager(bench->ints);

    bench->ints->setValue(property, 5);
    QCOMPARE(editor->value(), 0);
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(bench->ints->value(property), 5);
    QVERIFY(!bench->spinBoxFactory->createEditor(property, &bench->window));
}

void EditorLifetimeTest::factoryDeletesItsEditors()
{
    KaProperty *property = bench->add(bench->times);
    const QPointer<QWidget> editor = bench->editor(property);
    QTest::keyClick(editor, Qt::Key_Up);
    // A second editor for the same property, deleted at once from outside. The factory has to
    // forget it, or it would delete it once more at its own end.
    delete bench->timeEditFactory->createEditor(property, nullptr);

    delete bench->timeEditFactory;
    QVERIFY(!editor);
    // A change after the factory's end must find no one who would update the deleted editor. Nor
    // can the browser get a new one.
    bench->times->setValue(property, QTime(1, 2));
    QVERIFY(!bench->editor(property));
}

void EditorLifetimeTest::removedEditorCommitsNothing()
{
    for (KaProperty *property :
         {bench->add(bench->strings), bench->add(bench->ints), bench->addEnum(bench->typedEnums, {"a"})}) {
        const QString before = property->valueText();
        const QPointer<QWidget> editor = bench->editor(property);
        typeInto(editor, "42");

        bench->browser->removeProperty(property);
        // Taken out of sight at once but deleted later. It must not have become a window of its
        // own either, as a widget that loses its parent can.
        QVERIFY(editor && editor->isHidden() && !editor->isWindow());
        QCOMPARE(property->valueText(), before);
        QVERIFY(!bench->browser->getEditorFocusProperty(false));
        // Only now may the editor go. Until then, code further up the stack could still be using
        // it.
        runDeferredDeletes();
        QVERIFY(!editor);
    }
}

void EditorLifetimeTest::receiverMayDeleteTheEditedProperty()
{
    // Opens the editor first, then lets the next change of the manager delete the property. The
    // connection works only once, since the string manager serves two of these properties and the
    // second needs a receiver of its own.
    const auto doomed = [this](KaProperty *property) {
        QWidget *editor = bench->editor(property);
        connect(
            property->propertyManager(), &KaAbstractPropertyManager::propertyChanged, this,
            [](KaProperty *changed) { delete changed; }, Qt::SingleShotConnection);
        return editor;
    };
    // Each way to commit gets its turn: Return, leaving by Tab, typing alone, picking a row and
    // clicking a check box. In all of them the editor has to finish its event although the
    // property vanished in the middle.
    enterInto(doomed(bench->add(bench->ints)), "1");
    enterInto(doomed(bench->add(bench->strings)), "1");
    enterInto(doomed(bench->addEnum(bench->typedEnums, {"a"})), "1");
    QWidget *tabbedOut = doomed(bench->add(bench->strings));
    typeInto(tabbedOut, "1");
    QTest::keyClick(tabbedOut, Qt::Key_Tab);
    typeInto(doomed(bench->add(bench->texts)), "12");
    pickRow(doomed(bench->addEnum(bench->enums, {"a", "b"})), 1);
    clickCheckBox(doomed(bench->add(bench->bools)));
    // Also proves that every one of these edits was reported, as a property without a change would
    // still be here.
    QVERIFY(bench->browser->properties().isEmpty());
}

void EditorLifetimeTest::receiverMayRefillFromADialog()
{
    KaProperty *property = bench->addEnum(bench->enums, {"Low", "Calculate..."});
    const QPointer<QWidget> editor = bench->editor(property);
    bool aliveInItsSignal = false;
    connect(bench->enums, &KaEnumPropertyManager::valueChanged, this, [&] {
        onNextModal([this](QWidget *dialog) {
            bench->browser->clear();
            // Keeps the dialog open for a moment after the browser was cleared. Its event loop
            // would carry out a deleteLater() called within it, and so destroy an editor that is
            // still sending its signal.
            QTimer::singleShot(20, dialog, &QWidget::close);
        });
        QDialog(&bench->window).exec();
        // Runs after the dialog, but still inside the editor's signal. The outcome is stored, not
        // checked here, so that the test can also tell that the receiver ran.
        aliveInItsSignal = editor;
    });

    pickRow(editor, 1);
    QVERIFY(aliveInItsSignal);
    QTRY_VERIFY(!editor);
}

void EditorLifetimeTest::closedEditorOutlivesASecondDialog()
{
    KaProperty *property = bench->addEnum(bench->enums, {"Low", "Customize..."});
    const QPointer<QWidget> editor = bench->editor(property);
    QList<bool> aliveAfterDialogs;
    const auto runDialog = [&] {
        onNextModal([this](QWidget *dialog) {
            // A tree closes its editor here, which still reports the pick after the write.
            bench->browser->getEditorFocusProperty(true);
            QTimer::singleShot(20, dialog, &QWidget::close);
        });
        // Blocks within the signal until the dialog closes. The pick sets this off twice, once for
        // the written value and once for the report that follows, so the editor has to live
        // through two nested event loops.
        QDialog(&bench->window).exec();
        aliveAfterDialogs << !editor.isNull();
    };
    connect(bench->enums, &KaEnumPropertyManager::valueChanged, this, runDialog);
    connect(bench->enums, &KaEnumPropertyManager::propertyValueActivated, this, runDialog);

    pickRow(editor, 1);
    // Two entries show that both signals came, and that the editor was alive after each dialog.
    QCOMPARE(aliveAfterDialogs, QList<bool>({true, true}));
    QFETCH_GLOBAL(int, kind);
    // Only the tree closes its editor when asked to, and it is deleted after the pick is done. The
    // grid keeps its editor for as long as the row is there.
    QTRY_COMPARE(editor.isNull(), kind == Workbench::Tree);
}

void EditorLifetimeTest::commitOnHidingMayRemoveTheRow()
{
    connect(bench->strings, &KaStringPropertyManager::valueChanged, this,
            [](KaProperty *changed) { delete changed; });
    // Hiding and disabling both take the editor away with text still pending. If that text is
    // committed then, the receiver deletes the property while its own setVisible() or setEnabled()
    // is still running, and neither that call nor the browser may touch it afterwards. Each round
    // adds a new property, as the previous one is gone.
    for (const auto takeAway : {&KaProperty::setVisible, &KaProperty::setEnabled}) {
        KaProperty *property = bench->add(bench->strings);
        const QPointer<QWidget> editor = bench->editor(property);
        typeInto(editor, "pending");
        (property->*takeAway)(false);
        // The end of the editor may wait for the event loop, hence the repeated check.
        QTRY_VERIFY(!editor);
    }
}

KAM_TEST_MAIN(EditorLifetimeTest)
#include "editorlifetimetest.moc"
