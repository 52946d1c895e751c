#pragma once

#include <kamprofile_export.h>

#include <QByteArrayView>
#include <QString>

#include <optional>

/// How the store reads a file's bytes as text. It decodes them once, and the shape check and QDom read the
/// same text, so that no reading of an encoding can show the parser markup that the check did not count.
namespace XmlEncoding {

/// The text of @p content, in the encoding that its byte order mark names (UTF-8, UTF-16 or UTF-32 in either
/// byte order), else in the one that its XML declaration names, else in UTF-8. Nothing when the declaration
/// does not follow the XML grammar, when it names an encoding that Qt cannot decode, or when the bytes do
/// not decode in the encoding chosen.
KAMPROFILE_TEST_EXPORT std::optional<QString> decoded(QByteArrayView content);

} // namespace XmlEncoding
