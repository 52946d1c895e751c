// The property widget's frame, groups and item operations, and the window that shares its tree.

#include "sampleeditor.h"

#include <kafc/kapref.h>
#include <kamprofilepropertywidget/kaprofilepropertymanager.h>
#include <kamprofilepropertywidget/profilepropertywindow.h>
#include <kapropertybrowser/browsers/katreepropertybrowser.h>
#include <kapropertybrowser/kaproperty.h>
#include <support/editing.h>
#include <support/samples.h>
#include <support/testsupport.h>

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QTextBrowser>
#include <QTimeEdit>
#include <QToolButton>

using namespace TestSupport;

namespace {

// Finds a group menu entry by its displayed text, so the text must be in the widget's current
// language. A missing entry aborts the run through qFatal(), so callers use the result without a
// null check.
QAction *menuEntry(const KaProfilePropertyWidget &widget, const QString &text)
{
    for (QAction *entry : groupMenuOf(widget)->actions()) {
        if (entry->text() == text)
            return entry;
    }
    qFatal("The menu has no entry %s", qPrintable(text));
}

/// Wires @p window to @p widget as their owner does.
void follow(ProfilePropertyWindow &window, KaProfilePropertyWidget &widget)
{
    // This connection only brings later replacements. A tree that the widget already has is handed
    // over by the setRootProperty() call below, and both are needed.
    QObject::connect(&widget, &KaProfilePropertyWidget::rootPropertyReplaced, &window,
                     &ProfilePropertyWindow::slotRootPropertyReplaced);
    window.setRootProperty(widget.rootProp());
    // Done before the next connection, so this first switch to "all" does not reach
    // slotVisibleGroupChanged().
    window.propWidget()->setVisibleGroup("all", false);
    QObject::connect(window.propWidget(), &KaProfilePropertyWidget::visibleGroupChanged, &window,
                     &ProfilePropertyWindow::slotVisibleGroupChanged);
    window.resize(420, 800);
}

// Looks an item up in the window's own browser, after showing and activating the window. The item
// may be taken from the widget that the window follows, because both show the same tree. The
// editor comes back as a plain QWidget, and callers cast it where they need its type.
QWidget *editorIn(ProfilePropertyWindow &window, KaProperty *item)
{
    showActive(&window);
    return editorOf(browserOf(*window.propWidget()), item);
}

using Closing = std::function<void(std::unique_ptr<ProfilePropertyWindow> &)>;

} // namespace

// Qt Test runs each private slot as a test, apart from the specially named ones: initTestCase()
// runs once, init() runs before every test and again for every data row, and a slot ending in
// _data supplies the rows for the test of the same name.
class PropertyWidgetTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadSampleProfiles(); }
    void init();

    void menuOffersTheGroups();
    void pickingAGroupShowsIt();
    void tabOrderStartsWithTheButtons();
    void advancedOptionsFollowTheSetting();
    void itemOperations();
    void focusedItemIsReportedAgain();
    void sizesAndRectanglesAreEditedByTheirParts();
    void treeIsKeptForTheSameTemplate();

    void floatButton();
    void moreButton_data();
    void moreButton();
    void tipsShowTheCurrentItem();
    void settingsSurviveTheWidgets();

    void windowAndWidgetShowOneTree();
    void windowFollowsALanguageChange();
    void windowFollowsALoadFromInsideALoad();
    void hostMayLoadOnALateCommit_data();
    void hostMayLoadOnALateCommit();
    void windowSignals();
    void eitherMayBeDestroyedFirst_data();
    void eitherMayBeDestroyedFirst();
    void adoptedTreeIsNeverDeleted();
};

void PropertyWidgetTest::init()
{
    useFreshDataDir();
    // Menu entries and editor choices are looked up by their English texts, and
    // windowFollowsALanguageChange() leaves the store in German, so the language is set again for
    // each test.
    store().setLang("en_US");
}

void PropertyWidgetTest::menuOffersTheGroups()
{
    // Builds a throwaway widget for each combination and joins its menu texts. An entry without
    // text leaves two bars in a row, as between "All" and the advanced entry in the second
    // expectation.
    const auto entries = [](bool treeMode, bool advancedEntry) {
        const KaProfilePropertyWidget widget(nullptr, {}, treeMode, false, advancedEntry);
        QStringList texts;
        for (const QAction *entry : groupMenuOf(widget)->actions())
            texts.append(entry->text());
        return texts.join('|');
    };
    QCOMPARE(entries(false, false), "General|Video|Picture|Audio|Metadata");
    QCOMPARE(entries(true, true), "General|Video|Picture|Audio|Metadata|All||Show Advanced Video Options");
}

