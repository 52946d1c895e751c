#pragma once

#include <kafc_export.h>

#include <QDialog>

class KaWidgetHelper;

/// The base of the application's dialogs.
class KAFC_EXPORT KaDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KaDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    /// Never null.
    KaWidgetHelper *widgetHelper() const;

    /// Whether the user may resize the dialog, which is the default.
    void setSizingEnabled(bool enabled);

protected:
    /// Called each time the dialog is shown, to enable and disable its controls.
    virtual void updateUiState();

    void showEvent(QShowEvent *event) override;

private:
    KaWidgetHelper *const m_helper;
};
