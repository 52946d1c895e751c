/*
 * Turns hovering into repeated scroll requests: entering the button starts a timer of 250 ms,
 * whose ticks emit MoveItem with the button's direction until the pointer leaves or the button is
 * hidden.
 */
#include "kahoverbutton_p.h"

#include <QTimerEvent>

namespace {

constexpr int StepIntervalMs = 250;

} // namespace

KaHoverButton::KaHoverButton(bool up, QWidget *parent)
    : QPushButton(parent)
    , m_up(up)
{
    // Pressing it does nothing, so it is no stop for the keyboard.
    setFocusPolicy(Qt::NoFocus);
}

void KaHoverButton::stopNofity()
{
    m_timer.stop();
}

void KaHoverButton::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timer.timerId())
        Q_EMIT MoveItem(m_up);
    else
        QPushButton::timerEvent(event);
}

void KaHoverButton::enterEvent(QEnterEvent *)
{
    m_timer.start(StepIntervalMs, this);
}

void KaHoverButton::leaveEvent(QEvent *)
{
    stopNofity();
}

// The list may hide the button under a resting pointer, which must end the scrolling.
void KaHoverButton::hideEvent(QHideEvent *)
{
    stopNofity();
}
