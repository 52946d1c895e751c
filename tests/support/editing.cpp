#include "editing.h"

#include "testsupport.h"

#include <kapropertybrowser/browsers/kabuttonpropertybrowser.h>
#include <kapropertybrowser/browsers/kagroupboxpropertybrowser.h>
#include <kapropertybrowser/browsers/katreepropertybrowser.h>
#include <kapropertybrowser/kabrowseritem.h>
#include <kapropertybrowser/kaproperty.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

namespace {

QList<KaBrowserItem *> depthFirst(const QList<KaBrowserItem *> &items)
{
    QList<KaBrowserItem *> all;
    for (KaBrowserItem *item : items)
        all << item << depthFirst(item->children());
    return all;
}

QWidget *editorInGrid(KaGroupBoxPropertyBrowser *browser, KaBrowserItem *item)
{
    const int span = browser->rowSpan();
    const int block = int(depthFirst(browser->topLevelItems()).indexOf(item));
    const auto *grid = static_cast<QGridLayout *>(browser->layout());
    QLayoutItem *cell = grid->itemAtPosition(block * span + span - 1, span == 1 ? 1 : 0);
    return cell && !qobject_cast<QLabel *>(cell->widget()) ? cell->widget() : nullptr;
}

QList<KaBrowserItem *> siblingsOf(const KaBrowserItem *item)
{
    return item->parent() ? item->parent()->children() : item->browser()->topLevelItems();
}

/// The widget in a cell of the rows of @p item, after a click on each collapsed group above it.
QWidget *cellInButtonBrowser(KaButtonPropertyBrowser *browser, KaBrowserItem *item, int row, int column)
{
    QWidget *panel = browser;
    if (KaBrowserItem *parent = item->parent()) {
        if (!browser->isExpanded(parent))
            QTest::mouseClick(cellInButtonBrowser(browser, parent, 0, 0), Qt::LeftButton);
        panel = cellInButtonBrowser(browser, parent, 1, 0);
    }
    const QList<KaBrowserItem *> siblings = siblingsOf(item);
    for (KaBrowserItem *above : siblings.first(siblings.indexOf(item)))
        row += browser->isExpanded(above) ? 2 : 1;
    QLayoutItem *cell = static_cast<QGridLayout *>(panel->layout())->itemAtPosition(row, column);
    return cell ? cell->widget() : nullptr;
}

QWidget *editorInButtonBrowser(KaButtonPropertyBrowser *browser, KaBrowserItem *item)
{
    QWidget *widget = cellInButtonBrowser(browser, item, 0, 1);
    return qobject_cast<QLabel *>(widget) || qobject_cast<QToolButton *>(widget) ? nullptr : widget;
}

QModelIndex indexOf(const QTreeView *view, KaBrowserItem *item)
{
    KaBrowserItem *parent = item->parent();
    return view->model()->index(int(siblingsOf(item).indexOf(item)), 0,
                                parent ? indexOf(view, parent) : QModelIndex());
}

QWidget *editorInTree(KaTreePropertyBrowser *browser, KaBrowserItem *item)
{
    // An editor closes through the event loop.
    QCoreApplication::processEvents();
    TestSupport::runDeferredDeletes();

    auto *view = browser->findChild<QTreeView *>();
    const QModelIndex value = indexOf(view, item).siblingAtColumn(1);
    view->scrollTo(value);
    const QRect cell = view->visualRect(value);
    if (!cell.isValid())
        return nullptr;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());

    for (QWidget *child : view->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && cell.contains(child->pos()))
            return child;
    }
    return nullptr;
}

void settleLayouts()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

namespace TestSupport {

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QWidget *editorOf(KaAbstractPropertyBrowser *browser, KaProperty *property)
{
    KaBrowserItem *item = browser->items(property).value(0);
    if (!item)
        return nullptr;
    if (auto *tree = qobject_cast<KaTreePropertyBrowser *>(browser))
        return editorInTree(tree, item);
    if (auto *grid = qobject_cast<KaGroupBoxPropertyBrowser *>(browser))
        return editorInGrid(grid, item);
    if (auto *buttons = qobject_cast<KaButtonPropertyBrowser *>(browser))
        return editorInButtonBrowser(buttons, item);
    return nullptr;
}

void typeInto(QWidget *editor, const QString &text)
{
    QVERIFY2(editor && editor->isEnabled(), "no enabled editor to type into");
    editor->setFocus();
    QTest::keySequence(editor, QKeySequence::SelectAll);
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
}

void enterInto(QWidget *editor, const QString &text)
{
    QVERIFY2(editor, "no editor to type into");
    typeInto(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

void pickEntry(QWidget *editor, const QString &text)
{
    const auto *box = qobject_cast<QComboBox *>(editor);
    QVERIFY2(box, "the editor is no combo box");
    const int row = box->findText(text);
    QVERIFY2(row >= 0, qPrintable("no entry " + text));
    pickRow(editor, row);
}

void pickRow(QWidget *editor, int row)
{
    auto *box = qobject_cast<QComboBox *>(editor);
    QVERIFY2(box && box->isEnabled(), "the editor is no enabled combo box");
    QVERIFY2(row >= 0 && row < box->count(), "no such row");
    settleLayouts();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_F4);

    QAbstractItemView *list = box->view();
    QVERIFY2(list->isVisible(), "the popup did not open");
    const QModelIndex entry = box->model()->index(row, 0);
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
}

void clickCheckBox(QWidget *editor)
{
    auto *box = editor ? editor->findChild<QCheckBox *>() : nullptr;
    QVERIFY2(box && box->isEnabled(), "the editor has no enabled check box");
    settleLayouts();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

} // namespace TestSupport
