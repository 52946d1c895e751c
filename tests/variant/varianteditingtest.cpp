/*
 * Drives property editors the way a user would, with keys, clicks, menus and dialogs, and checks
 * what then reaches the property. Small helpers turn an input into a closure, so that a table can
 * name the input long before the editor it acts on exists. One table of values and edits serves
 * two tests: one expects each edit to arrive in three kinds of browser, the other expects it to go
 * nowhere once the property is deleted. The remaining tests cover single editors, above all their
 * focus, rounding, cancelling and destruction while a menu or dialog is open.
 */
#include "variantbench.h"

#include <kapropertybrowser/browsers/kagroupboxpropertybrowser.h>
#include <kapropertybrowser/browsers/katreepropertybrowser.h>
#include <kapropertybrowser/editors/kadoublespinboxfactory.h>
#include <kapropertybrowser/editors/kafonteditwidget.h>
#include <support/testsupport.h>

#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QMenu>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace TestSupport;
using Manager = KaVariantPropertyManager;
using Edit = std::function<void(QWidget *)>;
// A test table takes only columns whose type is known to the meta-type system, and the closures
// are stored in such a column.
Q_DECLARE_METATYPE(Edit)

namespace {

// The text is captured by value, because the closure runs after the function that filled the table
// has returned.
Edit enter(const QString &text)
{
    return [text](QWidget *editor) { enterInto(editor, text); };
}

Edit pick(const QString &entry)
{
    return [entry](QWidget *editor) { pickEntry(editor, entry); };
}

// Focus comes first, so that the editor is the active input when the keys arrive. A sequence such
// as "Up, Return" is sent as two key strokes, one after the other.
Edit press(const QKeySequence &keys)
{
    return [keys](QWidget *editor) {
        editor->setFocus();
        QTest::keySequence(editor, keys);
    };
}

/// Clicks the editor's button, and calls @p action with the dialog that opens.
void inDialog(QWidget *editor, const Edit &action)
{
    // Has to be set up before the click, since it is the click that opens the dialog.
    onNextModal(action);
    QTest::mouseClick(editor->findChild<QToolButton *>(), Qt::LeftButton);
}

// Sets the dialog's current value through the given setter, then closes it with the given result.
// With Rejected the value is still set first, which lets a test check that cancelling discards it.
template <class Dialog, class Value>
Edit choose(void (Dialog::*setCurrent)(const Value &), const Value &value,
            QDialog::DialogCode result = QDialog::Accepted)
{
    return [=](QWidget *editor) {
        inDialog(editor, [=](QWidget *dialog) {
            (qobject_cast<Dialog *>(dialog)->*setCurrent)(value);
            static_cast<QDialog *>(dialog)->done(result);
        });
    };
}

/// Opens the context menu of a key or character editor, and calls @p action with it.
void inContextMenu(QWidget *editor, const std::function<void(QMenu *)> &action)
{
    // Queued before the event is sent: a menu that runs its own event loop holds up sendEvent
    // until it closes, and the timer can fire inside that loop. With the editor as context, the
    // call is dropped if the editor is destroyed first.
    QTimer::singleShot(0, editor,
                       [action] { action(qobject_cast<QMenu *>(QApplication::activePopupWidget())); });
    QContextMenuEvent event(QContextMenuEvent::Mouse, {}, editor->mapToGlobal(QPoint()));
    QApplication::sendEvent(editor->findChild<QLineEdit *>(), &event);
}

} // namespace