void PropertyWidgetTest::pickingAGroupShowsIt()
{
    SampleEditor widget({sampleRecord("mp3")});
    // Both signals write to one list, so the comparisons below check their order as well as their
    // number. The "picked" prefix marks the signal that only a menu choice sends here.
    QStringList reports;
    connect(&widget, &SampleEditor::visibleGroupChanged, this,
            [&](const QString &group) { reports << group; });
    connect(&widget, &SampleEditor::visibleGroupChangedForTQZ, this,
            [&](const QString &group) { reports << "picked " + group; });
    QCOMPARE(shownRows(widget), QStringList({"ab/", "ac", "vol", "vs", "/filename"}));

    // Three requests for the same group give one report of each kind: the second trigger and the
    // direct call find the group already shown and add nothing.
    menuEntry(widget, "Audio")->trigger();
    menuEntry(widget, "Audio")->trigger();
    widget.setVisibleGroup("audiostream", false);
    QCOMPARE(shownRows(widget), QStringList{"/audiostream"});
    QCOMPARE(std::exchange(reports, {}), QStringList({"audiostream", "picked audiostream"}));

    // With true as the second argument, the group is reported again although it is already shown.
    // The request for "all" that follows leaves the audio rows in place and adds no report, so the
    // list holds one entry.
    widget.setVisibleGroup("audiostream", true);
    widget.setVisibleGroup("all", false);
    QCOMPARE(shownRows(widget), QStringList{"/audiostream"});
    QCOMPARE(std::exchange(reports, {}), QStringList{"audiostream"});

    // An mp3 has no video group. The pick is still announced, but no visibleGroupChanged follows
    // and no rows are left.
    menuEntry(widget, "Video")->trigger();
    QCOMPARE(shownRows(widget), QStringList());
    QCOMPARE(reports, QStringList{"picked videostream"});

    // The earlier pick of the video group was remembered, so it takes effect as soon as a record
    // that has this group is loaded.
    widget.load({sampleRecord("mp4")});
    QCOMPARE(shownRows(widget), QStringList{"/videostream"});
}

void PropertyWidgetTest::tabOrderStartsWithTheButtons()
{
    SampleEditor widget;
    QList<QWidget *> order;
    // The editor starts without records, so that this connection exists before the load that sends
    // the order.
    connect(&widget, &SampleEditor::rearrangeTabOrder, this,
            [&](const QList<QWidget *> &list) { order = list; });

    widget.load({sampleRecord("mp3")});

    // Seven matches the two buttons plus the five rows that the mp3 sample shows in its General
    // group: ab/, ac, vol, vs and /filename.
    QCOMPARE(order.size(), 7);
    QCOMPARE(order[0]->objectName(), "profile_property_widget_menu_button");
    QCOMPARE(order[1]->objectName(), "makePropFloatBtn");
    QCOMPARE(order[2], widget.editor("simple:ab/"));
}

void PropertyWidgetTest::advancedOptionsFollowTheSetting()
{
    SampleEditor widget({sampleRecord("mp4")});
    QAction *entry = menuEntry(widget, "Show Advanced Video Options");

    widget.pick("videostream:/vcodec", "MPEG-4");
    QVERIFY(!widget.item("videostream:qmin")->isVisible());
    QVERIFY(!widget.item("videostream:vtag")->isVisible());

    // An item hidden by the caller must stay hidden when the advanced options appear. It is hidden
    // first, so that the trigger below would bring it back if the two reasons for hiding were
    // mixed up.
    widget.setItemVisible("aspect", false);
    entry->trigger();
    QVERIFY(KaPref::value("show_adv_option").toBool());
    QVERIFY(widget.editor("videostream:vtag")->isVisible());
    QVERIFY(!widget.editor("videostream:aspect")->isVisible());

    // The setting is changed directly and not through the entry. Once the menu has been opened,
    // both the check mark and the items must agree with the setting. popup() returns at once,
    // where exec() would block the test.
    KaPref::setValue("show_adv_option", false, false);
    groupMenuOf(widget)->popup({});
    QVERIFY(!entry->isChecked());
    QVERIFY(!widget.item("videostream:vtag")->isVisible());
}

