#pragma once

#include <kamprofile_export.h>

#include <QVariant>

/// The text under which a value is stored in files, lists and records. Unlike QVariant::toString(), it writes
/// a million as "1000000", hides the rounding noise of a double and leaves the milliseconds out of a time.
KAMPROFILE_TEST_EXPORT QString storedText(const QVariant &value);

/// Whether @p other, converted to the type of @p value, equals it. What cannot be converted is different, and
/// an invalid variant equals only another.
KAMPROFILE_TEST_EXPORT bool equalsConverted(const QVariant &value, const QVariant &other);

/// Whether @p value is a real one: neither invalid nor the multi-value marker.
bool isUsable(const QVariant &value);
