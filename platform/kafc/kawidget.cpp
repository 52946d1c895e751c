/*
 * Creates the frame helper, a child of the window, for framed windows only; without it, sizing
 * requests are ignored. Closing may delete the window.
 */
#include "kawidget.h"

#include "kawidgethelper.h"

KaWidget::KaWidget(QWidget *parent, Qt::WindowFlags flags, bool framed, bool deleteOnClose)
    : QFrame(parent, flags)
    , m_helper(framed ? new KaWidgetHelper(this) : nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, deleteOnClose);
}

KaWidgetHelper *KaWidget::widgetHelper() const
{
    return m_helper;
}

void KaWidget::setSizingEnabled(bool enabled)
{
    if (m_helper)
        m_helper->setSizingEnabled(enabled);
}
