/*
 * Edits a single character, where a null one means no value. A printable key replaces the
 * character and the context menu clears it. Both go through setValue(), which stores and shows the
 * character without a signal, and then emit valueChanged() themselves.
 */
#include "kacharedit.h"

#include "keycapture_p.h"

#include <QKeyEvent>

namespace {

bool typesNothing(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Meta || key == Qt::Key_Alt
           || key == Qt::Key_Super_L || key == Qt::Key_Return;
}

} // namespace

class KaCharEditPrivate : public KeyCapture
{
public:
    using KeyCapture::KeyCapture;

    QChar m_value;
};

KaCharEdit::KaCharEdit(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<KaCharEditPrivate>(this))
{
}

KaCharEdit::~KaCharEdit() = default;

QChar KaCharEdit::value() const
{
    return d->m_value;
}

void KaCharEdit::setValue(const QChar &value)
{
    if (value == d->m_value)
        return;
    d->m_value = value;
    d->showText(value.isNull() ? QString() : QString(value));
}

void KaCharEdit::slotClearChar()
{
    if (d->m_value.isNull())
        return;
    setValue({});
    Q_EMIT valueChanged({});
}

void KaCharEdit::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    // A QChar holds one UTF-16 unit. A key without text has size 0 and an emoji has size 2, so
    // both leave the value as it is.
    if (typesNothing(event->key()) || event->text().size() != 1)
        return;
    const QChar typed = event->text().at(0);
    // Control characters, such as the one Escape gives, are not printable. Typing the current
    // character again emits nothing.
    if (!typed.isPrint() || typed == d->m_value)
        return;
    // The value is stored before the signal, so a receiver that calls value() gets the new
    // character.
    setValue(typed);
    Q_EMIT valueChanged(typed);
}

bool KaCharEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return QWidget::eventFilter(watched, event);
    d->runContextMenu(static_cast<QContextMenuEvent *>(event), QStringLiteral("Clear Char"),
                      !d->m_value.isNull(), [this] { slotClearChar(); });
    return true;
}

bool KaCharEdit::event(QEvent *event)
{
    return KeyCapture::swallowShortcut(event) || QWidget::event(event);
}

void KaCharEdit::focusInEvent(QFocusEvent *event)
{
    d->passOnFocus(event);
    QWidget::focusInEvent(event);
}

void KaCharEdit::focusOutEvent(QFocusEvent *event)
{
    d->passOnFocus(event);
    QWidget::focusOutEvent(event);
}
