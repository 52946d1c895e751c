/*
 * Extends a line edit in two ways: gaining the focus emits textChanged again with the same text,
 * and an empty field without the focus gets a grey italic hint painted over it.
 */
#include "kasearchlineedit_p.h"

#include <QPainter>

KaSearchLineEdit::KaSearchLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void KaSearchLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT textChanged(text());
}

void KaSearchLineEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!text().isEmpty() || hasFocus())
        return;

    QPainter painter(this);
    QFont italic = painter.font();
    italic.setItalic(true);
    painter.setFont(italic);
    painter.setPen(Qt::gray);
    painter.drawText(rect().adjusted(15, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     tr("Start Searching"));
}
