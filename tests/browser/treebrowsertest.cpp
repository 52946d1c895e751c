/*
 * Drives a tree property browser through its properties and through simulated mouse and key
 * events, and compares the rows, editors and colours of its QTreeWidget with what is expected.
 * Before each test init() builds a new bench and takes the browser and its view from it; cleanup()
 * destroys the bench. Tests reach a row through its label and a browser item through its property,
 * and send mouse events to the viewport, whose coordinates cell() returns. Editors are found as
 * line edits inside the view, after pending events and deletions have run.
 */
#include "workbench.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace TestSupport;

class TreeBrowserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { bench.reset(); }

    void rowsMirrorTheProperties();
    void childrenFollowTheirParentsState();
    void onlyAnEnabledValueOpensByClick();
    void keysOpenTheEditorOfTheCurrentRow();
    void editorStaysInItsCell();
    void editorClosesWithItsRow();
    void focusPropertyLastsUntilReset();
    void currentItemFollowsBothWays();
    void expansionIsReported();
    void columnEdgeCanBeDragged_data();
    void columnEdgeCanBeDragged();
    void doubleClickFitsTheLabels();
    void backgroundIsInherited();
    void groupsCanBeMarked();
    void silentlyDeletedPropertyIsNotTouched();

private:
    KaProperty *addChild(KaProperty *parent, const QString &name) const;
    KaBrowserItem *item(KaProperty *property) const { return browser->items(property).value(0); }
    QTreeWidgetItem *row(const QString &label) const
    {
        // Without a match type the label must match exactly. The first match wins, so labels must
        // be unique in a test, and an unknown label gives null.
        return view->findItems(label, Qt::MatchRecursive).value(0);
    }
    QRect cell(const QString &label, int column) const
    {
        return view->visualRect(view->indexFromItem(row(label), column));
    }
    QColor colorBehind(const QString &label) const;
    QLineEdit *openEditor() const;

    std::unique_ptr<Workbench> bench;
    KaTreePropertyBrowser *browser = nullptr;
    QTreeWidget *view = nullptr;
};

void TreeBrowserTest::init()
{
    bench = std::make_unique<Workbench>(Workbench::Tree);
    browser = static_cast<KaTreePropertyBrowser *>(bench->browser);
    view = browser->findChild<QTreeWidget *>();
}

KaProperty *TreeBrowserTest::addChild(KaProperty *parent, const QString &name) const
{
    KaProperty *child = bench->strings->addProperty(name);
    parent->addSubProperty(child);
    return child;
}

QColor TreeBrowserTest::colorBehind(const QString &label) const
{
    // Ten pixels from the right edge, where short texts leave only the background to be seen.
    return view->viewport()->grab().toImage().pixelColor(view->viewport()->width() - 10,
                                                         cell(label, 0).center().y());
}

QLineEdit *TreeBrowserTest::openEditor() const
{
    // Closing an editor may only schedule its deletion. Without these two calls a closed editor
    // could still be found.
    QCoreApplication::processEvents();
    runDeferredDeletes();
    return view->findChild<QLineEdit *>();
}

void TreeBrowserTest::rowsMirrorTheProperties()
{
    KaProperty *group = bench->add(bench->groups, "group");
    addChild(group, "last");
    KaProperty *flag = bench->bools->addProperty("flag");
    group->insertSubProperty(flag, nullptr);
    group->insertSubProperty(bench->ints->addProperty("middle"), flag);
    bench->bools->setValue(flag, Qt::Checked);
    flag->setWhatsThis("help");

    QVERIFY(row("group")->isFirstColumnSpanned() && row("group")->isExpanded());
    QCOMPARE(row("group")->indexOfChild(row("flag")), 0);
    QCOMPARE(row("group")->indexOfChild(row("middle")), 1);
    QVERIFY(!row("flag")->isFirstColumnSpanned() && !row("flag")->icon(1).isNull());
    QCOMPARE(row("flag")->text(1), "Yes");
    QCOMPARE(row("flag")->whatsThis(0), "help");

    const QImage plain = view->viewport()->grab(cell("flag", 0)).toImage();
    flag->setModified(true);
    QVERIFY(view->viewport()->grab(cell("flag", 0)).toImage() != plain);
}

void TreeBrowserTest::childrenFollowTheirParentsState()
{
    KaProperty *group = bench->add(bench->groups, "group");
    addChild(addChild(group, "child"), "grandchild");
    // Its own state is off as well, so it must stay disabled and hidden when the group comes back.
    KaProperty *off = addChild(group, "off");
    off->setEnabled(false);
    off->setVisible(false);

    group->setEnabled(false);
    group->setVisible(false);
    // Added while the group is off, so the state has to be inherited on insertion and not just
    // passed on by a change.
    addChild(group, "latecomer");
    for (const char *label : {"grandchild", "latecomer"})
        QVERIFY2(row(label)->isDisabled() && row(label)->isHidden(), label);

    group->setEnabled(true);
    group->setVisible(true);
    for (const char *label : {"grandchild", "latecomer"})
        QVERIFY2(!row(label)->isDisabled() && !row(label)->isHidden(), label);
    QVERIFY(row("off")->isDisabled() && row("off")->isHidden());
}

