#pragma once

#include <QDialog>
#include <QPointer>

#include <optional>

class QLabel;
class QToolButton;

/// The inside of an editor whose value is chosen in a dialog: a picture, a text and the button "...".
class DialogButtonRow
{
public:
    /// Fills @p editor, which becomes the event filter of the button.
    explicit DialogButtonRow(QWidget *editor);

    void show(const QPixmap &picture, const QString &text);

    /// Ignores the keys with which a browser closes its editor, so that they travel on past the button. True
    /// when @p event is one of them.
    static bool passOnClosingKey(QEvent *event);

    /// Runs and deletes @p dialog, a child of the editor, and returns what @p selection gives for it. Nothing
    /// when it was cancelled, or went with the editor, whose property may be removed while it is open.
    template <class Dialog, class Value>
    static std::optional<Value> ask(Dialog *dialog, Value (Dialog::*selection)() const)
    {
        const QPointer<Dialog> alive(dialog);
        std::optional<Value> chosen;
        if (dialog->exec() == QDialog::Accepted && alive)
            chosen = (dialog->*selection)();
        delete alive.data();
        return chosen;
    }

    QLabel *const pixmapLabel;
    QLabel *const textLabel;
    QToolButton *const button;
};
