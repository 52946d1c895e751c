#pragma once

#include "xmlshape_p.h"

#include <QDomDocument>

/// The store's only way to the files. The operations that change one do all of it or nothing.
namespace XmlFile {

/// Empty when the file cannot be read.
QByteArray read(const QString &path);
/// A null document when the file cannot be read, is not well-formed, or is past the limits of XmlShape;
/// @p shape, when given, tells whether it is the last.
QDomDocument parse(const QString &path, XmlShape::Verdict *shape = nullptr);

/// Drops the characters that XML forbids. QDom writes them as they are, and the file would never parse again.
QString legalText(const QString &text);

/// Creates or replaces the file. Refuses @p content that is not well-formed.
[[nodiscard]] bool write(const QString &path, const QByteArray &content);
/// Moves a file over another in the same folder.
[[nodiscard]] bool move(const QString &from, const QString &to);
/// True when the file is gone, even if it was before.
[[nodiscard]] bool remove(const QString &path);

} // namespace XmlFile
