/*
 * Checks, through simulated keys and clicks, how property editors and their managers keep each
 * other up to date. A test puts a property into the Workbench's browser, operates the editor
 * widget, then compares the manager's value, the signals sent and the property's valid flag. Many
 * tests first mark the property not valid, because what counts as an edit is seen from whether
 * that flag comes back. init() builds a new Workbench before each run of a test and cleanup()
 * destroys it, so properties and editors never pass from one test to the next.
 */
#include "workbench.h"

#include <kafc/kapref.h>
#include <kapropertybrowser/editors/kabooledit.h>
#include <kapropertybrowser/multivalues.h>

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>

using namespace TestSupport;

namespace {

// Stands in place of an index when the value is a text outside the enum's names; setValue() then
// takes that text as a further argument.
constexpr int TemporaryEntry = KaEnumPropertyManager::TemporaryEntry;

QStringList rowsOf(const QComboBox *box)
{
    QStringList rows;
    for (int row = 0; row < box->count(); ++row)
        rows << box->itemText(row);
    return rows;
}

// Puts an enum property into the state used for differing values. The text and the valid flag are
// set separately, and the flag goes last so that it holds whatever setValue() does to it.
void setDiffering(KaEnumPropertyManager *manager, KaProperty *property)
{
    manager->setValue(property, TemporaryEntry, multiValues);
    property->setValid(false);
}

} // namespace

/// Every test runs in both browsers.
class EditorsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // These rows are global data, so Qt Test runs each test function once per row and init() can
    // fetch the kind.
    void initTestCase_data() { Workbench::addKinds(); }
    void init();
    // Runs after each data row too, also when a check has failed and the test returned early.
    void cleanup() { bench.reset(); }

    void spinBoxWritesWhenTypingEnds();
    void slidersWriteEveryStep();
    void numberEditorsFollowRangeAndStep();
    void anEditReachesTheOtherBrowser();
    void compoundValuesAreEditedByTheirParts();

    void lineEditWritesOnCommit();
    void lineEditValidates_data();
    void lineEditValidates();
    void openLineEditTakesTheLatestValidation();
    void uneditedLineStaysNotValid_data();
    void uneditedLineStaysNotValid();
    void retypedLineBecomesValid();
    void textEditKeepsTextAsItIs();
    void tabbingThroughTextWritesNothing();

    void timeIsWrittenWhenEditingEnds();
    void pendingTimeYieldsToTheManager();

    void checkBoxLeavesTheMiddleState();
    void checkBoxTakesClicksBesideTheBox();

    void pickIsValidBeforeItIsWrittenAndReported();
    void temporaryEntryIsPaintedOverTheRow();
    void rowUnderTheTemporaryEntryCanBePicked_data();
    void rowUnderTheTemporaryEntryCanBePicked();
    void undonePickStaysUndone();
    void typedTextBecomesTheTemporaryEntry();
    void typedNameSelectsItsEntry();
    void comboFollowsNewNames();
    void popupHasRoomForItsRows();
    void listTakesNoSizeFromItsRows_data();
    void listTakesNoSizeFromItsRows();
    void historyIsListedOnlyForTheDuration_data();
    void historyIsListedOnlyForTheDuration();
    void durationRowsPairByText();

private:
    // Holds a Workbench only between init() and cleanup(). Pointers taken from it must not outlive
    // the test that took them.
    std::unique_ptr<Workbench> bench;
};

// Runs before each test function and each of its data rows, so the tests can be run alone or in
// any order.
void EditorsTest::init()
{
    QFETCH_GLOBAL(int, kind);
    // Comes before the Workbench is built, so that nothing in it starts out with the former data
    // directory.
    useFreshDataDir();
    bench = std::make_unique<Workbench>(kind);
}

// A spin box that tracks the keyboard would report 1, 12 and 123 as the digits arrive. Here the
// count must stay 0 until Return and then be exactly 1.
void EditorsTest::spinBoxWritesWhenTypingEnds()
{
    KaProperty *property = bench->add(bench->ints);
    property->setValid(false);
    const QSignalSpy changes(bench->ints, &KaIntPropertyManager::valueChanged);

    auto *editor = bench->editor<QSpinBox>(property);
    typeInto(editor, "123");
    QCOMPARE(changes.size(), 0);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(bench->ints->value(property), 123);
    QVERIFY(property->isValid());
}

