#pragma once

#include <kafc_export.h>

#include <QFrame>

class KaWidgetHelper;

/// The base of the application's windows.
class KAFC_EXPORT KaWidget : public QFrame
{
    Q_OBJECT
public:
    KaWidget(QWidget *parent, Qt::WindowFlags flags, bool framed, bool deleteOnClose);

    /// Null for a window that is not framed.
    KaWidgetHelper *widgetHelper() const;

    /// Whether the user may resize a framed window, which is the default.
    void setSizingEnabled(bool enabled);

private:
    KaWidgetHelper *const m_helper;
};
