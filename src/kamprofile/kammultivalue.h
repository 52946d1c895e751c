#pragma once

#include <kamprofile_export.h>

#include <QVariant>

/// The value of an item in which the selected profiles differ.
/// It is valid, has no text, and equals only itself.
KAMPROFILE_EXPORT QVariant multiValueMarker();

KAMPROFILE_EXPORT bool isMultiValueMarker(const QVariant &value);