// In contrast to the spin box, one key or click is written at once, with no Return and no loss of
// focus. Both managers have the same class, so the widget's class is checked to tell that each got
// its own kind of editor.
void EditorsTest::slidersWriteEveryStep()
{
    for (KaIntPropertyManager *manager : {bench->sliderInts, bench->scrollBarInts}) {
        KaProperty *property = manager->addProperty("volume");
        manager->setRange(property, 100, 500);
        manager->setSingleStep(property, 5);
        manager->setValue(property, 300);
        property->setValid(false);
        bench->browser->addProperty(property);

        auto *editor = bench->editor<QAbstractSlider>(property);
        QVERIFY(editor->inherits(manager == bench->sliderInts ? "QSlider" : "QScrollBar"));
        QCOMPARE(editor->orientation(), Qt::Horizontal);
        // Building the editor and giving it its first value must not pass for an edit.
        QVERIFY(!property->isValid());
        QTest::keyClick(editor, Qt::Key_Right);
        const int stepped = manager->value(property);
        // Accepts 305 as well as 295: the size of the step is tested, not its direction.
        QCOMPARE(qAbs(stepped - 300), 5);
        QVERIFY(property->isValid());

        // A quarter of the width stands for about 200 in the range 100 to 500, left of the handle
        // near 300. The value falls whether the style moves by a page or jumps to the click.
        QTest::mouseClick(editor, Qt::LeftButton, {}, {editor->width() / 4, editor->height() / 2});
        QVERIFY(manager->value(property) < stepped);
    }
}

// Changes range and step while the editor is open, so the widget must take them over without being
// built again.
void EditorsTest::numberEditorsFollowRangeAndStep()
{
    for (KaIntPropertyManager *manager : {bench->ints, bench->sliderInts, bench->scrollBarInts}) {
        KaProperty *property = bench->add(manager);
        manager->setRange(property, 0, 100);
        manager->setValue(property, 80);
        const QWidget *editor = bench->editor(property);
        const QSignalSpy changes(manager, &KaIntPropertyManager::valueChanged);
        property->setValid(false);

        manager->setRange(property, 10, 50);
        manager->setSingleStep(property, 7);
        // The new range 10 to 50 no longer holds 80, so the value is clamped to 50, the nearest
        // end.
        QCOMPARE(editor->property("minimum"), 10);
        QCOMPARE(editor->property("value"), 50);
        QCOMPARE(editor->property("singleStep"), 7);
        // The one change is the clamp from 80 to 50. The new step alone reports nothing.
        QCOMPARE(changes.size(), 1);
        // A spin box shows the clamped value before it hears of it.
        QCOMPARE(property->isValid(), manager != bench->ints);
    }
}

// Both browsers show one property of one manager, so text entered in the first has to reach the
// second by way of the manager.
void EditorsTest::anEditReachesTheOtherBrowser()
{
    // A local object, destroyed when the test returns and thus before cleanup() destroys the
    // Workbench it is bound to.
    KaGroupBoxPropertyBrowser other;
    bench->bind(&other);
    KaProperty *property = bench->add(bench->strings);
    other.addProperty(property);

    enterInto(bench->editor(property), "shared");
    const auto *twin = editorOf<QLineEdit>(&other, property);
    QCOMPARE(twin->text(), "shared");
    // QLineEdit::setText() leaves the cursor at the end. Position 0 means it was moved back, which
    // keeps the start of a long text in view.
    QCOMPARE(twin->cursorPosition(), 0);
}

