#pragma once

#include <QString>

class KaAbstractPropertyBrowser;
class KaProperty;
class QWidget;

/// Edits properties as a user does, with key and mouse events. The browser's window must be shown and active.
///
/// A helper that cannot do its work fails the running test, and does nothing with a null editor.
namespace TestSupport {

/// Shows @p window and waits until its widgets can take the focus.
void showActive(QWidget *window);

/// The editor of the first row of @p property; null if it has none. In a tree, a click opens it.
QWidget *editorOf(KaAbstractPropertyBrowser *browser, KaProperty *property);

template <class Editor>
Editor *editorOf(KaAbstractPropertyBrowser *browser, KaProperty *property)
{
    return dynamic_cast<Editor *>(editorOf(browser, property));
}

/// Gives @p editor the focus and types @p text over all that it holds, without committing.
void typeInto(QWidget *editor, const QString &text);
/// Types @p text and presses Return.
void enterInto(QWidget *editor, const QString &text);

/// Opens the popup of the combo box @p editor and clicks the entry @p text.
void pickEntry(QWidget *editor, const QString &text);
/// The same for the entry in row @p row.
void pickRow(QWidget *editor, int row);

/// Clicks the box of the check-box editor @p editor.
void clickCheckBox(QWidget *editor);

} // namespace TestSupport
