/*
 * Paints a skin image as a button that hides while the text reported to it is not empty.
 */
#include "searchbutton_p.h"

#include "selectorskin_p.h"

#include <QEvent>
#include <QPainter>

SearchButton::SearchButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setToolTip(tr("Search"));
    setFocusPolicy(Qt::NoFocus);
}

void SearchButton::textChanged(const QString &text)
{
    setVisible(text.isEmpty());
}

void SearchButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setToolTip(tr("Search"));
    QAbstractButton::changeEvent(event);
}

void SearchButton::paintEvent(QPaintEvent *)
{
    // In a 16 by 16 button the centre is (7, 7), so the image starts exactly at (0, 0).
    const QRect target(rect().center() - QPoint(7, 7), QSize(16, 16));
    QPainter(this).drawPixmap(target, QPixmap(selectorImagePath("searchprofile.png")));
}