void PropertyWidgetTest::itemOperations()
{
    SampleEditor widget({sampleRecord("mp4")});
    QSignalSpy changes(&widget, &SampleEditor::propertyChanged);

    // The id has no group prefix, so the value goes to the item "s" in the general group and to
    // the one in the video group.
    widget.setItemValue("s", "640x480");
    QCOMPARE(widget.text("simple:s"), "640x480");
    QCOMPARE(widget.text("videostream:s"), "640x480");
    widget.setAllItemEnable(false);
    QVERIFY(!widget.editor("simple:vol")->isEnabled());
    // The exclusive call gives the named item the state and the others the opposite one.
    // Everything was disabled just before, so "b" being enabled shows that the others were really
    // changed.
    widget.setItemEnableExclusive("vol", false);
    QVERIFY(widget.getItemEnable("b") && !widget.getItemEnable("vol"));
    widget.setItemEnable("vol", true);
    QVERIFY(widget.editor("simple:vol")->isEnabled());
    // None of the plain setters above may count as a change by the user.
    QCOMPARE(changes.count(), 0);

    // One call gives two reports, in step with the two items that carry the id "s".
    widget.setItemValueWithSignal("s", "320x240");
    QCOMPARE(changes.count(), 2);

    QStringList linked;
    connect(&widget, &SampleEditor::asyncLinkedPropertyValue, this,
            [&](KaProperty *, const QString &id) { linked.append(id); });
    // The handler answers through the reference parameter, which works because the slot runs
    // directly, within the emit. Setting it to true rejects the new value, so the pick of "50%"
    // below sends no propertyChanged.
    connect(&widget, &SampleEditor::asyncVerifyPropertyValue, this,
            [](KaProperty *, const QString &, bool &ignore) { ignore = true; });
    changes.clear();
    widget.pick("simple:vol", "50%");
    QCOMPARE(changes.count(), 0);
    // Both handlers were connected before the volume was picked, so a list holding just "ac" also
    // shows that "vol" is not passed on as a linked item.
    widget.pick("simple:ac", "Mono");
    QCOMPARE(linked, QStringList{"ac"});
}

void PropertyWidgetTest::focusedItemIsReportedAgain()
{
    SampleEditor widget({sampleRecord("mp4")});
    widget.editor("simple:vs")->setFocus();
    const QSignalSpy changes(&widget, &SampleEditor::propertyChanged);

    // Two calls in a row must give one report, which names the focused item as its first argument.
    widget.refreshFocusProperty(false);
    widget.refreshFocusProperty(false);

    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes[0][0].value<KaProperty *>(), widget.item("simple:vs"));
}