// The compound property is changed only through its subproperties, found by name. Each edit must
// replace one part and keep the others, as X does when {1, 2, 30, 40} becomes {16, 2, 30, 40}.
void EditorsTest::compoundValuesAreEditedByTheirParts()
{
    KaProperty *size = bench->add(bench->sizes);
    enterInto(bench->editor(size->findProperty("Height")), "480");
    QCOMPARE(bench->sizes->value(size), QSize(0, 480));

    KaProperty *rect = bench->add(bench->rects);
    bench->rects->setValue(rect, {1, 2, 30, 40});
    enterInto(bench->editor(rect->findProperty("X")), "16");
    QCOMPARE(bench->rects->value(rect), QRect(16, 2, 30, 40));

    KaProperty *policy = bench->add(bench->policies);
    pickEntry(bench->editor(policy->findProperty("Vertical Policy")), "Expanding");
    // End moves the editor to its maximum, which must be 255, the largest stretch factor a
    // QSizePolicy can hold.
    QTest::keyClick(bench->editor(policy->findProperty("Horizontal Stretch")), Qt::Key_End);
    QCOMPARE(bench->policies->value(policy).verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(bench->policies->value(policy).horizontalStretch(), 255);
}

void EditorsTest::lineEditWritesOnCommit()
{
    KaProperty *property = bench->add(bench->strings);
    property->setValid(false);
    // Records the flag at the moment of the signal. Reading it after the test's last step would
    // not show whether it was set before or after listeners were told.
    QList<bool> validWhenReported;
    connect(bench->strings, &KaStringPropertyManager::propertyChanged, this,
            [&](KaProperty *changed) { validWhenReported << changed->isValid(); });

    typeInto(bench->editor(property), "a/b");
    QVERIFY(validWhenReported.isEmpty());
    bench->leave();
    QCOMPARE(bench->strings->value(property), "a/b");
    // A single entry proves two things: leaving the editor reported one change, and the property
    // was valid by then.
    QCOMPARE(validWhenReported, {true});
}

// Each row gives the limits, the keys typed and what the manager holds afterwards. A top of 0
// makes a region of 0 to 0, which sets no limit: the first row still takes letters.
void EditorsTest::lineEditValidates_data()
{
    QTest::addColumn<QString>("regExp");
    QTest::addColumn<int>("intTop");
    QTest::addColumn<double>("doubleTop");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The key 1 fits no part of the expression and is dropped, while a and b go through.
    QTest::newRow("expression") << "[a-c]+" << 0 << 0.0 << ""
                                << "a1b"
                                << "ab";
    // Both keys are taken, since "ab" may still grow into "abc", but the unfinished text is not
    // written on commit and the value stays empty.
    QTest::newRow("incomplete match") << "abc" << 0 << 0.0 << ""
                                      << "ab"
                                      << "";
    // In German the point separates groups and the comma starts decimals. Neither may enter an
    // integer, so "1.,200" leaves 1200, which is within 5000.
    QTest::newRow("integers, without group separators") << ".*" << 5000 << 0.0 << ""
                                                        << "1.,200"
                                                        << "1200";
    // With both regions set, 0.5 passes although it is no integer, and its point is taken although
    // the German locale writes a comma.
    QTest::newRow("floating point wins, with a point") << ".*" << 10 << 1.0 << ""
                                                       << "0.5"
                                                       << "0.5";
    QTest::newRow("out of range") << ".*" << 0 << 1.0 << ""
                                  << "7"
                                  << "";
    // The mask supplies the colon itself. After 12 the next place wants a digit, so x is refused
    // and 34 fills the rest.
    QTest::newRow("mask") << ".*" << 0 << 0.0 << "99:99"
                          << "12x34"
                          << "12:34";
}

void EditorsTest::lineEditValidates()
{
    QFETCH(QString, regExp);
    QFETCH(int, intTop);
    QFETCH(double, doubleTop);
    QFETCH(QString, mask);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // The default locale belongs to the whole process. The guard copies it before the next line
    // changes it and puts it back even when a check fails and returns early.
    const auto restoreLocale = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    QLocale::setDefault(QLocale::German);

    KaProperty *property = bench->strings->addProperty("name");
    bench->strings->setRegExp(property, QRegularExpression(regExp));
    bench->strings->setIntRegion(property, 0, intTop);
    bench->strings->setDoubleRegion(property, 0, doubleTop);
    bench->strings->setInputMask(property, mask);
    // The row is added after the limits are set, so this test covers an editor that starts with
    // them. openLineEditTakesTheLatestValidation() covers changes to an open one.
    bench->browser->addProperty(property);

    enterInto(bench->editor(property), typed);
    QCOMPARE(bench->strings->value(property), stored);
}

// Sets one kind of validation after another on an open editor. The one set last must replace the
// one before, not add to it: "5" is refused under 0 to 1 and accepted under 5 to 5.
void EditorsTest::openLineEditTakesTheLatestValidation()
{
    KaProperty *property = bench->add(bench->strings);
    auto *editor = bench->editor<QLineEdit>(property);
    // Compares the text as well, because a validator may drop keys and leave a shorter text that
    // is acceptable in itself.
    const auto accepts = [editor](const QString &text) {
        typeInto(editor, text);
        return editor->text() == text && editor->hasAcceptableInput();
    };

    bench->strings->setDoubleRegion(property, 0, 1);
    QVERIFY(accepts("0.5") && !accepts("5"));
    bench->strings->setIntRegion(property, 5, 5);
    QVERIFY(accepts("5") && !accepts("4"));
    bench->strings->setRegExp(property, QRegularExpression("x+"));
    QVERIFY(accepts("xx") && !accepts("5"));
    // A lower end above the upper one, 9 to 2, takes validation away altogether. The expression
    // set before does not return either, or "anything" would be refused.
    bench->strings->setIntRegion(property, 9, 2);
    QVERIFY(accepts("anything"));
}

void EditorsTest::uneditedLineStaysNotValid_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<bool>("touched");
    QTest::newRow("untouched") << "" << false;
    QTest::newRow("typed into and put back") << "" << true;
    // The mask has room for digits only and cannot show the multi-values text. The editor's text
    // therefore differs from the value though nobody typed, and a plain comparison of the two
    // would take that for an edit.
    QTest::newRow("reshaped by a mask") << "00:00" << false;
}

