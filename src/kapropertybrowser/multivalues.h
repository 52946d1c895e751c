#pragma once

#include <kamprofile_export.h>

#include <QString>

/// "[Multi-values]": the untranslated text for a value that differs between the profiles being edited.
extern KAMPROFILE_EXPORT const QString multiValues;
