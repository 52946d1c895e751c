#pragma once

#include <kafc_export.h>

#include <QHash>
#include <QString>

/// Everything that the foundation answers with. A host or a test installs it; the profile library never does.
///
/// An empty field stands for the default that its comment names.
struct KAFC_EXPORT KaEnvironment
{
    QString appDir;   ///< Holds "profiles". The executable's folder.
    QString skinDir;  ///< Holds the skins and their images. "skin" in the application folder.
    QString skinName; ///< "default".
    QString appCode;  ///< Picks the images in "app_<code>" of the skin folder. The application's name.
    QString dataDir;  ///< Holds the settings and the custom profiles. The user's application data folder.
    QString language; ///< The system's, such as "de_DE".
    QHash<QString, QString> productInfo;

    /// The environment in force, as it was installed.
    static KaEnvironment current();

    /// Puts this environment in force. Pending settings are written to the previous data folder first.
    void install() const;
};