// Passing through an editor must not overwrite a property that stands for differing values. Both
// the valid flag and the multi-values text have to survive the loss of focus.
void EditorsTest::uneditedLineStaysNotValid()
{
    QFETCH(QString, mask);
    QFETCH(bool, touched);
    KaProperty *property = bench->strings->addProperty("name");
    bench->strings->setInputMask(property, mask);
    bench->strings->setValue(property, multiValues);
    property->setValid(false);
    bench->browser->addProperty(property);

    QWidget *editor = bench->editor(property);
    editor->setFocus();
    if (touched) {
        // Puts the cursor at the end, so that the backspace removes just the x and the former text
        // is back, although the editor has seen typing.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, "x\b");
    }
    QTest::keyClick(editor, Qt::Key_Tab);
    // Makes sure that focus did move. If Tab had no effect, editing would not have ended and the
    // checks below would pass without testing anything.
    QVERIFY(!editor->hasFocus());
    QVERIFY(!property->isValid());
    QCOMPARE(bench->strings->value(property), multiValues);
}

// Typing the stored text again leaves the value as it was, so validity cannot depend on a change
// of value. The second half shows the limit: Return without any typing is no edit.
void EditorsTest::retypedLineBecomesValid()
{
    // An expression can keep "[Multi-values]" out, so that a property that is not valid shows an old value.
    KaProperty *property = bench->add(bench->strings);
    bench->strings->setValue(property, "12");
    property->setValid(false);
    enterInto(bench->editor(property), "12");
    QVERIFY(property->isValid());

    property->setValid(false);
    QTest::keyClick(bench->editor(property), Qt::Key_Return);
    QVERIFY(!property->isValid());
}

// A QTextEdit gives text back altered: line ends become \n and a no-break space becomes a plain
// one. The value must keep its own characters as long as the user does not touch them.
void EditorsTest::textEditKeepsTextAsItIs()
{
    KaProperty *property = bench->add(bench->texts);
    auto *editor = bench->editor<QTextEdit>(property);
    const QSignalSpy changes(bench->texts, &KaTextPropertyManager::valueChanged);

    bench->texts->setValue(property, "one\r\ntwo");
    QCOMPARE(bench->texts->value(property), "one\r\ntwo");
    const QString markup = u"<b>bold</b>\u00a0\nline"_qs;
    bench->texts->setValue(property, markup);
    // Two calls give two changes. A text edit that wrote its own version back after being filled
    // would raise the count.
    QCOMPARE(changes.size(), 2);

    property->setValid(false);
    QTest::keyClicks(editor, "ab");
    // A text edit writes on each key, so "a" and "b" add two changes to the two from before.
    QCOMPARE(changes.size(), 4);
    // The cursor stands at the start, so the keys go in front. The tags stay plain characters, and
    // the no-break space is still there after the trip through the editor.
    QCOMPARE(bench->texts->value(property), "ab" + markup);
    QVERIFY(property->isValid());
    QVERIFY(editor->height() >= 100);
}

// A QTextEdit normally inserts a tab character on Tab. As this editor writes on each key, that
// would replace the multi-values text and make the property valid.
void EditorsTest::tabbingThroughTextWritesNothing()
{
    KaProperty *property = bench->add(bench->texts);
    bench->texts->setValue(property, multiValues);
    property->setValid(false);

    QWidget *editor = bench->editor(property);
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(bench->texts->value(property), multiValues);
    QVERIFY(!property->isValid());
}

