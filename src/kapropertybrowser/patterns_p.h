#pragma once

#include <kamprofile_export.h>

#include <QRegularExpression>

/// The patterns that restrict what may be typed into a property.
///
/// Managers keep them unanchored, and they always apply to the whole text: managers test with accepts(), and
/// a QRegularExpressionValidator anchors by itself.
namespace Patterns {

/// The pattern of a new property: accepts every text, line breaks included.
KAMPROFILE_TEST_EXPORT QRegularExpression acceptAll();

/// Compiles a pattern in the dialect of the profile templates, where "{,m}", "\xhhhh", "\0ooo" and "[\w-.]"
/// are legal, "." matches a line break, and "\w", "\d" and "\s" cover all of Unicode.
/// The result may be invalid.
KAMPROFILE_TEST_EXPORT QRegularExpression fromTemplate(const QString &pattern);

/// Whether @p expression matches the whole of @p text. An invalid expression restricts nothing.
KAMPROFILE_TEST_EXPORT bool accepts(const QRegularExpression &expression, const QString &text);

} // namespace Patterns
