#pragma once

#include <kamprofile_export.h>

#include <QString>

/// "[Multi-values]": the text shown for a value that differs between the profiles being edited. Never
/// translated.
extern KAMPROFILE_EXPORT const QString multiValues;
