/*
 * Checks how the group box browser arranges labels and editors in its grid as properties come, go
 * and change state. picture() turns the layout into one string, row by row, and most layout tests
 * compare it before and after a change to the property tree. The remaining tests look at spacing,
 * geometry, and which editors the browser names as focused or top-level. init() always asks the
 * Workbench for the grid kind, and tests change the tree through the browser, through the
 * properties or by deleting a property outright.
 */
#include "workbench.h"

#include <QGridLayout>
#include <QLabel>

using namespace TestSupport;

namespace {

// The cast is unchecked, so the browser passed in must have a QGridLayout as its layout.
QGridLayout *gridOf(const KaAbstractPropertyBrowser *browser)
{
    return static_cast<QGridLayout *>(browser->layout());
}

// The item must not be null. A hidden widget is tested for before a label, so a hidden label gives
// "-" and not its text.
QString describe(QLayoutItem *item)
{
    if (!item->widget())
        return "~";
    // isHidden() asks whether the widget itself was hidden. It stays false for a widget that is
    // unseen only because its window is not shown.
    if (item->widget()->isHidden())
        return "-";
    const auto *label = qobject_cast<QLabel *>(item->widget());
    return label ? label->text() : "[]";
}

/// The grid, row by row: a label's text, "[]" for an editor, "-" for a hidden widget, "~" for the spacer.
QString picture(const KaAbstractPropertyBrowser *browser)
{
    const QGridLayout *grid = gridOf(browser);
    QStringList rows;
    for (int index = 0; index < grid->count(); ++index) {
        int row = 0;
        int ignored = 0;
        // Only the row is used. Items sharing a row are joined in the order the layout holds them,
        // whatever their columns.
        grid->getItemPosition(index, &row, &ignored, &ignored, &ignored);
        // Grows the list up to the item's row and never shrinks it, as items need not come in row
        // order. A row where no item starts stays empty and shows as two bars side by side.
        rows.resize(qMax(rows.size(), row + 1));
        rows[row] += describe(grid->itemAt(index));
    }
    return rows.join('|');
}

} // namespace

// Each test gets a fresh grid browser; its tree is built from the Workbench's managers, mostly the
// integer one because its editors are plain spin boxes.
class GridBrowserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { bench.reset(); }

    void blocksStandDepthFirst();
    void removalClosesTheGap();
    void valueLabelMakesWayForChildren();
    void eachBlockKeepsItsRowSpan();
    void spacingsComeInOppositeOrders();
    void rowShowsTheStateOfItsProperty();
    void refilledGridIsLaidOut();
    void focusPropertyIsTheLastFocusedEditors();
    void widgetChildrenListsTopLevelEditors();

private:
    KaProperty *addChild(KaProperty *parent, const QString &name) const;

    std::unique_ptr<Workbench> bench;
    // Points into the Workbench and is not owned. It is valid from init() until cleanup() and set
    // anew for the next test.
    KaGroupBoxPropertyBrowser *browser = nullptr;
};

void GridBrowserTest::init()
{
    bench = std::make_unique<Workbench>(Workbench::Grid);
    // The cast holds because the Workbench was just built with the Grid kind.
    browser = static_cast<KaGroupBoxPropertyBrowser *>(bench->browser);
}

// Appends an integer property as the last child. The parent may belong to another manager, as it
// does in valueLabelMakesWayForChildren().
KaProperty *GridBrowserTest::addChild(KaProperty *parent, const QString &name) const
{
    KaProperty *child = bench->ints->addProperty(name);
    parent->addSubProperty(child);
    return child;
}

