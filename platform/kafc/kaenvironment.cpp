/*
 * Keeps one environment and one settings file for the whole process, and answers the static
 * functions of several classes from them. Fields are read at call time, and an empty one gives way
 * to its default. The settings file is opened on first use in the data folder then in force, so a
 * host installs its environment before it reads or writes settings.
 */
#include "kaenvironment.h"

#include "ka.h"
#include "kalangitemmodel.h"
#include "kapref.h"
#include "kaskin.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace {

struct State
{
    KaEnvironment environment;
    std::unique_ptr<QSettings> settings;
};

State &state()
{
    // Built on first call, so it is ready even for code that runs before main().
    static State instance;
    return instance;
}

const KaEnvironment &environment()
{
    return state().environment;
}

QSettings &settings()
{
    std::unique_ptr<QSettings> &settings = state().settings;
    // Also empty after install(), which makes the next access open the file of the new data
    // folder.
    if (!settings) {
        // Statics die in reverse order, and Qt's file cache is younger than ours: write while it is there.
        qAddPostRoutine([] { state().settings.reset(); });
        settings = std::make_unique<QSettings>(Ka::appDataPath() + "/settings.ini", QSettings::IniFormat);
    }
    return *settings;
}

QString valueOr(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

QString absoluteFolder(const QString &folder)
{
    // An empty folder must stay empty to keep standing for the default. QDir would turn it into
    // the working folder.
    return folder.isEmpty() ? folder : QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

KaEnvironment KaEnvironment::current()
{
    return environment();
}

void KaEnvironment::install() const
{
    // Destroying the object writes its pending values to the old file.
    state().settings.reset();

    // Resolved now, so that a later change of the working folder moves nothing.
    KaEnvironment &installed = state().environment = *this;
    for (QString *folder : {&installed.appDir, &installed.skinDir, &installed.dataDir})
        *folder = absoluteFolder(*folder);
}

QVariant KaPref::value(const QString &key, const QVariant &defaultValue)
{
    return settings().value(key, defaultValue);
}

// The types are compared too, because the INI format gives a number back as a string. A key that
// is not stored yet reads as an invalid value, whose type differs from that of a valid one, so it
// is written.
void KaPref::setValue(const QString &key, const QVariant &value, bool flush)
{
    // QSettings rewrites its file after any write, also one that changes nothing.
    if (const QVariant stored = settings().value(key);
        stored.metaType() != value.metaType() || stored != value)
        settings().setValue(key, value);
    // Without an application object there is no later moment.
    if (flush || !QCoreApplication::instance())
        settings().sync();
}

QString KaPref::appDir()
{
    return valueOr(environment().appDir, QCoreApplication::applicationDirPath());
}

QString KaPref::skinDir()
{
    return valueOr(environment().skinDir, QDir(appDir()).filePath("skin"));
}

QString KaPref::appCode()
{
    return valueOr(environment().appCode, QCoreApplication::applicationName());
}

QString KaSkin::path()
{
    // With the application folder /opt/host and no skin fields set, this gives
    // /opt/host/skin/default.
    return QDir(KaPref::skinDir()).filePath(valueOr(environment().skinName, "default"));
}

QString KaSkin::name(const QString &skinPath)
{
    // The last part of the path is the name: "/opt/host/skin/dark" gives "dark".
    return QDir(valueOr(skinPath, path())).dirName();
}

QString KaLangItemModel::currentLangName()
{
    return valueOr(environment().language, QLocale::system().name());
}

QString Ka::appDataPath()
{
    return valueOr(environment().dataDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString Ka::picturePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString Ka::tempPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString Ka::productInfo(const QString &key)
{
    return environment().productInfo.value(key);
}