void EditorsTest::timeIsWrittenWhenEditingEnds()
{
    KaProperty *property = bench->add(bench->times);
    bench->times->setValue(property, QTime(8, 9));
    property->setValid(false);
    auto *editor = bench->editor<QTimeEdit>(property);
    QCOMPARE(editor->text(), "08:09:00");

    editor->setFocus();
    // Chooses the hours, so that three steps up go from 8 to 11 and the minutes stay at 9.
    editor->setCurrentSection(QTimeEdit::HourSection);
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(editor, Qt::Key_Up);
    // The steps show in the editor only. The manager keeps 08:09 until the focus leaves.
    QCOMPARE(bench->times->value(property), QTime(8, 9));
    bench->leave();
    QCOMPARE(bench->times->value(property), QTime(11, 9));
    QVERIFY(property->isValid());
}

// The editor holds a step not yet written when the manager gets a new time. The manager's time
// wins, and leaving the editor afterwards must not write the abandoned step.
void EditorsTest::pendingTimeYieldsToTheManager()
{
    KaProperty *property = bench->add(bench->times);
    bench->times->setValue(property, QTime(1, 0));
    for (const QTime later : {QTime(5, 0), QTime()}) {
        auto *editor = bench->editor<QTimeEdit>(property);
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Up);

        bench->times->setValue(property, later);
        // A QTimeEdit has no way to show an invalid time and falls back to midnight.
        QCOMPARE(editor->time(), later.isValid() ? later : QTime(0, 0));
        bench->leave();
        // In the second round the editor shows 00:00 while the value is an invalid QTime. Leaving
        // must not turn what is shown into a value.
        QCOMPARE(bench->times->value(property), later);
    }
}

// The middle state stands for differing values and can be set by the manager but not reached by
// the user: a click or Space has to lead to a definite state.
void EditorsTest::checkBoxLeavesTheMiddleState()
{
    // Registered under the property's name before that property is added, so that its editor comes
    // up with these words.
    bench->checkBoxFactory->insertTextShowMap("loop", "On", "Off");
    KaProperty *property = bench->add(bench->bools, "loop");
    auto *editor = bench->editor<KaBoolEdit>(property);
    auto *box = editor->findChild<QCheckBox *>();
    // Takes only the left 14 pixels, where the box is drawn. With the label in the picture, a
    // change of text alone would make the images differ.
    const auto indicator = [box] { return box->grab({0, 0, 14, box->height()}).toImage(); };
    QCOMPARE(box->text(), "Off");
    // Lets pending layout and painting finish first, as a picture taken too early could differ for
    // reasons other than the state.
    QCoreApplication::processEvents();
    const QImage unchecked = indicator();

    bench->bools->setValue(property, Qt::PartiallyChecked);
    property->setValid(false);
    QCOMPARE(box->text(), multiValues);
    QVERIFY(indicator() != unchecked);

    // The toggle goes by the last definite state. It was unchecked here, so the click gives
    // Checked; in the next round it is checked, so Space gives Unchecked.
    clickCheckBox(editor);
    QCOMPARE(bench->bools->value(property), Qt::Checked);
    QCOMPARE(box->text(), "On");
    QVERIFY(property->isValid());

    // The box stays checked underneath.
    bench->bools->setValue(property, Qt::PartiallyChecked);
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(bench->bools->value(property), Qt::Unchecked);

    // Hiding the text must also suppress the multi-values text of the middle state, not only the
    // words for on and off.
    editor->setTextVisible(false);
    bench->bools->setValue(property, Qt::PartiallyChecked);
    QCOMPARE(box->text(), "");
}

// A QCheckBox by itself reacts only to its indicator and label. This editor answers a left click
// over its full width, and the right button, tried first, must leave the state alone.
void EditorsTest::checkBoxTakesClicksBesideTheBox()
{
    KaProperty *property = bench->add(bench->bools);
    QWidget *editor = bench->editor(property);
    QCoreApplication::processEvents();
    auto *box = editor->findChild<QCheckBox *>();
    // Ten pixels in from the right edge, well past a short label such as "No".
    const QPoint beside(box->width() - 10, box->height() / 2);

    QTest::mouseClick(box, Qt::RightButton, {}, beside);
    QCOMPARE(box->text(), "No");
    QTest::mouseClick(box, Qt::LeftButton, {}, beside);
    QCOMPARE(box->text(), "Yes");
    QCOMPARE(bench->bools->value(property), Qt::Checked);
}