void PropertyWidgetTest::sizesAndRectanglesAreEditedByTheirParts()
{
    SampleEditor widget;
    // A template made for this test, as it needs one item of each compound type. Their parts
    // become sub-properties, found by names such as "Width" and "Y".
    QDomDocument doc;
    doc.setContent(QByteArray(R"(<format><simple id="/simple" dtype="group">
        <pad id="pad" dtype="size"/><crop id="crop" dtype="rect"/></simple></format>)"));
    QVERIFY(widget.setProfileTemplate(&doc));
    widget.setItemValue("pad", QSize(4, 8));
    widget.setItemValue("crop", QRect(0, 0, 100, 50));
    widget.refreshVisibleGroup();

    enterInto(editorOf<QSpinBox>(browserOf(widget), widget.item("simple:pad")->findProperty("Width")), "16");
    enterInto(editorOf<QSpinBox>(browserOf(widget), widget.item("simple:crop")->findProperty("Y")), "20");

    // Editing one part keeps the others: 4 x 8 with width 16 gives 16 x 8. Setting Y to 20 moves
    // the rectangle and leaves its size at 100 x 50.
    QCOMPARE(widget.collected().values,
             QVariantMap({{"pad", QSize(16, 8)}, {"crop", QRect(0, 20, 100, 50)}}));
}

void PropertyWidgetTest::treeIsKeptForTheSameTemplate()
{
    const QString folder = useFreshDataDir();
    KamProfileData record;
    record.url = folder + "/bare.format.xml";
    writeFile(record.url, R"(<format unique_id="bare"><offset id="itsoffset"/></format>)");
    // The template must be in the store before an editor is given a record whose url names it.
    store().addFormatTemplate(record.url);
    SampleEditor widget({record});
    // The spy starts after the first load, so building the first tree is not counted. The second
    // load uses the same template and may only change the value.
    const QSignalSpy rebuilds(&widget, &SampleEditor::rootPropertyReplaced);

    record.values["itsoffset"] = "5";
    widget.load({record});

    QCOMPARE(rebuilds.count(), 0);
    QCOMPARE(widget.text("itsoffset"), "5");
}

void PropertyWidgetTest::floatButton()
{
    // Set before the widget is built, which takes the button's first state from it. The window
    // counts as visible, so the first click asks to hide it and the second to show it.
    KaPref::setValue("property_window_visible", true, false);
    SampleEditor widget;
    auto *button = widget.findChild<QToolButton *>("makePropFloatBtn");
    const QSignalSpy requests(&widget, &SampleEditor::showFloatWindow);

    QTest::mouseClick(button, Qt::LeftButton);
    // The tip names what the next click will do, not the present state.
    QCOMPARE(button->toolTip(), "Show advanced profile settings");
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->toolTip(), "Hide advanced profile settings");

    // QSignalSpy is itself a list of argument lists, so a copy of that part can be compared in one
    // step.
    QCOMPARE(QList<QVariantList>(requests), QList<QVariantList>({{false}, {true}}));
}

void PropertyWidgetTest::moreButton_data()
{
    QTest::addColumn<bool>("treeMode");
    QTest::newRow("column") << false;
    QTest::newRow("tree, which has no place") << true;
}

void PropertyWidgetTest::moreButton()
{
    QFETCH(bool, treeMode);
    KaPref::setValue("button_adv_show", true, false);
    // The fourth constructor argument selects the "More" button, and the float button is then
    // absent, as checked below. The third one is the tree mode of the row.
    KaProfilePropertyWidget widget(nullptr, {}, treeMode, true, false);
    KamProfileData record = sampleRecord("mp3");
    widget.setVisibleGroup("simple", false);
    widget.putProfileData({&record});
    widget.show();
    auto *button = widget.findChild<QPushButton *>("switchAdvancedBtn");
    const QSignalSpy requests(&widget, &SampleEditor::showFloatWindow);
    // In tree mode the browser stays hidden even though a record is loaded.
    QCOMPARE(browserOf(widget)->isVisible(), !treeMode);
    QVERIFY(!widget.findChild<QToolButton *>("makePropFloatBtn"));

    // The setting was already true, yet the first click still asks for the window to be shown.
    // Setting the language again must not put the button's text back to its closed form.
    button->click();
    widget.setLang("en_US");
    QCOMPARE(button->text(), "More <<");
    QVERIFY(KaPref::value("button_adv_show").toBool());
    button->click();
    QCOMPARE(button->text(), "More >>");

    QCOMPARE(QList<QVariantList>(requests), QList<QVariantList>({{true}, {false}}));
}

void PropertyWidgetTest::tipsShowTheCurrentItem()
{
    SampleEditor widget({sampleRecord("mp4")});
    ProfilePropertyWindow window;
    follow(window, widget);
    KaProfilePropertyWidget *inner = window.propWidget();
    const auto *tips = inner->findChild<QTextBrowser *>("rk_pb_tips");
    // find() returns a cursor with the first "e" selected, and its format gives the colour in
    // which the text is really drawn. The tip must therefore contain that letter.
    const auto tipColor = [tips] { return tips->document()->find("e").charFormat().foreground().color(); };
    QCOMPARE(inner->defaultInfoTextColor(), "0");

    // The returned editor is not used. The call is made because it shows the window and makes the
    // item current, which brings up its tip.
    editorIn(window, widget.item("videostream:aspect"));
    // Each part is limited to 255 and an empty part counts as 0, so "300||3" becomes 255|0|3. The
    // next value has two parts instead of three and is ignored.
    inner->setDefaultInfoTextColor("300||3");
    inner->setDefaultInfoTextColor("1|2");
    QCOMPARE(inner->defaultInfoTextColor(), "255|0|3");
    QCOMPARE(tipColor(), QColor(255, 0, 3));

    editorIn(window, widget.item("videostream:b"));
    QVERIFY(tips->isVisible());
    QCOMPARE(tips->toPlainText(), widget.item("videostream:b")->toolTip());
    QCOMPARE(tipColor(), QColor(255, 0, 3));

    // A load with another template replaces the tree, so the tip of an item that has gone must not
    // stay on screen.
    widget.load({sampleRecord("mp3")});
    QCOMPARE(tips->toPlainText(), "");
}

