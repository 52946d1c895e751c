/*
 * Passes sizing on to a helper that the dialog owns as its child.
 */
#include "kadialog.h"

#include "kawidgethelper.h"

KaDialog::KaDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_helper(new KaWidgetHelper(this))
{
}

KaWidgetHelper *KaDialog::widgetHelper() const
{
    return m_helper;
}

void KaDialog::setSizingEnabled(bool enabled)
{
    m_helper->setSizingEnabled(enabled);
}

void KaDialog::updateUiState() {}

void KaDialog::showEvent(QShowEvent *event)
{
    // Runs before the base class handles the event, at each show.
    updateUiState();
    QDialog::showEvent(event);
}