// Fixes the order listeners rely on: the property is valid first, then the change, the new value
// and the pick are reported. The name High occurs twice, so row 2 must give index 2 and not the
// first match, 1.
void EditorsTest::pickIsValidBeforeItIsWrittenAndReported()
{
    KaProperty *property = bench->addEnum(bench->enums, {"Low", "High", "High"});
    // Done before the connections are made, so that its own signals do not enter the list.
    setDiffering(bench->enums, property);
    QStringList events;
    connect(bench->enums, &KaEnumPropertyManager::propertyChanged, this,
            [&] { events << (property->isValid() ? "changed, valid" : "changed, not valid"); });
    connect(bench->enums, &KaEnumPropertyManager::valueChanged, this,
            [&](KaProperty *, int index) { events << QString("value %1").arg(index); });
    connect(bench->enums, &KaEnumPropertyManager::propertyValueActivated, this,
            [&](KaProperty *, int index) { events << QString("activated %1").arg(index); });

    pickRow(bench->editor(property), 2);
    // The same row again changes nothing, so only the activation is reported.
    pickRow(bench->editor(property), 2);
    QCOMPARE(events, QStringList({"changed, valid", "value 2", "activated 2", "activated 2"}));
}

// A text outside the names has no row of its own. The box keeps its current row and paints the
// text over it, which is why the test compares pictures and not just the index.
void EditorsTest::temporaryEntryIsPaintedOverTheRow()
{
    KaProperty *property = bench->addEnum(bench->enums, {"Low", "High"});
    auto *editor = bench->editor<QComboBox>(property);
    QCoreApplication::processEvents();
    const QImage low = editor->grab().toImage();
    bench->enums->setValue(property, 1);
    const QImage high = editor->grab().toImage();
    QVERIFY(high != low);

    bench->enums->setValue(property, TemporaryEntry, "Low");
    QCOMPARE(editor->currentIndex(), 1);
    // The current row is 1, High, yet the box must look exactly as it did with row 0, Low.
    QCOMPARE(editor->grab().toImage(), low);
    // The current index was 1 all along, so the box sees no change of index. The painted text must
    // go nevertheless.
    bench->enums->setValue(property, 1);
    QCOMPARE(editor->grab().toImage(), high);
}

void EditorsTest::rowUnderTheTemporaryEntryCanBePicked_data()
{
    QTest::addColumn<bool>("editable");
    QTest::newRow("list") << false;
    QTest::newRow("editable") << true;
}

// Low was the value before the temporary entry, so the box may still stand on row 0. Picking it
// then changes no index, and the pick must be written all the same.
void EditorsTest::rowUnderTheTemporaryEntryCanBePicked()
{
    QFETCH(bool, editable);
    KaEnumPropertyManager *manager = editable ? bench->typedEnums : bench->enums;
    KaProperty *property = bench->addEnum(manager, {"Low", "High"});
    setDiffering(manager, property);

    auto *editor = bench->editor<QComboBox>(property);
    QCOMPARE(rowsOf(editor), QStringList({"Low", "High"}));
    pickEntry(editor, "Low");
    QCOMPARE(manager->value(property), 0);
    QCOMPARE(editor->currentText(), "Low");
    QVERIFY(property->isValid());
}

// A listener may answer a pick by putting the former state back, as an entry that opens a dialog
// would. The editor must not set the property valid after that, and the same row must count as a
// new pick next time.
void EditorsTest::undonePickStaysUndone()
{
    KaProperty *property = bench->addEnum(bench->enums, {"Low", "Calculate..."});
    setDiffering(bench->enums, property);
    int requests = 0;
    connect(bench->enums, &KaEnumPropertyManager::propertyChanged, this, [&] {
        // setDiffering() below may report a change from within this handler. The value is
        // TemporaryEntry by then, so the test fails and the handler neither counts twice nor calls
        // itself without end.
        if (bench->enums->value(property) == 1) {
            ++requests;
            setDiffering(bench->enums, property);
        }
    });

    for (const int expected : {1, 2}) {
        pickRow(bench->editor(property), 1);
        QCOMPARE(requests, expected);
        QVERIFY(!property->isValid());
    }
}

