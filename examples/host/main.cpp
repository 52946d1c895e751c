/*
 * Runs the example host from the command line. The foundation is installed first, because the
 * skin, the profile store and the window all take their folders from it. The window is then
 * started with a profile, and the program either enters the event loop or, with --once, prints the
 * record and exits.
 */
#include "hostwindow.h"

#include <kafc/kaenvironment.h>
#include <kafc/kapref.h>
#include <kafc/kaskin.h>
#include <kamprofile/kaprofilemanager.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    // Standard output is kept for the record, so messages go to the error stream.
    QTextStream(stderr) << "examplehost: " << message << '\n';
    return EXIT_FAILURE;
}

void installFoundation(const QCommandLineParser &options)
{
    KaEnvironment environment;
    environment.appDir = options.value("app-dir");
    environment.dataDir = options.value("data-dir");
    environment.language = options.value("lang");
    // Set explicitly, since the default is a folder inside the application folder and would move
    // with --app-dir.
    environment.skinDir = EXAMPLE_DIR "/skin";
    environment.appCode = "example";
    environment.install();
}

void installSkin(QApplication &application)
{
    QApplication::setStyle("Fusion");
    QDir::addSearchPath("skin", KaSkin::path());
    application.setStyleSheet("file:///" + KaSkin::path() + "/style.qss");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Without --data-dir the name becomes part of the data folder's path, so it is set before any
    // settings are opened.
    QApplication::setApplicationName("kamprofile-example");

    QCommandLineParser options;
    options.setApplicationDescription("Shows how a host embeds the profile library. It converts nothing.");
    options.addHelpOption();
    options.addOptions({
        {"app-dir", "The folder that holds profiles/.", "folder", EXAMPLE_DIR},
        {"data-dir", "The folder for settings and custom profiles.", "folder"},
        {"profile", "Start with this profile, such as mp4, rather than the last one.", "stem"},
        {"lang", "The language of the templates' texts, such as de_DE.", "name"},
        {"once", "Show the window, print the collected record and exit."},
        {"screenshot", "With --once, save a picture of the window.", "file"},
    });
    // Ends the process itself on --help or an unknown option.
    options.process(application);
    installFoundation(options);
    installSkin(application);

    HostWindow window;
    const KaProfileManager *store = KaProfileManager::instance();
    const QString stem = options.value("profile");
    // Without --profile the stem is empty, which makes this the same lookup as the one for missing
    // templates below. An unknown profile is therefore reported only for a stem that is not empty.
    const bool known = !store->templateUrl(stem).isEmpty();
    // Started even so, or the selector would store "no profile" as the last choice.
    window.start(known ? stem : QString());
    if (store->templateUrl({}).isEmpty())
        return fail("no profile templates in " + QDir::toNativeSeparators(KaPref::appDir() + "/profiles"));
    if (!known)
        return fail("unknown profile \"" + stem + '"');

    window.show();
    if (!options.isSet("once"))
        return QApplication::exec();

    // Lets the pending show and layout events run, so that the picture has the window's final
    // state.
    QApplication::processEvents();
    QTextStream(stdout) << window.recordText();
    if (options.isSet("screenshot") && !window.grab().save(options.value("screenshot")))
        return fail("cannot write " + options.value("screenshot"));
    return EXIT_SUCCESS;
}
