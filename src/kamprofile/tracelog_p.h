#pragma once

#include <kamprofile_export.h>

#include <QString>

/// Appends the printf-style formatted text, cut at 1023 bytes, and a line feed to "<executable>.1.log" in the
/// temporary folder. A log that cannot be written is not the caller's concern: the result is always true.
KAMPROFILE_TEST_EXPORT bool WriteLog(QString format, ...);

/// Writes the two-line entry that marks a failure point: where and when, then @p message.
///
/// @p source and @p line name the point for those who read the logs, so they are fixed identifiers that stay
/// the same when the code moves. Each source path has an enum Failure for them, and a trace() to call this.
KAMPROFILE_TEST_EXPORT void logFailure(const char *source, int line, const char *message = "");