void EditorsTest::typedTextBecomesTheTemporaryEntry()
{
    KaProperty *property = bench->typedEnums->addProperty("size");
    bench->typedEnums->setEnumNames(property, {"320x240", "640x480"});
    setDiffering(bench->typedEnums, property);
    bench->browser->addProperty(property);

    auto *editor = bench->editor<QComboBox>(property);
    QCOMPARE(editor->currentText(), multiValues);
    editor->setFocus();
    // Return on the multi-values text without typing must not write it back as if the user had
    // entered it.
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!property->isValid());

    bench->typedEnums->setRegExp(property, QRegularExpression("[0-9x]+"));
    // Taking the property out and adding it again gives it a new editor. The former pointer may no
    // longer be used, so the editor is fetched anew below.
    bench->browser->clear();
    bench->browser->addProperty(property);
    bool validWhenReported = false;
    connect(bench->typedEnums, &KaEnumPropertyManager::propertyChanged, this,
            [&] { validWhenReported = property->isValid(); });
    editor = bench->editor<QComboBox>(property);
    typeInto(editor, "");
    // The expression drops q, and the "64" that is left matches no name. It becomes the text of
    // the temporary entry and adds no row, so the count stays 2.
    enterInto(editor, "6q4");
    QCOMPARE(bench->typedEnums->value(property), TemporaryEntry);
    QCOMPARE(property->valueText(), "64");
    QCOMPARE(editor->count(), 2);
    QVERIFY(validWhenReported);
}

// Text equal to a name must give that name's index and not a temporary entry. Each round starts
// from the differing state, so index 0 is tested as a real change too.
void EditorsTest::typedNameSelectsItsEntry()
{
    const QStringList names{"320x240", "640x480"};
    KaProperty *property = bench->addEnum(bench->typedEnums, names);
    for (const int index : {0, 1}) {
        setDiffering(bench->typedEnums, property);
        enterInto(bench->editor(property), names[index]);
        QCOMPARE(bench->typedEnums->value(property), index);
    }
}

void EditorsTest::comboFollowsNewNames()
{
    QPixmap red(8, 8);
    red.fill(Qt::red);
    KaProperty *property = bench->addEnum(bench->enums, {"a", "b"});
    bench->enums->setValue(property, 1);
    auto *editor = bench->editor<QComboBox>(property);
    const QSignalSpy changes(bench->enums, &KaEnumPropertyManager::valueChanged);

    // Index 2 has no name yet. The icon must be kept until the third name arrives, or z would have
    // none.
    bench->enums->setEnumIcons(property, {{2, QIcon(red)}});
    bench->enums->setEnumNames(property, {"x", "y", "z"});
    QCOMPARE(rowsOf(editor), QStringList({"x", "y", "z"}));
    // New names take the value from 1 back to 0, and the count below shows that this is reported
    // once.
    QCOMPARE(editor->currentIndex(), 0);
    QVERIFY(editor->itemIcon(1).isNull() && !editor->itemIcon(2).isNull());
    QCOMPARE(changes.size(), 1);
}

// Opening the list widens the box itself, so the editor's width is what the test measures.
void EditorsTest::popupHasRoomForItsRows()
{
    const QString longName(45, 'W');
    auto *editor = bench->editor<QComboBox>(bench->addEnum(bench->enums, {"a", longName}));
    QCoreApplication::processEvents();
    const int textWidth = editor->fontMetrics().horizontalAdvance(longName);

    editor->showPopup();
    QCOMPARE(editor->width(), textWidth + 10);
    editor->hidePopup();
    editor->setMaxVisibleItems(1);
    editor->showPopup();
    // With room for one of two rows the list has to scroll, and the width grows by 18 pixels more,
    // from 10 to 28 beyond the text.
    QCOMPARE(editor->width(), textWidth + 28);
    editor->hidePopup();
}

void EditorsTest::listTakesNoSizeFromItsRows_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("styleSheet");
    // A point size of 0 leaves the font alone, and an empty sheet adds no style.
    QTest::newRow("plain") << false << 0 << QString();
    QTest::newRow("editable") << true << 0 << QString();
    // Text higher than an icon.
    QTest::newRow("large text") << false << 30 << QString();
    // As a skin styles the editors, with a font of its own.
    const QString skin("QComboBox { min-height: 26px; padding: 0 6px; border: 1px solid #c5ccd8;"
                       " border-radius: 4px; font-size: 24px; }");
    QTest::newRow("style sheet") << false << 0 << skin;
    QTest::newRow("style sheet, editable") << true << 0 << skin;
}