void PropertyWidgetTest::settingsSurviveTheWidgets()
{
    const auto treeOf = [](const QWidget &window) { return window.findChild<KaTreePropertyBrowser *>(); };
    const auto splitterOf = [](const QWidget &window) {
        return window.findChild<QSplitter *>("rk_pb_splitter");
    };
    // Both windows get the same size, as otherwise their splitter sizes could not be compared.
    const auto show = [](QWidget &window) {
        window.resize(400, 600);
        showActive(&window);
    };
    // The temporary editor is destroyed at the end of this statement, so the group read further
    // down must have outlived it.
    SampleEditor().setVisibleGroup("metadata", false);
    QList<int> sizes;
    {
        ProfilePropertyWindow window;
        show(window);
        QCOMPARE(treeOf(window)->splitterPosition(), 150);
        treeOf(window)->setSplitterPosition(220);
        splitterOf(window)->setSizes({200, 300});
        // QSplitter fits the requested sizes to the space it has, so the sizes it really took are
        // kept for the comparison, not 200 and 300.
        sizes = splitterOf(window)->sizes();
        window.propWidget()->setVisibleGroup("audiostream", false);
    }

    // The widget and the window's inner widget keep their groups under separate keys, so neither
    // choice overwrites the other.
    QCOMPARE(KaPref::value("property_widget_visible_group"), "metadata");
    QCOMPARE(KaPref::value("property_window_visible_group"), "audiostream");
    ProfilePropertyWindow window;
    show(window);
    QCOMPARE(treeOf(window)->splitterPosition(), 220);
    QCOMPARE(splitterOf(window)->sizes(), sizes);
}

void PropertyWidgetTest::windowAndWidgetShowOneTree()
{
    SampleEditor widget({sampleRecord("mp3")});
    const QSignalSpy changes(&widget, &SampleEditor::propertyChanged);
    ProfilePropertyWindow window;
    follow(window, widget);
    KaProfilePropertyWidget *inner = window.propWidget();
    const QSignalSpy innerChanges(inner, &SampleEditor::propertyChanged);

    widget.load({sampleRecordWith("mp4", {{"/vcodec", "mpeg4"}})});
    QCOMPARE(inner->rootProp(), widget.rootProp());
    QCOMPARE(shownRows(*inner),
             QStringList({"ss", "t", "itsoffset", "/videostream", "/audiostream", "/metadata"}));
    QVERIFY(!widget.item("videostream:vtag")->isVisible());
    // isHidden() tells whether the button itself was hidden. A check with isVisible() would also
    // pass just because its window is not on screen.
    QVERIFY(inner->findChild<QToolButton *>("makePropFloatBtn")->isHidden());
    QCOMPARE(KaPref::value("property_window_visible_group"), "all");
    // Loading is not an edit. Handlers that load from propertyChanged rely on this, or they would
    // call themselves without end.
    QCOMPARE(changes.count(), 0);

    const auto *rate = qobject_cast<QComboBox *>(widget.editor("audiostream:ar"));
    // The edit is made in the window and must appear in the widget's existing combo box, with one
    // report from the widget. The inner widget reports none of the edits in this test, as its spy
    // shows at the end.
    pickEntry(editorIn(window, widget.item("audiostream:ar")), "48000");
    QCOMPARE(rate->currentText(), "48000");
    QCOMPARE(changes.count(), 1);

    // Choosing another codec brings in dependent items, which must get editors in both views.
    pickEntry(editorIn(window, widget.item("audiostream:/acodec")), "MP3");
    QVERIFY(widget.editor("audiostream:vbrquality"));
    QVERIFY(editorIn(window, widget.item("audiostream:/cbrorvbr")));

    auto *start = qobject_cast<QTimeEdit *>(editorIn(window, widget.item("ss")));
    QVERIFY(start);
    // Up steps the first section of the time editor, the hours, so 00:00:00 becomes 01:00:00.
    // Return then commits the value.
    QTest::keyClick(start, Qt::Key_Up);
    QTest::keyClick(start, Qt::Key_Return);
    QCOMPARE(widget.collectedText("ss"), "01:00:00");
    QCOMPARE(innerChanges.count(), 0);
}

