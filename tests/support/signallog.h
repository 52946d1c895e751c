#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

#include <functional>

/// Calls a function from inside every signal that some objects have beyond QObject's.
class SignalHook : public QObject
{
public:
    using Receiver = std::function<void(const QMetaMethod &signal, void **arguments)>;

    SignalHook(const QList<const QObject *> &senders, Receiver receiver);

private:
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

    const Receiver m_receiver;
    QList<QMetaMethod> m_signalBySlot;
};

/// Records every signal of some property managers in one list, so that a test can state their order.
///
/// An entry reads like "valueChanged(size, 640x480)". A property appears under its name, and null as "-".
class SignalLog
{
public:
    explicit SignalLog(const QList<const QObject *> &senders);

    /// What has been recorded since the last call.
    QStringList take();

private:
    void record(const QMetaMethod &signal, void **arguments);

    QStringList m_entries;
    SignalHook m_hook;
};

/// What a SignalLog records when a typed manager gives its property "p" a new value.
inline QStringList changeTo(const QString &value)
{
    return {"propertyChanged(p)", "valueChanged(p, " + value + ')'};
}
