#include "keycapture_p.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

namespace {

/// The editor takes these keys for its value, so the menu must not promise them.
void removeShortcuts(const QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        action->setShortcut({});
        if (const qsizetype tab = action->text().lastIndexOf(u'\t'); tab > 0)
            action->setText(action->text().left(tab));
    }
}

} // namespace

KeyCapture::KeyCapture(QWidget *editor)
    : m_lineEdit(new QLineEdit(editor))
{
    auto *layout = new QHBoxLayout(editor);
    layout->setContentsMargins({});
    layout->addWidget(m_lineEdit);

    m_lineEdit->setReadOnly(true);
    m_lineEdit->installEventFilter(editor);
    m_lineEdit->setFocusProxy(editor);
    editor->setFocusPolicy(m_lineEdit->focusPolicy());
    editor->setAttribute(Qt::WA_InputMethodEnabled);
}

void KeyCapture::showText(const QString &text)
{
    m_lineEdit->setText(text);
}

void KeyCapture::passOnFocus(QFocusEvent *event)
{
    m_lineEdit->event(event);
    if (event->gotFocus())
        m_lineEdit->selectAll();
}

bool KeyCapture::swallowShortcut(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Shortcut && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
        return false;
    event->accept();
    return true;
}

void KeyCapture::runContextMenu(QContextMenuEvent *event, const QString &clearText, bool canClear,
                                const std::function<void()> &clear)
{
    // The menu goes with the editor, which may be deleted while the menu is open.
    const QPointer<QMenu> menu = m_lineEdit->createStandardContextMenu();
    removeShortcuts(menu);
    QAction *first = menu->actions().value(0);
    auto *clearAction = new QAction(clearText, menu);
    clearAction->setEnabled(canClear);
    QObject::connect(clearAction, &QAction::triggered, m_lineEdit, clear);
    menu->insertAction(first, clearAction);
    menu->insertSeparator(first);

    event->accept();
    menu->exec(event->globalPos());
    delete menu.data();
}
