#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

/// Mutes a profile property manager for one scope: its tree changes, but it runs no rule and reports nothing.
/// Scopes nest. The manager may be null, and may die meanwhile.
class ScopedMute
{
public:
    explicit ScopedMute(QObject *manager)
        : m_manager(manager && !isMuted(manager) ? manager : nullptr)
    {
        setMuted(true);
    }

    ~ScopedMute() { setMuted(false); }

    static bool isMuted(const QObject *manager) { return manager->property(PropertyName).toBool(); }

private:
    Q_DISABLE_COPY_MOVE(ScopedMute)

    void setMuted(bool muted)
    {
        if (m_manager)
            m_manager->setProperty(PropertyName, muted);
    }

    // A dynamic property, because hosts set it too.
    static constexpr char PropertyName[] = "ignoreSubPropertyChanged";

    /// Null when unmuting is left to an outer scope.
    const QPointer<QObject> m_manager;
};
