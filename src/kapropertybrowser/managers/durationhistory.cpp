#include "durationhistory_p.h"

#include <kafc/kapref.h>

namespace {

constexpr QLatin1StringView settingKey("duration_history");
constexpr QChar separator = u' ';
constexpr qsizetype capacity = 10;

} // namespace

QStringList DurationHistory::entries()
{
    const QString stored = KaPref::value(settingKey).toString();
    return stored.isEmpty() ? QStringList() : stored.split(separator);
}

void DurationHistory::record(const QString &duration)
{
    QStringList history = entries();
    if (const qsizetype known = history.lastIndexOf(duration); known >= 0)
        history.removeAt(known);
    else if (history.size() >= capacity)
        history.removeFirst();
    history.append(duration);
    KaPref::setValue(settingKey, history.join(separator), false);
}