// Properties are added out of order on purpose: b2 comes after c has its rows, so c has to move
// down to make room for it within b's block.
void GridBrowserTest::blocksStandDepthFirst()
{
    QCOMPARE(picture(browser), "~");
    bench->add(bench->ints, "a");
    KaProperty *b = bench->add(bench->ints, "b");
    addChild(addChild(b, "b1"), "b11");
    bench->add(bench->ints, "c");
    addChild(b, "b2");
    // A null predecessor makes b0 the first child, ahead of b1.
    b->insertSubProperty(bench->ints->addProperty("b0"), nullptr);
    // With true as its second argument addProperty() puts the row in front of the others, not at
    // the end.
    browser->addProperty(bench->ints->addProperty("front"), true);

    QCOMPARE(picture(browser), "front:|[]|a:|[]|b:|[]|b0:|[]|b1:|[]|b11:|[]|b2:|[]|c:|[]|~");
}

void GridBrowserTest::removalClosesTheGap()
{
    KaProperty *a = bench->add(bench->ints, "a");
    KaProperty *b = bench->add(bench->ints, "b");
    bench->add(bench->ints, "c");
    KaProperty *first = addChild(b, "b1");
    KaProperty *second = addChild(b, "b2");
    const QWidget *editor = bench->editor(b);

    // Deletes the property itself without telling the browser, which has to notice and close the
    // gap.
    delete first;
    QCOMPARE(picture(browser), "a:|[]|b:|[]|b2:|[]|c:|[]|~");
    delete second;
    // The editor was fetched while b still had children. The same widget must remain inside the
    // browser when the last child goes, not turn into a window of its own.
    QVERIFY(editor->isVisible() && !editor->isWindow());
    addChild(b, "new");
    browser->removeProperty(a);
    QCOMPARE(picture(browser), "b:|[]|new:|[]|c:|[]|~");

    browser->clear();
    // Widgets may be removed with deleteLater(), so pending deletions are carried out before the
    // children are counted.
    runDeferredDeletes();
    QCOMPARE(picture(browser), "~");
    QCOMPARE(browser->findChildren<QWidget *>(), {});
}

void GridBrowserTest::valueLabelMakesWayForChildren()
{
    // With no factory for this manager there is no editor, and the value is shown as a text label.
    browser->unsetFactoryForManager(bench->strings);
    KaProperty *property = bench->add(bench->strings, "plain");
    bench->strings->setValue(property, "text");
    QCOMPARE(picture(browser), "plain:|text|~");

    KaProperty *child = addChild(property, "child");
    // The label is hidden at this point but must follow the value, since it comes back with
    // "later" once the child is gone.
    bench->strings->setValue(property, "later");
    QCOMPARE(picture(browser), "plain:|-|child:|[]|~");
    delete child;
    QCOMPARE(picture(browser), "plain:|later|~");
}

void GridBrowserTest::eachBlockKeepsItsRowSpan()
{
    KaProperty *a = bench->add(bench->ints, "a");
    browser->setRowSpan(3);
    bench->add(bench->ints, "b");
    // The span of 3 applies only to blocks added after it was set. a keeps its two rows; b's label
    // starts in row 2 and its editor in row 4, which leaves row 3 with no item starting in it.
    QCOMPARE(picture(browser), "a:|[]|b:||[]|~");

    browser->setRowSpan(1);
    bench->add(bench->ints, "c");
    delete a;
    // Without a the rows move up by two. b's editor now starts in row 2 and reaches into row 3,
    // where c's label stands in column 0, so the spin box found here is still b's.
    QCOMPARE(gridOf(browser)->itemAtPosition(3, 1)->widget()->metaObject()->className(), "QSpinBox");
    QCOMPARE(describe(gridOf(browser)->itemAtPosition(3, 0)), "c:");
}

// The constructor takes the vertical spacing before the horizontal one, setSpacing() the other way
// round. The same pair 3, 11 therefore gives 11 by 3 first and 3 by 11 afterwards.
void GridBrowserTest::spacingsComeInOppositeOrders()
{
    KaGroupBoxPropertyBrowser spaced(nullptr, 2, 3, 11);
    const QGridLayout *grid = gridOf(&spaced);
    QCOMPARE(QSize(grid->horizontalSpacing(), grid->verticalSpacing()), QSize(11, 3));
    spaced.setSpacing(3, 11);
    QCOMPARE(QSize(grid->horizontalSpacing(), grid->verticalSpacing()), QSize(3, 11));
    QCOMPARE(QSize(spaced.hSpacing(), spaced.vSpacing()), QSize(3, 11));
}

