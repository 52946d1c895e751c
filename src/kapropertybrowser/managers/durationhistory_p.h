#pragma once

#include <QStringList>

/// The durations that were last shown, kept in the settings for the editor of a duration to offer again.
namespace DurationHistory {

/// The name of the property that holds a profile's duration.
inline constexpr QLatin1StringView PropertyName("t");
/// Its entry for the whole length of the source.
inline constexpr QLatin1StringView FullEntry("Full");

/// Oldest first.
QStringList entries();
/// Makes @p duration the newest entry. If it is new and the history is full, the oldest one goes.
void record(const QString &duration);

} // namespace DurationHistory
