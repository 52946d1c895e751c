#pragma once

#include <QBasicTimer>
#include <QPushButton>

/// A button that asks for one scroll step after another while the pointer rests on it.
class KaHoverButton : public QPushButton
{
    Q_OBJECT
public:
    KaHoverButton(bool up, QWidget *parent);

    void stopNofity();

Q_SIGNALS:
    void MoveItem(bool bUp);

protected:
    void timerEvent(QTimerEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QBasicTimer m_timer;
    const bool m_up;
};
