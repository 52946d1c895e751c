#pragma once

#include <kafc_export.h>

#include <QObject>

/// Looks after the frame of a KaDialog or KaWidget: its title, its sizing and its remembered geometry.
class KAFC_EXPORT KaWidgetHelper : public QObject
{
    Q_OBJECT
public:
    /// The helper becomes a child of @p window.
    explicit KaWidgetHelper(QWidget *window);

    void setAllWindowTitle(const QString &title);

    /// Chooses what the window gets back from the last time that a window of its class was shown.
    void enableRestoreFrameGeometry(bool position, bool size, bool maximized);

    /// Whether the user may resize the window, which is the default. Set it before the window is first shown.
    void setSizingEnabled(bool enabled);

    /// The object that takes the frame's style properties. The system draws our frames, so it is the window.
    QObject *frame() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString settingsKey(const char *name) const;
    void restoreGeometry();
    void storeGeometry();

    QWidget *const m_window;
    QString m_settingsGroup;
    bool m_restorePosition = false;
    bool m_restoreSize = false;
    bool m_restoreMaximized = false;
    bool m_sizingEnabled = true;
};
