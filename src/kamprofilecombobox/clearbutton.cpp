/*
 * A round button with a cross that shows itself only while the text last passed to textChanged()
 * is not empty, and paints itself in palette colours.
 */
#include "clearbutton_p.h"

#include <QEvent>
#include <QPainter>

ClearButton::ClearButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setToolTip(tr("Clear"));
    setFocusPolicy(Qt::NoFocus);
    // There is no text yet; the first non-empty one brings the button up.
    hide();
}

void ClearButton::textChanged(const QString &text)
{
    setVisible(!text.isEmpty());
}

void ClearButton::changeEvent(QEvent *event)
{
    // tr() gave a finished string, so a new language needs another call.
    if (event->type() == QEvent::LanguageChange)
        setToolTip(tr("Clear"));
    QAbstractButton::changeEvent(event);
}

void ClearButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QColor fill = palette().color(isDown() ? QPalette::Dark : QPalette::Mid);
    // At 20 by 20 the circle spans 4 to 16, and the cross 8 to 12.
    const int margin = width() / 5;
    const int diameter = width() - 2 * margin;
    painter.setBrush(fill);
    painter.setPen(fill);
    painter.drawEllipse(margin, margin, diameter, diameter);

    const int inset = 2 * margin;
    painter.setPen(palette().color(QPalette::Base));
    painter.drawLine(inset, inset, width() - inset, height() - inset);
    painter.drawLine(inset, height() - inset, width() - inset, inset);
}
