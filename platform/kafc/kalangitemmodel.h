#pragma once

#include <kafc_export.h>

#include <QString>

/// The interface language.
class KAFC_EXPORT KaLangItemModel
{
public:
    KaLangItemModel() = delete;

    /// The language's name, in the form of the templates' "lang" attributes.
    static QString currentLangName();
};