void GridBrowserTest::rowShowsTheStateOfItsProperty()
{
    KaProperty *property = bench->add(bench->ints);
    const auto *label = browser->findChild<QLabel *>();
    const QWidget *editor = bench->editor(property);

    property->setPropertyLabel("Width");
    property->setStatusTip("status");
    property->setModified(true);
    property->setEnabled(false);
    QCOMPARE(label->text(), "Width:");
    QCOMPARE(label->statusTip(), "status");
    // Label and editor take up different states: modified underlines only the label, and disabled
    // affects only the editor.
    QVERIFY(label->font().underline() && !editor->font().underline());
    QVERIFY(label->isEnabled() && !editor->isEnabled());

    property->setVisible(false);
    // Hiding keeps both widgets in the grid, so the rows are there to be shown again.
    QCOMPARE(picture(browser), "-|-|~");
    property->setVisible(true);
    QCOMPARE(picture(browser), "Width:|[]|~");
}

void GridBrowserTest::refilledGridIsLaidOut()
{
    KaProperty *first = bench->add(bench->strings);
    KaProperty *second = bench->add(bench->strings);
    QCoreApplication::processEvents();
    const QRect top = bench->editor(first)->geometry();
    const QRect below = bench->editor(second)->geometry();
    // Both rows lie in the upper half, which shows that the spacer takes the remaining height.
    QVERIFY(top.bottom() < below.top() && below.bottom() < browser->height() / 2);

    browser->clear();
    // clear() leaves the properties alive, so they can be added again, here in reverse order.
    // first must then take exactly the place second had.
    browser->addProperty(second);
    browser->addProperty(first);
    // Layout happens later, in the event loop, so the check is repeated until it holds. The editor
    // is looked up on each try.
    QTRY_COMPARE(bench->editor(first)->geometry(), below);

    second->setVisible(false);
    // The hidden row above must take no height and no spacing, or first would stop short of the
    // top.
    QTRY_COMPARE(bench->editor(first)->geometry(), top);
    second->setVisible(true);
    QTRY_COMPARE(bench->editor(first)->geometry(), below);
}

// Goes through four kinds of editor. The answer must survive the loss of focus, since leave() is
// called before the browser is asked.
void GridBrowserTest::focusPropertyIsTheLastFocusedEditors()
{
    const QList<KaProperty *> properties{bench->add(bench->strings), bench->addEnum(bench->typedEnums, {"a"}),
                                         bench->add(bench->bools), bench->add(bench->ints)};
    QVERIFY(!browser->getEditorFocusProperty(false));
    for (KaProperty *property : properties) {
        bench->editor(property)->setFocus();
        bench->leave();
        QCOMPARE(browser->getEditorFocusProperty(true), property);
    }
    browser->resetEditorFocusProperty();
    QVERIFY(!browser->getEditorFocusProperty(false));

    bench->editor(properties.first())->setFocus();
    // The property lives on while its editor is gone. The browser must then forget the focus and
    // not report a property whose editor no longer exists.
    delete bench->editor(properties.first());
    QVERIFY(!browser->getEditorFocusProperty(false));
}

void GridBrowserTest::widgetChildrenListsTopLevelEditors()
{
    KaProperty *last = bench->add(bench->ints);
    addChild(last, "child");
    bench->add(bench->groups);
    KaProperty *first = bench->strings->addProperty("first");
    browser->addProperty(first, true);

    // Starts with an unrelated widget, which must be gone afterwards: the list is replaced, not
    // added to.
    QList<QWidget *> editors{&bench->window};
    browser->widgetChildren(editors);
    // The order is that of the rows, not of creation, as first was made last and put in front. The
    // child and the group property contribute nothing.
    QCOMPARE(editors, QList<QWidget *>({bench->editor(first), bench->editor(last)}));
}

KAM_TEST_MAIN(GridBrowserTest)
#include "gridbrowsertest.moc"