void TreeBrowserTest::onlyAnEnabledValueOpensByClick()
{
    bench->add(bench->strings, "on");
    bench->add(bench->strings, "off")->setEnabled(false);
    const auto opens = [this](const QString &label, int column, Qt::MouseButton button) {
        QTest::mouseClick(view->viewport(), button, {}, cell(label, column).center());
        return openEditor() != nullptr;
    };
    // The refused clicks come first: openEditor() searches the whole view, and an editor opened
    // earlier would count for each later click.
    QVERIFY(!opens("on", 0, Qt::LeftButton));
    QVERIFY(!opens("on", 1, Qt::RightButton));
    QVERIFY(!opens("off", 1, Qt::LeftButton));
    QVERIFY(opens("on", 1, Qt::LeftButton));
}

void TreeBrowserTest::keysOpenTheEditorOfTheCurrentRow()
{
    KaProperty *property = bench->add(bench->strings);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell("name", 0).center());
        QTest::keyClick(view, key);
        QVERIFY(openEditor() && openEditor()->hasFocus());
        // This Return also reaches the view, and must not open the editor again.
        enterInto(openEditor(), QString::number(key));
        // The key's number serves as text, 32 for Space for instance, so that no pass can succeed
        // on the value of the one before.
        QCOMPARE(property->valueText(), QString::number(key));
        QVERIFY(!openEditor());
    }
}

void TreeBrowserTest::editorStaysInItsCell()
{
    for (int number = 0; number < 60; ++number)
        bench->add(bench->strings, QString::number(number));
    browser->editItem(browser->topLevelItems().at(5));
    // The editor is as wide as the cell but sits 4 pixels further right, and leaves its lowest
    // pixel row free.
    const auto place = [this] { return cell("5", 1).adjusted(4, 0, 4, -1); };
    QTRY_COMPARE(openEditor()->geometry(), place());

    view->verticalScrollBar()->setValue(3);
    QCOMPARE(openEditor()->geometry(), place());
    openEditor()->move(0, 0);
    QTRY_COMPARE(openEditor()->geometry(), place());
}

void TreeBrowserTest::editorClosesWithItsRow()
{
    KaProperty *group = bench->add(bench->groups, "group");
    KaProperty *child = addChild(group, "child");
    // The change is made to the group, not to the edited child, whose row has to follow. Restoring
    // the group lets the next pass open the editor again.
    for (const auto set : {&KaProperty::setEnabled, &KaProperty::setVisible}) {
        QVERIFY(bench->editor(child));
        (group->*set)(false);
        QVERIFY(!openEditor());
        (group->*set)(true);
    }
    QVERIFY(bench->editor(child));
}

void TreeBrowserTest::focusPropertyLastsUntilReset()
{
    KaProperty *text = bench->add(bench->strings);
    KaProperty *size = bench->add(bench->sizes, "size");
    browser->editItem(item(text));
    QCOMPARE(browser->getEditorFocusProperty(false), text);
    typeInto(openEditor(), "pending");
    // Passing true also writes the pending text and closes the editor, while false left it open.
    // The property is remembered without an editor.
    QCOMPARE(browser->getEditorFocusProperty(true), text);
    QCOMPARE(text->valueText(), "pending");
    QVERIFY(!openEditor());
    QCOMPARE(browser->getEditorFocusProperty(true), text);

    // A size yields no editor here, yet asking for one makes it the focus property.
    QVERIFY(!bench->editor(size));
    QCOMPARE(browser->getEditorFocusProperty(false), size);
    browser->resetEditorFocusProperty();
    QVERIFY(!browser->getEditorFocusProperty(true));
}

void TreeBrowserTest::currentItemFollowsBothWays()
{
    KaProperty *first = bench->add(bench->strings, "first");
    KaProperty *second = bench->add(bench->strings, "second");
    const QSignalSpy changes(browser, &KaAbstractPropertyBrowser::currentItemChanged);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell("second", 0).center());
    QCOMPARE(browser->currentItem(), item(second));
    browser->setCurrentItem(item(first));
    QCOMPARE(view->currentItem(), row("first"));
    // One signal per direction: setting the current row in response to the other side must not be
    // reported again.
    QCOMPARE(changes.size(), 2);

    browser->editItem(item(first));
    delete first;
    // An item view by itself makes a neighbouring row current when the current one goes. Here
    // nothing may be current, and that is reported once.
    QVERIFY(!browser->currentItem() && !view->currentItem());
    QCOMPARE(changes.size(), 3);
    QVERIFY(bench->editor(second));
}

