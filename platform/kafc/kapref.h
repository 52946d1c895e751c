#pragma once

#include <kafc_export.h>

#include <QVariant>

/// The application's settings and folders.
///
/// The settings last until the process exits, so a destructor may write to them.
class KAFC_EXPORT KaPref
{
public:
    KaPref() = delete;

    static QVariant value(const QString &key, const QVariant &defaultValue = {});

    /// Stores @p value. It reaches the file at once with @p flush, else from the event loop or at exit.
    static void setValue(const QString &key, const QVariant &value, bool flush);

    /// The application folder, as an absolute, clean path.
    static QString appDir();
    /// The folder of the skins, as an absolute, clean path.
    static QString skinDir();
    /// The short name under which a skin keeps this application's images.
    static QString appCode();
};
