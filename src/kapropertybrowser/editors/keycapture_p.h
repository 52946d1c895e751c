#pragma once

#include <QString>

#include <functional>

class QContextMenuEvent;
class QEvent;
class QFocusEvent;
class QLineEdit;
class QWidget;

/// The inside of an editor that takes its value from key presses: a read-only line edit, which shows the
/// value and leaves the keys to the editor.
class KeyCapture
{
public:
    /// Fills @p editor, which becomes the event filter of the line edit.
    explicit KeyCapture(QWidget *editor);

    void showText(const QString &text);

    /// Lets the line edit look as if it had the editor's focus.
    void passOnFocus(QFocusEvent *event);

    /// Accepts the events that would trigger the application's shortcuts. True when @p event was one.
    static bool swallowShortcut(QEvent *event);

    /// Runs the line edit's context menu, with a first entry @p clearText that calls @p clear.
    void runContextMenu(QContextMenuEvent *event, const QString &clearText, bool canClear,
                        const std::function<void()> &clear);

private:
    QLineEdit *const m_lineEdit;
};