void PropertyWidgetTest::windowFollowsALanguageChange()
{
    // Two records with the same codec and tag but different bit rates, so that a mixed value,
    // shown as "[Multi-values]", has to survive the change too.
    SampleEditor widget({sampleRecordWith("mp4", {{"/vcodec", "mpeg4"}, {"vtag", "DIVX"}}),
                         sampleRecordWith("mkv", {{"/vcodec", "mpeg4"}, {"vtag", "DIVX"}})});
    ProfilePropertyWindow window;
    follow(window, widget);
    KaProfilePropertyWidget *inner = window.propWidget();
    const QStringList rows = shownRows(*inner);
    const QVariantMap values = widget.collected().values;

    // The store changes first, so that the texts are there when the widgets ask for them. The
    // window's inner widget needs its own call for its menu, and that call must leave it on the
    // widget's tree.
    store().setLang("de_DE");
    widget.setLang("de_DE");
    inner->setLang("de_DE");

    QCOMPARE(inner->rootProp(), widget.rootProp());
    QCOMPARE(shownRows(*inner), rows);
    QCOMPARE(groupMenuOf(*inner)->actions().first()->text(), "Allgemein");
    QCOMPARE(widget.collected().values, values);
    QCOMPARE(widget.text("videostream:b"), "[Multi-values]");
}

void PropertyWidgetTest::windowFollowsALoadFromInsideALoad()
{
    SampleEditor widget;
    // Connected before the window, which therefore hears of the first tree when that has gone.
    connect(
        &widget, &SampleEditor::rootPropertyReplaced, this, [&] { widget.load({sampleRecord("mp3")}); },
        Qt::SingleShotConnection);
    ProfilePropertyWindow window;
    follow(window, widget);

    // The mp4 load emits, and the first handler loads the mp3 before the window has been told
    // anything. The window hears of the mp3 tree from the inner emit, and then of the replaced mp4
    // tree from the outer one. It must keep the newer tree. The single-shot connection stops the
    // inner load from calling the handler again.
    widget.load({sampleRecord("mp4")});

    QCOMPARE(window.propWidget()->rootProp(), widget.rootProp());
    QCOMPARE(shownRows(*window.propWidget()), QStringList({"ss", "t", "/audiostream", "/metadata"}));
}

void PropertyWidgetTest::hostMayLoadOnALateCommit_data()
{
    using Window = std::unique_ptr<ProfilePropertyWindow>;
    QTest::addColumn<Closing>("closeEditor");
    // The data stream takes the column type from its argument, so the lambda has to be wrapped: a
    // bare one would not match the Closing column.
    QTest::newRow("focus refresh") << Closing(
        [](Window &window) { window->propWidget()->refreshFocusProperty(true); });
    QTest::newRow("window closed") << Closing([](Window &window) { window->close(); });
    QTest::newRow("window deleted") << Closing([](Window &window) { window.reset(); });
}

void PropertyWidgetTest::hostMayLoadOnALateCommit()
{
    QFETCH(Closing, closeEditor);
    SampleEditor widget({sampleRecord("mp4")});
    auto window = std::make_unique<ProfilePropertyWindow>();
    follow(*window, widget);
    // The text is typed but not committed, so closing the editor is what delivers it.
    typeInto(editorIn(*window, widget.item("metadata:title")), "Half typed");
    // Stands in for an owner that saves and reloads its records on each change. The reload then
    // runs while the window is still handing over the late value.
    connect(&widget, &SampleEditor::propertyChanged, this, [&] {
        widget.getProfileData(widget.records[0]);
        widget.putProfileData(widget.recordPointers());
    });

    closeEditor(window);

    // The commit may only arrive through the event loop, so the check is repeated until it holds
    // or times out.
    QTRY_COMPARE(widget.records[0].values["title"].toString(), "Half typed");
    QCOMPARE(widget.text("metadata:title"), "Half typed");
    // The pointer is null only in the row that deletes the window. In the others the window must
    // still show rows after the reload.
    QVERIFY(!window || !shownRows(*window->propWidget()).isEmpty());
}

