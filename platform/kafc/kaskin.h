#pragma once

#include <kafc_export.h>

#include <QString>

/// The skin in use: a folder in KaPref::skinDir().
class KAFC_EXPORT KaSkin
{
public:
    KaSkin() = delete;

    /// The folder of the skin in use.
    static QString path();
    /// The name of the skin in the folder @p skinPath, or of the skin in use when that is empty.
    static QString name(const QString &skinPath);
};