/// The browsers ignore the width of an editor's size hint, so a list editor need not measure its rows for
/// it. It is sized as Qt sizes a box that does not.
void EditorsTest::listTakesNoSizeFromItsRows()
{
    QFETCH(bool, editable);
    QFETCH(int, pointSize);
    QFETCH(QString, styleSheet);
    // The second name is long enough that a hint measured from the rows would be far wider than
    // the one expected.
    const QStringList names{"a", QString(200, 'W')};
    auto *editor =
        bench->editor<QComboBox>(bench->addEnum(editable ? bench->typedEnums : bench->enums, names));

    // Shares the editor's parent, so that both boxes inherit the same font and style and can
    // differ only in how they work out their size.
    QComboBox sizedByQt(editor->parentWidget());
    sizedByQt.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sizedByQt.setEditable(editable);
    sizedByQt.addItems(names);
    editor->setStyleSheet(styleSheet);
    sizedByQt.setStyleSheet(styleSheet);
    // A sheet's font comes with polishing.
    sizedByQt.ensurePolished();
    if (pointSize > 0) {
        QFont font = editor->font();
        font.setPointSize(pointSize);
        editor->setFont(font);
        sizedByQt.setFont(font);
    }
    QCOMPARE(editor->sizeHint(), sizedByQt.sizeHint());
    QCOMPARE(editor->minimumSizeHint(), sizedByQt.minimumSizeHint());
}

void EditorsTest::historyIsListedOnlyForTheDuration_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QStringList>("rows");
    const QStringList names{"Full", "00:07:00"};
    // The history is split at spaces and merged with the names, and the result is sorted as text:
    // 00:05:00, 00:07:00, 00:10:00, and Full last because digits sort before letters.
    QTest::newRow("duration") << "t" << names << "00:10:00 00:05:00"
                              << QStringList{"00:05:00", "00:07:00", "00:10:00", "Full"};
    // Without a history the names keep their own order, with Full in front, so sorting belongs to
    // the merged list only.
    QTest::newRow("no history") << "t" << names << "" << names;
    // The property's name is compared with its case: "T" gets no history although the names are
    // the same as above.
    QTest::newRow("other name") << "T" << names << "00:10:00" << names;
    // The name alone is not enough either. Without an entry Full the rows stay as they are.
    QTest::newRow("no Full") << "t" << QStringList{"All"} << "00:10:00" << QStringList{"All"};
}

void EditorsTest::historyIsListedOnlyForTheDuration()
{
    QFETCH(QString, name);
    QFETCH(QStringList, names);
    QFETCH(QString, history);
    QFETCH(QStringList, rows);
    // Stored before the property and its editor exist, so that the rows can take it in from the
    // start.
    KaPref::setValue("duration_history", history, false);
    KaProperty *property = bench->addEnum(bench->typedEnums, names, name);

    const auto *editor = bench->editor<QComboBox>(property);
    QCOMPARE(rowsOf(editor), rows);
    // Full has moved from row 0 to row 3, yet it stays the current text and the value stays 0. Row
    // numbers and enum indexes are no longer the same here.
    QCOMPARE(editor->currentText(), names.first());
    QCOMPARE(bench->typedEnums->value(property), 0);
}

// Once the history is merged in, a row number says nothing about the enum index, so box and
// manager have to find each other's entry by text, in both directions.
void EditorsTest::durationRowsPairByText()
{
    KaPref::setValue("duration_history", "00:10:00 00:05:00", false);
    for (KaEnumPropertyManager *manager : {bench->enums, bench->typedEnums}) {
        KaProperty *property = bench->addEnum(manager, {"Full", "00:07:00"}, "t");
        auto *editor = bench->editor<QComboBox>(property);
        const QSignalSpy activations(manager, &KaEnumPropertyManager::propertyValueActivated);

        // The rows are 00:05:00, 00:07:00, 00:10:00 and Full. The first comes from the history and
        // has no index, so it becomes a temporary entry; Full is picked in row 3 and must give
        // index 0.
        const std::pair<QString, int> picks[]{{"00:05:00", TemporaryEntry}, {"00:07:00", 1}, {"Full", 0}};
        for (const auto &[text, index] : picks) {
            pickEntry(editor, text);
            QCOMPARE(property->valueText(), text);
            QCOMPARE(manager->value(property), index);
            // The activation must carry the manager's index too, not the number of the row picked.
            QCOMPARE(activations.last().at(1), index);
        }
        manager->setValue(property, 1);
        QCOMPARE(editor->currentText(), "00:07:00");
    }
}

KAM_TEST_MAIN(EditorsTest)
#include "editorstest.moc"