void PropertyWidgetTest::windowSignals()
{
    ProfilePropertyWindow window;
    window.updateResource();
    showActive(&window);
    // The search is limited to direct children, since the inner widget has push buttons of its own
    // kind further down the tree.
    auto *button = window.findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    const QSignalSpy applied(&window, &ProfilePropertyWindow::applyProfileToAllItem);
    const QSignalSpy closed(&window, &ProfilePropertyWindow::closed);
    QCOMPARE(window.windowTitle(), "Advanced Profile Settings");
    QCOMPARE(button->text(), "Apply to All");

    QTest::mouseClick(button, Qt::LeftButton);
    // A disabled button ignores clicks, so the second one must not raise the count above one.
    window.setApplyToAllEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton);
    window.close();

    QCOMPARE(applied.count(), 1);
    QCOMPARE(closed.count(), 1);
}

void PropertyWidgetTest::eitherMayBeDestroyedFirst_data()
{
    QTest::addColumn<bool>("windowFirst");
    QTest::newRow("window") << true;
    QTest::newRow("widget") << false;
}

void PropertyWidgetTest::eitherMayBeDestroyedFirst()
{
    QFETCH(bool, windowFirst);
    auto widget = std::make_unique<SampleEditor>(QList{sampleRecord("mp4")});
    auto window = std::make_unique<ProfilePropertyWindow>();
    follow(*window, *widget);
    // Both views hold uncommitted text, so whichever goes first is destroyed with an open editor
    // on the shared tree.
    typeInto(widget->editor("metadata:artist"), "Half typed");
    typeInto(editorIn(*window, widget->item("metadata:title")), "Half typed");
    const QPointer<QMenu> menu = groupMenuOf(*widget);

    if (windowFirst) {
        window.reset();
        showActive(widget.get());
        widget->pick("videostream:/vcodec", "MPEG-4");
        // The widget must still be able to change the tree after the window has gone: picking the
        // codec also sets the matching tag.
        QCOMPARE(widget->collectedText("vtag"), "mp4v");
        return;
    }

    widget.reset();
    KaProfilePropertyWidget *inner = window->propWidget();
    KamProfileData record = sampleRecord("mp3");
    // The widget took the tree with it. These calls must all do nothing harmful without one, and
    // putProfileData() must not make the window build a tree of its own.
    inner->putProfileData({&record});
    inner->setItemValue("b", 1);
    inner->setLang("de_DE");
    inner->refreshFocusProperty(true);
    inner->refreshVisibleGroup();
    QVERIFY(!menu);
    QVERIFY(!inner->rootProp());
    QVERIFY(shownRows(*inner).isEmpty());

    // The same window is wired to a new owner and must work as before. Declared after the window,
    // this editor is also destroyed before it at the end of the test.
    SampleEditor successor({record});
    follow(*window, successor);
    pickEntry(editorIn(*window, successor.item("audiostream:ar")), "48000");
    QCOMPARE(successor.collectedText("ar"), "48000");
}

void PropertyWidgetTest::adoptedTreeIsNeverDeleted()
{
    SampleEditor first({sampleRecord("mp4")});
    SampleEditor second({sampleRecord("mp3")});
    SampleEditor adopter({sampleRecord("png")});
    // The QPointer becomes null when the manager of the adopter's own tree is deleted, which must
    // have happened by the check below.
    const QPointer<QObject> ownManager = adopter.rootProp()->propertyManager();

    // Taking over a foreign tree drops the adopter's own one, but a foreign tree must outlive both
    // its replacement by another and the final nullptr. The two collected values below are read
    // from those trees to show it.
    adopter.setRootProperty(first.rootProp());
    adopter.setRootProperty(second.rootProp());
    adopter.setRootProperty(nullptr);
    adopter.setLang("en_US");
    QVERIFY(!ownManager);
    QCOMPARE(first.collectedText("f"), "mp4");
    QCOMPARE(second.collectedText("f"), "mp3");

    // The adopter does not follow, so it is left without a tree.
    second.load({sampleRecord("wav")});
    QVERIFY(!adopter.rootProp());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it is included below, after the class.
KAM_TEST_MAIN(PropertyWidgetTest)
#include "propertywidgettest.moc"
