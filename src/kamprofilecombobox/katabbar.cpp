#include "katabbar_p.h"

KaTabBar::KaTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setMouseTracking(true);
}

void KaTabBar::setTabSize(const QSize &size)
{
    if (m_tabSize == size)
        return;
    m_tabSize = size;
    // QTabBar has no call that asks for the hints again, but this setter does so as it goes.
    setElideMode(elideMode());
    updateGeometry();
}

QSize KaTabBar::tabSizeHint(int) const
{
    return m_tabSize;
}