// Holds no fields: each test builds its own managers and editors, so none depends on what another
// left behind.
class VariantEditingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty part means the editor of the property itself, otherwise that of the named
    // subproperty. The text in the last column is always that of the whole property, so it also
    // shows that the other parts kept their values.
    void everyTypeIsEditedInEveryBrowser_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("part");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("after");
        const auto row = [](const QVariant &before, const char *part, const Edit &edit, const char *after,
                            int type = 0) {
            // Zero means the type of the value. Enum and flag rows must pass their type, because
            // their values are plain ints and would otherwise be tested as integers.
            type = type ? type : before.typeId();
            QTest::addRow("%s %s", QMetaType(type).name(), part) << type << before << part << edit << after;
        };
        // Up raises the first section of the editor: the month in a date, so 3/5/01 becomes
        // 4/5/01, and the hour in a time, so 07:08:09 becomes 08:08:09.
        const QKeySequence stepUp("Up, Return");
        const QFont font("DejaVu Sans", 10);

        row(1, "", enter("42"), "42");
        row(1.0, "", enter("2.75"), "2.75");
        row(false, "", clickCheckBox, "Yes");
        row("old", "", enter("new"), "new");
        row(QDate(2001, 3, 5), "", press(stepUp), "4/5/01");
        row(QTime(7, 8, 9), "", press(stepUp), "08:08:09");
        row(QDateTime({2001, 3, 5}, {7, 8, 9}), "", press(stepUp), "4/5/01 07:08:09");
        row(QKeySequence("F1"), "", press({"Ctrl+K, Ctrl+S"}), "Ctrl+K, Ctrl+S");
        row(QChar('a'), "", press({"7"}), "7");
        // Language and country change independently: de_CH is German, Switzerland, and picking
        // French keeps Switzerland.
        row(QLocale("de_CH"), "Language", pick("French"), "French, Switzerland");
        row(QLocale("de_CH"), "Country", pick("Germany"), "German, Germany");
        row(QPoint(1, 2), "Y", enter("-5"), "(1, -5)");
        row(QPointF(1, 2), "X", enter("0.5"), "(0.50, 2.00)");
        row(QSize(1, 2), "Height", enter("5"), "1 x 5");
        row(QSizeF(1, 2), "Width", enter("0.5"), "0.50 x 2.00");
        row(QRect(1, 2, 3, 4), "X", enter("5"), "[(5, 2), 3 x 4]");
        row(QRectF(1, 2, 3, 4), "Height", enter("0.5"), "[(1.00, 2.00), 3.00 x 0.50]");
        row(QColor(Qt::red), "", choose(&QColorDialog::setCurrentColor, QColor(1, 2, 3, 4)), "[1, 2, 3] (4)");
        row(QColor(Qt::red), "Blue", enter("9"), "[255, 0, 9] (255)");
        row(0, "", pick("b"), "b", Manager::enumTypeId());
        row(QSizePolicy(), "Vertical Policy", pick("Expanding"), "[Fixed, Expanding, 0, 0]");
        row(QSizePolicy(), "Vertical Stretch", enter("3"), "[Fixed, Fixed, 0, 3]");
        row(font, "", choose(&QFontDialog::setCurrentFont, QFont("DejaVu Serif", 14)), "DejaVu Serif, 14");
        row(font, "Family", pick("DejaVu Serif"), "DejaVu Serif, 10");
        row(QCursor(Qt::CrossCursor), "", pick("What's This"), "What's This");
        // Flags are bits in the order of their names: 1 is "a", and ticking "b" adds 2, which
        // gives 3 or "a|b".
        row(1, "b", clickCheckBox, "a|b", Manager::flagTypeId());
    }

    void everyTypeIsEditedInEveryBrowser()
    {
        QFETCH(int, type);
        QFETCH(QVariant, before);
        QFETCH(QString, part);
        QFETCH(Edit, edit);
        const QList<KaAbstractPropertyBrowser *> browsers = {
            new KaTreePropertyBrowser, new KaGroupBoxPropertyBrowser, new ButtonBrowser};
        QStringList texts;
        for (KaAbstractPropertyBrowser *browser : browsers) {
            VariantBench bench(browser);
            KaVariantProperty *property = bench.add(type);
            // The browser shows the property already, and so asks for each flag's editor as it is inserted.
            for (const char *attribute : {"enumNames", "flagNames"})
                property->setAttribute(attribute, QStringList{"a", "b"});
            // Set after the names, so that an enum index or a flag bit refers to a name that
            // exists by then.
            property->setValue(before);

            // Without an editor the edit is skipped and the old text remains, so the comparison
            // below fails instead of the edit running on a null pointer.
            if (QWidget *editor = bench.editor(part.isEmpty() ? property : property->findProperty(part)))
                edit(editor);
            texts.append(property->valueText());
        }
        QFETCH(QString, after);
        // Compared as one list, so a mismatch at index 0 points to the tree, 1 to the group boxes
        // and 2 to the buttons.
        QCOMPARE(texts, QStringList(browsers.size(), after));
    }

    void editorThatOutlivesItsPropertyWritesNothing_data() { everyTypeIsEditedInEveryBrowser_data(); }

    void editorThatOutlivesItsPropertyWritesNothing()
    {
        QFETCH(int, type);
        QFETCH(QString, part);
        QFETCH(Edit, edit);
        QFETCH(QVariant, before);
        VariantBench bench;
        KaVariantProperty *property = bench.manager.addProperty(type);
        for (const char *attribute : {"enumNames", "flagNames"})
            property->setAttribute(attribute, QStringList{"a", "b"});
        property->setValue(before);
        // Created straight from the factory with the window as parent, so no browser is involved
        // that could remove the editor along with the property.
        QWidget *editor = bench.factory.createEditor(part.isEmpty() ? property : property->findProperty(part),
                                                     &bench.window);
        editor->show();

        delete property;
        // A new property of the same type gives a stray write a live target. The spy is attached
        // only afterwards, so it counts nothing but what the edit causes.
        bench.manager.addProperty(type);
        QSignalSpy changes(&bench.manager, &Manager::valueChanged);
        edit(editor);
        QCOMPARE(changes.size(), 0);
    }

    void unbindingOneManagerLeavesTheOtherServed()
    {
        VariantBench bench;
        Manager other;
        bench.browser->setFactoryForManager(&other, &bench.factory);
        KaVariantProperty *dropped = other.addProperty(QMetaType::QPoint);
        bench.browser->addProperty(dropped);
        KaVariantProperty *served = bench.add(QMetaType::QPoint);
        // A point has no editor of its own; only its X and Y can be edited.
        QVERIFY(!bench.editor(served));

        bench.browser->unsetFactoryForManager(&other);
        enterInto(bench.editor(dropped->findProperty("X")), "5");
        enterInto(bench.editor(served->findProperty("X")), "5");
        // Both points start at (0, 0) and both get the same input, so only the binding to the
        // factory can make the difference.
        QCOMPARE(dropped->value(), QPoint(0, 0));
        QCOMPARE(served->value(), QPoint(5, 0));
    }

    void spinBoxFollowsTheAttributesWithoutWritingBack()
    {
        KaDoublePropertyManager manager;
        KaDoubleSpinBoxFactory factory;
        factory.addPropertyManager(&manager);
        KaProperty *property = manager.addProperty();
        manager.setDecimals(property, 3);
        manager.setRange(property, 0.001, 9);
        manager.setValue(property, 3.14159);
        auto *box = qobject_cast<QDoubleSpinBox *>(factory.createEditor(property, nullptr));
        QCOMPARE(box->text(), "3.142");
        // A spin box rounds its range to its decimals. At its default of two, 0.001 would become
        // 0, so the decimals must reach the box before the range does.
        QCOMPARE(box->minimum(), 0.001);

        // The new maximum of 4 still admits 3.14159, so nothing needs clamping: the box must take
        // both attributes while the property stays marked invalid.
        property->setValid(false);
        manager.setSingleStep(property, 0.5);
        manager.setMaximum(property, 4);
        QCOMPARE(box->singleStep(), 0.5);
        QCOMPARE(box->maximum(), 4);
        QVERIFY(!property->isValid());

        manager.setDecimals(property, 5);
        // Five decimals bring the full number back, which shows that the rounding to 3.142
        // happened only in the box's display and never reached the manager.
        QCOMPARE(box->text(), "3.14159");
        QVERIFY(property->isValid());
        // The box can now show no more than 3, and that rounding must not be written back either.
        manager.setDecimals(property, 0);
        QCOMPARE(manager.value(property), 3.14159);
    }

    void dateEditorFollowsTheRange()
    {
        VariantBench bench;
        KaVariantProperty *property = bench.add(QMetaType::QDate);
        auto *editor = bench.editor<QDateEdit>(property);
        // The test sets no date itself, so the maximum alone has to bring the editor to this day.
        property->setAttribute("maximum", QDate(2001, 2, 3));
        QCOMPARE(editor->maximumDate(), QDate(2001, 2, 3));
        QCOMPARE(editor->date(), QDate(2001, 2, 3));
        QVERIFY(editor->calendarPopup());
    }

    void unlistedCursorLeavesTheEditorWorking()
    {
        VariantBench bench;
        KaVariantProperty *property = bench.add(QMetaType::QCursor);
        auto *box = bench.editor<QComboBox>(property);
        property->setValue(QCursor(Qt::DragCopyCursor));
        // A shape missing from the list leaves the box without a selection, and the property must
        // keep the shape instead of falling back to a listed one.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(property->value().value<QCursor>().shape(), Qt::DragCopyCursor);

        pickEntry(box, "Arrow");
        QCOMPARE(property->valueText(), "Arrow");
        property->setValue(QCursor(Qt::BusyCursor));
        QCOMPARE(box->currentText(), "Busy");
    }

    void shortcutIsRecordedKeyByKey()
    {
        VariantBench bench;
        // A live shortcut on the same window: recording Ctrl+S in the editor must not trigger it.
        const QShortcut shortcut(QKeySequence("Ctrl+S"), &bench.window);
        QSignalSpy fired(&shortcut, &QShortcut::activated);
        KaVariantProperty *property = bench.add(QMetaType::QKeySequence);
        QWidget *editor = bench.editor(property);

        press({"Ctrl+S, B, C"})(editor);
        // The fourth stroke fills the sequence, as a QKeySequence holds four at most. The keypad
        // modifier is dropped, so the key is recorded as a plain 4.
        QTest::keyClick(editor, Qt::Key_4, Qt::KeypadModifier);
        QCOMPARE(property->value(), QKeySequence("Ctrl+S, B, C, 4"));
        QCOMPARE(fired.size(), 0);
        // With four strokes recorded, the next one starts a new sequence, so the result is "E, F".
        press({"E, F"})(editor);
        QCOMPARE(editor->findChild<QLineEdit *>()->text(), "E, F");
        // Losing the focus ends a recording that still has room. Otherwise G would be appended and
        // give "E, F, G".
        bench.elsewhere->setFocus();
        press({"G"})(editor);
        QCOMPARE(property->valueText(), "G");
    }

    void characterEditorTakesOnlyPrintableKeys()
    {
        VariantBench bench;
        KaVariantProperty *property = bench.add(QMetaType::QChar);
        property->setValue(QChar('x'));
        // None of these keys may replace the character, and Backspace may not clear it.
        press({"Return, Enter, F1, Backspace"})(bench.editor(property));
        QCOMPARE(property->valueText(), "x");
    }

    void contextMenuClearsTheValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("entry");
        QTest::newRow("shortcut") << QVariant(QKeySequence("F1")) << "Clear Shortcut";
        QTest::newRow("character") << QVariant(QChar('x')) << "Clear Char";
    }

    void contextMenuClearsTheValue()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, entry);
        VariantBench bench;
        KaVariantProperty *property = bench.add(value.typeId());
        property->setValue(value);
        QStringList offered;
        // Notes the entry's text, or "nothing" when it is disabled. The explicit close is for the
        // disabled case, where a click does not dismiss the menu.
        const auto clickFirstEntry = [&](QMenu *menu) {
            QAction *first = menu->actions().first();
            offered.append(first->isEnabled() ? first->text() : "nothing");
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(first).center());
            menu->close();
        };
        inContextMenu(bench.editor(property), clickFirstEntry);
        // The second round finds the value already cleared, so the same entry must now be
        // disabled.
        inContextMenu(bench.editor(property), clickFirstEntry);
        QCOMPARE(offered, QStringList({entry, "nothing"}));
        QCOMPARE(property->valueText(), "");

        // Deletes the widget two levels above the menu, and the menu with it, while the menu is
        // still open. There is no value left to compare; the test only has to survive this.
        inContextMenu(bench.editor(property), [](QMenu *menu) { delete menu->parent()->parent(); });
    }

    void dialogChangesOnlyWhatTheUserChanged()
    {
        VariantBench bench;
        KaVariantProperty *color = bench.add(QMetaType::QColor);
        // Given as HSV because QColor's comparison includes the colour model: a detour through RGB
        // would make the value unequal even if it looked the same.
        color->setValue(QColor::fromHsv(200, 100, 50, 25));
        choose(&QColorDialog::setCurrentColor, QColor(Qt::red), QDialog::Rejected)(bench.editor(color));
        inDialog(bench.editor(color), [](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); });
        QCOMPARE(color->value(), QColor::fromHsv(200, 100, 50, 25));

        QFont expected("DejaVu Sans", 10);
        // Kerning stands for a setting that a change of size must leave alone.
        expected.setKerning(false);
        KaVariantProperty *font = bench.add(QMetaType::QFont);
        font->setValue(expected);
        inDialog(bench.editor(font), [](QWidget *dialog) {
            for (auto *field : dialog->findChildren<QLineEdit *>()) {
                // The size field is recognised by its content, the 10 points set above.
                if (field->text() == "10")
                    typeInto(field, "14");
            }
            static_cast<QDialog *>(dialog)->accept();
        });
        expected.setPointSize(14);
        QCOMPARE(font->value(), expected);
        // The resolve mask records which attributes were set explicitly, so the edit must not mark
        // further ones as set.
        QCOMPARE(font->value().value<QFont>().resolveMask(), expected.resolveMask());
    }

    void dialogAcceptedAsItOpenedReportsNothing()
    {
        KaFontEditWidget editor;
        editor.setValue(QFont("DejaVu Sans", 10));
        QSignalSpy changes(&editor, &KaFontEditWidget::valueChanged);
        inDialog(&editor, [](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); });
        QCOMPARE(changes.size(), 0);
    }

    void editorMayGoWhileItsDialogIsOpen()
    {
        VariantBench bench;
        for (const int type : {QMetaType::QColor, QMetaType::QFont}) {
            KaVariantProperty *property = bench.add(type);
            const QPointer<QWidget> editor = bench.editor(property);
            // Deletes the property from within the open dialog and runs the deferred deletes at
            // once, so that the editor can be destroyed before the click that opened the dialog
            // has returned.
            onNextModal([property](QWidget *) {
                delete property;
                runDeferredDeletes();
            });
            editor->findChild<QToolButton *>()->click();
            // The guarded pointer becomes null when the editor is destroyed; the macro keeps
            // processing events until then or until it times out.
            QTRY_VERIFY(!editor);
        }
    }

    void escapeOnTheButtonClosesTheTreeEditor()
    {
        VariantBench bench(new KaTreePropertyBrowser);
        const QPointer<QWidget> editor = bench.editor(bench.add(QMetaType::QColor));
        // The key goes to the button inside the editor, not to the editor itself, and must still
        // close the whole editor.
        QTest::keyClick(editor->findChild<QToolButton *>(), Qt::Key_Escape);
        QTRY_VERIFY(!editor);
    }
};

KAM_TEST_MAIN(VariantEditingTest)
#include "varianteditingtest.moc"
