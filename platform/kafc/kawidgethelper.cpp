/*
 * Watches a window through an event filter to fix its size when shown and to save its geometry
 * when hidden. Remembering is off until enableRestoreFrameGeometry() chooses what to keep, which
 * also restores the stored values at once. Values are stored per class name, so windows of one
 * class share them and the last one hidden wins.
 */
#include "kawidgethelper.h"

#include "kapref.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

KaWidgetHelper::KaWidgetHelper(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void KaWidgetHelper::setAllWindowTitle(const QString &title)
{
    m_window->setWindowTitle(title);
}

void KaWidgetHelper::enableRestoreFrameGeometry(bool position, bool size, bool maximized)
{
    m_restorePosition = position;
    m_restoreSize = size;
    m_restoreMaximized = maximized;
    // metaObject() is virtual: called from a base class constructor, it would name the base class
    // and so pick the wrong group.
    m_settingsGroup = QString::fromLatin1(m_window->metaObject()->className());
    restoreGeometry();
}

void KaWidgetHelper::setSizingEnabled(bool enabled)
{
    m_sizingEnabled = enabled;
}

QObject *KaWidgetHelper::frame() const
{
    return m_window;
}

bool KaWidgetHelper::eventFilter(QObject *, QEvent *event)
{
    // The filter runs before the window's own showEvent(), so the size that gets fixed is the one
    // set up to then.
    if (event->type() == QEvent::Show && !m_sizingEnabled)
        m_window->setFixedSize(m_window->size());
    else if (event->type() == QEvent::Hide)
        storeGeometry();
    // False lets the window handle the event as usual.
    return false;
}

QString KaWidgetHelper::settingsKey(const char *name) const
{
    return m_settingsGroup + u'/' + QLatin1StringView(name);
}

void KaWidgetHelper::restoreGeometry()
{
    // The screen that the window was on may be gone.
    const QVariant position = KaPref::value(settingsKey("position"));
    // Looks for a screen under the stored top left corner. If there is none, the window stays
    // where it is.
    if (m_restorePosition && position.isValid() && QGuiApplication::screenAt(position.toPoint()))
        m_window->move(position.toPoint());

    const QVariant size = KaPref::value(settingsKey("size"));
    if (m_restoreSize && size.isValid())
        m_window->resize(size.toSize());

    if (m_restoreMaximized && KaPref::value(settingsKey("maximized")).toBool())
        m_window->setWindowState(Qt::WindowMaximized);
}

void KaWidgetHelper::storeGeometry()
{
    if (m_restorePosition)
        KaPref::setValue(settingsKey("position"), m_window->pos(), false);
    // The normal geometry is the size the window returns to when it is no longer maximized.
    if (m_restoreSize)
        KaPref::setValue(settingsKey("size"), m_window->normalGeometry().size(), false);
    if (m_restoreMaximized)
        KaPref::setValue(settingsKey("maximized"), m_window->isMaximized(), false);
}
