/*
 * Checks how a ButtonBrowser arranges, opens, closes and removes its rows, by reading its widgets
 * as one line of text. outline() walks the grid and describe() names the widget in a cell, going
 * back to outline() for a panel inside, so a whole layout is compared at once. Each test gets a
 * browser and a bench of its own from init(), and later tests let receivers or the test itself
 * delete things while rows are in use.
 */
#include "variantbench.h"

#include <support/testsupport.h>

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace TestSupport;

using Manager = KaVariantPropertyManager;

namespace {

QString outline(const QWidget *panel);

QString describe(const QWidget *widget)
{
    if (!widget)
        return "-";
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    // The arrow and the checked state have to agree for "^". A button on which they differ reads
    // as "v" and so fails a comparison with an open row.
    if (const auto *button = qobject_cast<const QToolButton *>(widget))
        return button->text() + (button->arrowType() == Qt::UpArrow && button->isChecked() ? "^" : "v");
    // A panel that is hidden but still in the grid is named, so it cannot pass for a removed one.
    // isHidden() is about the panel itself and does not need the browser to be on screen.
    if (qobject_cast<QGridLayout *>(widget->layout()))
        return widget->isHidden() ? "hidden panel" : '{' + outline(widget) + '}';
    return "editor";
}

/// The grid rows down to the last that holds a widget, as "name:value; spanning; {rows of a panel}".
QString outline(const QWidget *panel)
{
    const auto *grid = static_cast<QGridLayout *>(panel->layout());
    const auto widgetAt = [grid](int row, int column) {
        QLayoutItem *cell = grid->itemAtPosition(row, column);
        return cell ? cell->widget() : nullptr;
    };
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QWidget *left = widgetAt(row, 0);
        const QWidget *right = widgetAt(row, 1);
        // A widget that spans both columns is found at both positions and is written once. Two
        // empty cells are equal as well and give a single "-".
        rows.append(left == right ? describe(left) : describe(left) + ':' + describe(right));
    }
    // QGridLayout does not lower its row count when rows are emptied, so the unused ones at the
    // end are dropped here. An empty row between others stays visible as "-".
    while (rows.endsWith("-"))
        rows.removeLast();
    return rows.join("; ");
}

} // namespace

class ButtonBrowserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_browser = new ButtonBrowser;
        m_bench = std::make_unique<VariantBench>(m_browser);
    }

    void cleanup() { m_bench.reset(); }

    // Opening by setExpanded() is silent, while a click reports itself. The row is opened by call,
    // closed by the first click and opened by the second, which makes one signal of each kind. The
    // integer has no parts, so asking it to expand changes nothing.
    void buttonShowsAndHidesThePanel()
    {
        KaBrowserItem *point = itemOf(m_bench->add(QMetaType::QPoint));
        KaBrowserItem *plain = itemOf(m_bench->add(QMetaType::Int, "n"));
        QSignalSpy expanded(m_browser, &ButtonBrowser::expanded);
        QSignalSpy collapsed(m_browser, &ButtonBrowser::collapsed);
        const QString closed = "pv:(0, 0); n:editor";
        const QString open = "p^:(0, 0); {X:editor; Y:editor}; n:editor";
        QCOMPARE(outline(m_browser), closed);

        m_browser->setExpanded(point, true);
        m_browser->setExpanded(plain, true);
        QCOMPARE(outline(m_browser), open);
        QVERIFY(!m_browser->isExpanded(plain));
        QCOMPARE(expanded.size(), 0);

        QTest::mouseClick(m_browser->findChild<QToolButton *>(), Qt::LeftButton);
        QCOMPARE(outline(m_browser), closed);
        QTest::mouseClick(m_browser->findChild<QToolButton *>(), Qt::LeftButton);
        QCOMPARE(outline(m_browser), open);
        const QList<QVariantList> once = {{QVariant::fromValue(point)}};
        QCOMPARE(collapsed, once);
        QCOMPARE(expanded, once);
    }

    void rowsOpenAndCloseAroundExpandedGroups()
    {
        KaProperty *group = m_bench->add(Manager::groupTypeId(), "g");
        KaProperty *last = m_bench->add(QMetaType::Int, "last");
        QCOMPARE(outline(m_browser), "g; last:editor");

        // Made by the manager alone, this property has no row until the group takes it in. It is
        // expanded while the group is still closed, and has to show its parts once the group
        // opens.
        KaProperty *size = m_bench->manager.addProperty(QMetaType::QSize, "s");
        group->addSubProperty(size);
        m_browser->setExpanded(itemOf(size), true);
        m_browser->setExpanded(itemOf(group), true);
        group->addSubProperty(last);
        m_browser->insertProperty(m_bench->manager.addProperty(QMetaType::Int, "mid"), group);
        // "last" has two rows now, one in the group and one at the top level, and "mid" follows
        // the group that it was inserted after.
        QCOMPARE(outline(m_browser),
                 "g^; {s^:0 x 0; {Width:editor; Height:editor}; last:editor}; mid:editor; last:editor");

        delete size;
        QCOMPARE(outline(m_browser), "g^; {last:editor}; mid:editor; last:editor");
        // The group does not take "last" with it, whose top-level row remains.
        delete group;
        QCoreApplication::processEvents();
        QCOMPARE(outline(m_browser), "mid:editor; last:editor");
    }

    void emptiedGroupGetsItsLabelBackUnlessItIsRefilled()
    {
        KaVariantProperty *flags = m_bench->add(Manager::flagTypeId());
        m_bench->add(QMetaType::Int, "n");
        flags->setAttribute("flagNames", QStringList{"a"});
        m_browser->setExpanded(itemOf(flags), true);
        // New names replace the old parts, so the row loses its last part and gains another before
        // the event loop runs. It must end up closed and with a button, not with a plain label.
        flags->setAttribute("flagNames", QStringList{"b"});
        QCoreApplication::processEvents();
        QCOMPARE(outline(m_browser), "pv:; n:editor");

        m_browser->setExpanded(itemOf(flags), true);
        const QPointer<QToolButton> button = m_browser->findChildren<QToolButton *>().last();
        flags->setAttribute("flagNames", QStringList());
        // Right after the last part has gone, the name cell is empty, and the label comes back
        // from the event loop. Until then the old button still exists, and toggling it must not
        // report a collapse.
        QCOMPARE(outline(m_browser), "-:; n:editor");
        QSignalSpy collapsed(m_browser, &ButtonBrowser::collapsed);
        button->setChecked(true);
        button->setChecked(false);
        QCOMPARE(collapsed.size(), 0);
        QTRY_COMPARE(outline(m_browser), "p:; n:editor");
    }

    void rowFollowsItsProperty()
    {
        KaVariantProperty *point = m_bench->add(QMetaType::QPoint);
        point->setValue(QPoint(1, 2));
        point->setPropertyLabel("origin");
        point->setToolTip("tip");
        point->setModified(true);
        point->setVisible(false);
        QCOMPARE(outline(m_browser), "originv:(1, 2)");
        const auto *button = m_browser->findChild<QToolButton *>();
        QVERIFY(button->font().underline());
        QCOMPARE(button->toolTip(), "tip");

        KaProperty *x = point->findProperty("X");
        QWidget *editor = m_bench->editor(x);
        x->setEnabled(false);
        QVERIFY(!editor->isEnabled());
        QCOMPARE(editor->toolTip(), "1");

        // With the editor gone, the change to the property finds no widget to update, and the cell
        // reads "-".
        delete editor;
        x->setEnabled(true);
        QCOMPARE(outline(m_browser), "origin^:(1, 2); {X:-; Y:editor}");
    }

    void receiverMayRemoveTheRowThatTheUserIsWorkingIn()
    {
        KaProperty *edited = m_bench->add(QMetaType::QPoint);
        // Clearing the browser from inside the signal destroys the editor whose input is being
        // handled. The value must still arrive: 5 for X with Y at 0.
        connect(&m_bench->manager, &Manager::valueChanged, this, [this] { m_browser->clear(); });
        enterInto(m_bench->editor(edited->findProperty("X")), "5");
        QCOMPARE(edited->valueText(), "(5, 0)");
        runDeferredDeletes();

        m_browser->addProperty(edited);
        // This time the property itself is deleted while its button's click is being handled.
        connect(m_browser, &ButtonBrowser::expanded, this, [edited] { delete edited; });
        QTest::mouseClick(m_browser->findChild<QToolButton *>(), Qt::LeftButton);
        runDeferredDeletes();
        QCOMPARE(m_browser->findChildren<QWidget *>(), QList<QWidget *>());
    }

    void browserTakesEveryWidgetWithItAndCommitsNothing()
    {
        // Counted before any row is added, less one for the browser itself.
        const qsizetype widgetsWithoutBrowser = QApplication::allWidgets().size() - 1;
        m_bench->add(QMetaType::QRect);
        KaVariantProperty *number = m_bench->add(QMetaType::Int);
        // The text is typed but not committed, so deleting the browser must leave the value at 0.
        typeInto(m_bench->editor(number), "5");
        delete m_browser;
        QCOMPARE(QApplication::allWidgets().size(), widgetsWithoutBrowser);
        QCOMPARE(number->value(), 0);
    }

private:
    // A property can have several items, as when it is at the top level and in a group; this is
    // the first, or null when there is none.
    KaBrowserItem *itemOf(KaProperty *property) const { return m_browser->items(property).value(0); }

    ButtonBrowser *m_browser = nullptr;
    std::unique_ptr<VariantBench> m_bench;
};

KAM_TEST_MAIN(ButtonBrowserTest)
#include "buttonbrowsertest.moc"
