/*
 * Listens to signals chosen at run time and turns them into lines of text. SignalHook connects by
 * method index and receives in qt_metacall(), where it finds the signal again by its slot number.
 * SignalLog gives it a function that formats the arguments and appends them to a list, which
 * take() hands over and empties.
 */
#include "signallog.h"

#include <kapropertybrowser/kaproperty.h>

#include <QLocale>
#include <QRect>

namespace {

QString describe(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QPoint:
    case QMetaType::QPointF:
        // With the default six digits, -2147483647 and -2147483648 would both read -2.14748e+09.
        return QString("%1,%2").arg(value.toPointF().x(), 0, 'g', 15).arg(value.toPointF().y(), 0, 'g', 15);
    case QMetaType::QLocale:
        return value.toLocale().name();
    case QMetaType::QVariant:
        return describe(*static_cast<const QVariant *>(value.constData()));
    case QMetaType::QSize:
    case QMetaType::QSizeF:
        return QString("%1x%2").arg(value.toSizeF().width()).arg(value.toSizeF().height());
    case QMetaType::QRect:
    case QMetaType::QRectF: {
        const QRectF rect = value.toRectF();
        return QString("%1,%2 ").arg(rect.x()).arg(rect.y()) + describe(rect.size());
    }
    case QMetaType::QStringList:
        return value.toStringList().join('|');
    }
    if (value.metaType() == QMetaType::fromType<KaProperty *>()) {
        const KaProperty *property = value.value<KaProperty *>();
        return property ? property->propertyName() : "-";
    }
    return value.canConvert<QString>() ? value.toString() : "...";
}

} // namespace

SignalHook::SignalHook(const QList<const QObject *> &senders, Receiver receiver)
    : m_receiver(std::move(receiver))
{
    // Each signal goes to a slot number of its own, which qt_metacall() below stands in for.
    const int firstFree = QObject::staticMetaObject.methodCount();
    for (const QObject *sender : senders) {
        for (int index = firstFree; index < sender->metaObject()->methodCount(); ++index) {
            const QMetaMethod method = sender->metaObject()->method(index);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // The list's size before the append is the signal's own index: the third signal found
            // goes to firstFree + 2.
            QMetaObject::connect(sender, index, this, firstFree + int(m_signalBySlot.size()));
            m_signalBySlot.append(method);
        }
    }
}

int SignalHook::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    // QObject deals with its own methods and lowers the number by their count, which leaves the
    // index into m_signalBySlot.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    // The first pointer is the place for a return value, so the parameters begin one further on.
    m_receiver(m_signalBySlot.at(id), arguments + 1);
    return -1;
}

SignalLog::SignalLog(const QList<const QObject *> &senders)
    : m_hook(senders, [this](const QMetaMethod &signal, void **arguments) { record(signal, arguments); })
{
}

QStringList SignalLog::take()
{
    return std::exchange(m_entries, {});
}

void SignalLog::record(const QMetaMethod &signal, void **arguments)
{
    QStringList texts;
    for (int i = 0; i < signal.parameterCount(); ++i)
        texts.append(describe(QVariant(signal.parameterMetaType(i), arguments[i])));
    m_entries.append(signal.name() + '(' + texts.join(", ") + ')');
}
