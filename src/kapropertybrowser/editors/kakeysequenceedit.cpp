/*
 * Records key presses as a QKeySequence of up to four keys. A press runs from keyPressEvent() to
 * record(), which fills the next slot and shows the result, and then a signal carries the whole
 * sequence out. The sequence and the slot index belong together: a different sequence from outside
 * or a loss of focus sets the index back to 0.
 */
#include "kakeysequenceedit.h"

#include "keycapture_p.h"

#include <QKeyEvent>

#include <array>

namespace {

constexpr int MaximumKeyCount = 4;

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt
           || key == Qt::Key_Super_L || key == Qt::Key_AltGr;
}

Qt::KeyboardModifiers translateModifiers(Qt::KeyboardModifiers modifiers)
{
    // Drops flags such as KeypadModifier, so a 5 from the keypad records the same key as a 5 from
    // the main row.
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

class KaKeySequenceEditPrivate : public KeyCapture
{
public:
    using KeyCapture::KeyCapture;

    void show(const QKeySequence &sequence)
    {
        m_sequence = sequence;
        showText(sequence.toString(QKeySequence::NativeText));
    }

    void record(QKeyCombination key)
    {
        std::array<int, MaximumKeyCount> keys = {};
        // Keys below m_nextSlot are kept and the rest stay 0, which means no key. With the index
        // at 1, Ctrl+K followed by Ctrl+C gives {Ctrl+K, Ctrl+C, 0, 0}.
        for (int slot = 0; slot < m_nextSlot; ++slot)
            keys[slot] = m_sequence[slot].toCombined();
        keys[m_nextSlot] = key.toCombined();
        m_nextSlot = (m_nextSlot + 1) % MaximumKeyCount;
        show(QKeySequence(keys[0], keys[1], keys[2], keys[3]));
    }

    QKeySequence m_sequence;
    // Stays within 0 to 3: after the fourth key, (3 + 1) % 4 gives 0.
    int m_nextSlot = 0;
};

KaKeySequenceEdit::KaKeySequenceEdit(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<KaKeySequenceEditPrivate>(this))
{
}

KaKeySequenceEdit::~KaKeySequenceEdit() = default;

QKeySequence KaKeySequenceEdit::keySequence() const
{
    return d->m_sequence;
}

void KaKeySequenceEdit::setKeySequence(const QKeySequence &sequence)
{
    // Keeps the index when a listener hands back the value just emitted; resetting it would end
    // the recording after each key.
    if (sequence == d->m_sequence)
        return;
    d->m_nextSlot = 0;
    d->show(sequence);
}

void KaKeySequenceEdit::slotClearShortcut()
{
    if (d->m_sequence.isEmpty())
        return;
    setKeySequence({});
    Q_EMIT keySequenceChanged({});
}

void KaKeySequenceEdit::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (isModifier(event->key()))
        return;
    d->record(QKeyCombination(translateModifiers(event->modifiers()), Qt::Key(event->key())));
    Q_EMIT keySequenceChanged(keySequence());
}

bool KaKeySequenceEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return QWidget::eventFilter(watched, event);
    d->runContextMenu(static_cast<QContextMenuEvent *>(event), QStringLiteral("Clear Shortcut"),
                      !d->m_sequence.isEmpty(), [this] { slotClearShortcut(); });
    return true;
}

bool KaKeySequenceEdit::event(QEvent *event)
{
    return KeyCapture::swallowShortcut(event) || QWidget::event(event);
}

void KaKeySequenceEdit::focusInEvent(QFocusEvent *event)
{
    d->passOnFocus(event);
    QWidget::focusInEvent(event);
}

void KaKeySequenceEdit::focusOutEvent(QFocusEvent *event)
{
    d->m_nextSlot = 0;
    d->passOnFocus(event);
    QWidget::focusOutEvent(event);
}
