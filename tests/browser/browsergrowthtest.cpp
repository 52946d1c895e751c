#include "workbench.h"

#include <support/growth.h>

#include <QScrollArea>

using namespace TestSupport;

/// Trees and browsers take time in proportion to the number of properties, however they are shaped.
class BrowserGrowthTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void propertyTreesGrowInProportion_data();
    void propertyTreesGrowInProportion();
    void browsersGrowInProportion_data();
    void browsersGrowInProportion();
    void longGridTakesRowsAsQuickly();
    void textsWithoutBlanksAreShownInProportion_data();
    void textsWithoutBlanksAreShownInProportion();
};

namespace {

using Build = void (*)(KaGroupPropertyManager &manager, int size);

/// As a template is built: each level is complete before it goes under the next one up.
void buildFromTheLeafUp(KaGroupPropertyManager &manager, int size)
{
    KaProperty *top = manager.addProperty("leaf");
    for (int level = 0; level < size; ++level) {
        KaProperty *parent = manager.addProperty(QString::number(level));
        parent->addSubProperty(top);
        top = parent;
    }
}

/// As a template is built, too: each sibling is first looked for by its name.
void buildSiblingsByName(KaGroupPropertyManager &manager, int size)
{
    KaProperty *parent = manager.addProperty("parent");
    for (int sibling = 0; sibling < size; ++sibling) {
        const QString name = QString::number(sibling);
        if (!parent->findProperty(name))
            parent->addSubProperty(manager.addProperty(name));
    }
    // Emptied from the end, as a browser empties its rows.
    QList<KaProperty *> siblings = parent->subProperties();
    while (!siblings.isEmpty())
        parent->removeSubProperty(siblings.takeLast());
}

/// Groups side by side, each with two levels of groups inside: rows without values, which the tree view
/// spans.
void addGroups(const Workbench &bench, int count)
{
    for (int index = 0; index < count; ++index) {
        KaProperty *group = bench.groups->addProperty(QString::number(index));
        for (const char *name : {"first", "second"}) {
            KaProperty *inner = bench.groups->addProperty(name);
            inner->addSubProperty(bench.groups->addProperty("innermost"));
            group->addSubProperty(inner);
        }
        bench.browser->addProperty(group);
    }
}

/// The view's own work comes with the next turn of the event loop, and is part of showing.
void settle()
{
    QCoreApplication::processEvents();
    runDeferredDeletes();
}

/// As the property widget has it. Else the window would grow with the grid, and be drawn all over.
void scrollGrid(const Workbench &bench)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    delete bench.window.layout()->replaceWidget(bench.browser, area);
    area->setWidget(bench.browser);
}

enum class Step { Fill, ClearBrowser, ClearManager };

} // namespace

void BrowserGrowthTest::propertyTreesGrowInProportion_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<int>("small");
    QTest::addColumn<int>("large");
    QTest::newRow("levels") << Build(buildFromTheLeafUp) << 100 << 4000;
    QTest::newRow("siblings") << Build(buildSiblingsByName) << 500 << 20000;
}

void BrowserGrowthTest::propertyTreesGrowInProportion()
{
    QFETCH(Build, build);
    QFETCH(int, small);
    QFETCH(int, large);
    const Growth growth = measureGrowth(
        [build](int size) {
            KaGroupPropertyManager manager;
            build(manager, size);
        },
        small, large);
    QVERIFY2(growth.isWithinLimit(), qPrintable(growth.report()));
}

void BrowserGrowthTest::browsersGrowInProportion_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("small");
    QTest::addColumn<int>("large");
    for (const auto &[kind, name, small, large] :
         {std::tuple(Workbench::Tree, "tree", 50, 2000), {Workbench::Grid, "grid", 15, 600}}) {
        QTest::addRow("%s, filled", name) << int(kind) << Step::Fill << small << large;
        QTest::addRow("%s, browser cleared", name) << int(kind) << Step::ClearBrowser << small << large;
        // Each property goes by itself, in no particular order.
        QTest::addRow("%s, manager cleared", name) << int(kind) << Step::ClearManager << small << large;
    }
}

void BrowserGrowthTest::browsersGrowInProportion()
{
    QFETCH(int, kind);
    QFETCH(Step, step);
    QFETCH(int, small);
    QFETCH(int, large);
    Workbench bench(kind);
    if (kind == Workbench::Grid)
        scrollGrid(bench);
    const auto fill = [&bench](int size) {
        addGroups(bench, size);
        settle();
    };
    const auto empty = [&bench](Step step) {
        if (step == Step::ClearBrowser)
            bench.browser->clear();
        bench.groups->clear();
        settle();
    };

    const Growth growth = step == Step::Fill
                              ? measureGrowth(fill, small, large, [&](int) { empty(Step::ClearManager); })
                              : measureGrowth([&](int) { empty(step); }, small, large, fill);
    QVERIFY2(growth.isWithinLimit(), qPrintable(growth.report()));
    empty(Step::ClearManager);
    QCOMPARE(bench.browser->topLevelItems(), {});
}

/// Rows added at the end of a grid take as long however many rows stand above them, as none of those moves.
/// Timing the whole fill could not tell: a look at every cell for each new row costs so much less than the
/// row's widgets that it would come to the fore only beyond thousands of rows.
void BrowserGrowthTest::longGridTakesRowsAsQuickly()
{
    Workbench bench(Workbench::Grid);
    // Laying out is in proportion to the length, and comes only when the grid is on the screen.
    bench.window.hide();
    constexpr int Added = 20;
    const auto fillTo = [&bench](int size) {
        const QList<KaProperty *> shown = bench.browser->properties();
        for (KaProperty *group : shown.mid(size))
            bench.browser->removeProperty(group);
        addGroups(bench, std::max(0, size - int(shown.size())));
        settle();
    };
    const Growth growth = measureGrowth([&bench](int) { addGroups(bench, Added); }, 50, 2500, fillTo, 0);
    QVERIFY2(growth.isWithinLimit(), qPrintable(growth.report()));
}

void BrowserGrowthTest::textsWithoutBlanksAreShownInProportion_data()
{
    QTest::addColumn<QString>("joint");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("shown") << QString() << false;
    QTest::newRow("joined by no-break spaces") << u"\u00a0"_qs << false;
    QTest::newRow("replaced by a short text") << QString() << true;
}

/// A damaged template may hold a megabyte without a blank in a text, and the grid shows its editor at once.
void BrowserGrowthTest::textsWithoutBlanksAreShownInProportion()
{
    QFETCH(QString, joint);
    QFETCH(bool, replaced);
    Workbench bench(Workbench::Grid);
    KaProperty *property = bench.add(bench.texts);
    QWidget *editor = bench.editor(property);
    const auto show = [&](const QString &text) {
        bench.texts->setValue(property, text);
        editor->repaint();
    };
    const auto longText = [&](int size) { return QString("x" + joint).repeated(size / (1 + joint.size())); };
    const Growth growth = replaced ? measureGrowth([&](int) { show("a few words"); }, 2000, 40000,
                                                   [&](int size) { show(longText(size)); })
                                   : measureGrowth([&](int size) { show(longText(size)); }, 2000, 40000,
                                                   [&](int) { show({}); });
    QVERIFY2(growth.isWithinLimit(), qPrintable(growth.report()));
}

KAM_TEST_MAIN(BrowserGrowthTest)
#include "browsergrowthtest.moc"