void TreeBrowserTest::expansionIsReported()
{
    // The spies come before the property, because a row with parts is expanded as soon as it is
    // added.
    const QSignalSpy expansions(browser, &KaTreePropertyBrowser::expanded);
    const QSignalSpy collapses(browser, &KaTreePropertyBrowser::collapsed);
    KaBrowserItem *size = item(bench->add(bench->sizes, "size"));
    QCOMPARE(expansions.first().first().value<KaBrowserItem *>(), size);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      {browser->indentation() / 2, cell("size", 0).center().y()});
    QVERIFY(!browser->isExpanded(size));
    QCOMPARE(collapses.size(), 1);
    browser->setExpanded(size, true);
    QVERIFY(row("size")->isExpanded());
    QVERIFY(!browser->isExpanded(nullptr));
}

void TreeBrowserTest::columnEdgeCanBeDragged_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // A negative position counts from the right.
    QTest::addColumn<int>("position");
    // The edge is at 150 and can be gripped 2 pixels to either side, so 147 leaves it where it is.
    // It jumps to the pointer without keeping the offset: 148 to 100 gives 100, not 102.
    QTest::newRow("left end of the handle") << 148 << 100 << 100;
    QTest::newRow("right end of the handle") << 152 << 200 << 200;
    QTest::newRow("beside the handle") << 147 << 100 << 150;
    QTest::newRow("too far left") << 150 << 10 << 40;
    QTest::newRow("too far right") << 150 << 370 << -40;
}

void TreeBrowserTest::columnEdgeCanBeDragged()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, position);
    bench->add(bench->strings);
    browser->setHeaderVisible(false);
    browser->setResizeMode(KaTreePropertyBrowser::Interactive);
    browser->setSplitterPosition(150);
    QWidget *viewport = view->viewport();

    QTest::mousePress(viewport, Qt::LeftButton, {}, {from, 8});
    QTest::mouseMove(viewport, {to, 8});
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, {to, 8});
    // After the release the edge must ignore the mouse; a drag still active would move it to 60.
    QTest::mouseMove(viewport, {60, 8});
    QCOMPARE(browser->splitterPosition(), position < 0 ? viewport->width() + position : position);
    // A press at 152 lies in the value column, where a plain click opens the editor, but gripping
    // the edge must not.
    QVERIFY(!openEditor());
}

void TreeBrowserTest::doubleClickFitsTheLabels()
{
    bench->add(bench->strings, "a");
    browser->setResizeMode(KaTreePropertyBrowser::Interactive);
    browser->setSplitterPosition(250);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell("a", 0).center());
    QVERIFY(browser->splitterPosition() < 100);
}

void TreeBrowserTest::backgroundIsInherited()
{
    const QColor green(0, 128, 0);
    KaProperty *parent = bench->add(bench->strings, "parent");
    KaProperty *child = addChild(parent, "child");

    browser->setBackgroundColor(item(parent), green);
    QVERIFY(!browser->backgroundColor(item(child)).isValid());
    QCOMPARE(browser->calculatedBackgroundColor(item(child)), green);
    QCOMPARE(colorBehind("parent"), green);
    // The child row is painted a shade lighter than the colour it inherits. rgb() reduces both
    // sides to 8 bits per channel, as lighter() computes with finer steps than a pixel stores.
    QCOMPARE(colorBehind("child").rgb(), green.lighter(112).rgb());

    // An invalid colour removes the setting, and the row falls back to the base colour.
    browser->setBackgroundColor(item(parent), {});
    QCOMPARE(colorBehind("parent"), view->palette().color(QPalette::Base));
}

void TreeBrowserTest::groupsCanBeMarked()
{
    addChild(bench->add(bench->groups, "group"), "child");
    browser->setPropertiesWithoutValueMarked(true);
    QCOMPARE(colorBehind("group").rgb(), view->palette().color(QPalette::Dark).rgb());
    QVERIFY(row("group")->icon(0).isNull());

    // Without root decoration the row of a marked group shows an icon in its own cell. That needs
    // both settings, as switching off the marking removes it again.
    browser->setRootIsDecorated(false);
    QVERIFY(!row("group")->icon(0).isNull() && row("child")->icon(0).isNull());
    browser->setPropertiesWithoutValueMarked(false);
    QVERIFY(row("group")->icon(0).isNull());
}

void TreeBrowserTest::silentlyDeletedPropertyIsNotTouched()
{
    KaProperty *root = bench->add(bench->groups, "root");
    addChild(root, "child");
    {
        // With the manager's signals blocked the browser is not told of the deletion and keeps
        // items for a property that is gone. Painting and clearing must not follow their pointers
        // to it.
        const QSignalBlocker blocker(bench->groups);
        delete root;
    }
    view->grab();
    browser->clear();
    QCOMPARE(view->topLevelItemCount(), 0);
}

KAM_TEST_MAIN(TreeBrowserTest)
#include "treebrowsertest.moc"
