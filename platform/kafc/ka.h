#pragma once

#include <kafc_export.h>

#include <QString>

namespace Ka {

/// The folder for the user's own data. It need not exist yet.
KAFC_EXPORT QString appDataPath();
/// The user's picture folder.
KAFC_EXPORT QString picturePath();
/// A writable folder for temporary files.
KAFC_EXPORT QString tempPath();

/// What this edition of the product says under @p key; empty when it says nothing.
KAFC_EXPORT QString productInfo(const QString &key);

} // namespace Ka
