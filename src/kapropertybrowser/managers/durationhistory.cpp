/*
 * Keeps the history as one string in the settings, split at spaces on reading and joined again on
 * every record, so an entry must not contain a space itself.
 */
#include "durationhistory_p.h"

#include <kafc/kapref.h>

namespace {

constexpr QLatin1StringView HistoryKey("duration_history");
constexpr QChar Separator = u' ';
constexpr qsizetype Capacity = 10;

} // namespace

QStringList DurationHistory::entries()
{
    const QString stored = KaPref::value(HistoryKey).toString();
    // Splitting an empty string would give one empty entry instead of none.
    return stored.isEmpty() ? QStringList() : stored.split(Separator);
}

void DurationHistory::record(const QString &duration)
{
    QStringList history = entries();
    // A known duration only moves to the end, so the size stays the same. Only a new one pushes
    // out the oldest, once ten are stored.
    if (const qsizetype known = history.lastIndexOf(duration); known >= 0)
        history.removeAt(known);
    else if (history.size() >= Capacity)
        history.removeFirst();
    history.append(duration);
    KaPref::setValue(HistoryKey, history.join(Separator), false);
}
