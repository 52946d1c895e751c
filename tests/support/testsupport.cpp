/*
 * Sets up the process that a test program runs in, and offers helpers for files, dialogs and
 * deferred deletion. In run() the order matters: the environment variables are set before
 * QApplication reads them, and the example environment is installed before the test object is
 * made. Since TMPDIR points into the sandbox, whatever is made under QDir::temp() lands there too.
 */
#include "testsupport.h"

#include <kafc/kaenvironment.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

QtMessageHandler testLibHandler = nullptr;

void dropKnownNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool offscreenLimit = message.startsWith("This plugin does not support");
    // The property widget's own sheet is a placeholder that Qt cannot parse.
    const bool placeholderSheet =
        message.startsWith("Could not parse stylesheet of object KaProfilePropertyWidget(");
    if (!offscreenLimit && !placeholderSheet)
        testLibHandler(type, context, message);
}

void confineTo(const QString &sandbox)
{
    for (const char *variable : {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(sandbox));
    // KAMPROFILE_TEST_PLATFORM=xcb lets a developer watch a test.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("KAMPROFILE_TEST_PLATFORM", "offscreen").toLocal8Bit());
    // A theme or style from the developer's desktop would otherwise change the widgets under test.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
}

void installExampleEnvironment()
{
    KaEnvironment environment;
    environment.appDir = TestSupport::sourcePath("examples/host");
    environment.appCode = "example";
    environment.language = "en_US";
    environment.install();
    TestSupport::useFreshDataDir();
}

} // namespace

namespace TestSupport {

QString sourcePath(const QString &relativePath)
{
    return QDir(QStringLiteral(KAMPROFILE_SOURCE_DIR)).filePath(relativePath);
}

QString useFreshDataDir()
{
    // QTemporaryDir adds a random ending to this name, so repeated calls give different folders.
    QTemporaryDir folder(QDir::temp().filePath("data"));
    // The object ends with this function, but its folder has to stay; it goes when the sandbox is
    // removed.
    folder.setAutoRemove(false);

    KaEnvironment environment = KaEnvironment::current();
    environment.dataDir = folder.path();
    environment.install();
    return folder.path();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
}

QString takeTraceLog()
{
    const QString path =
        QDir::temp().filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".1.log");
    const QString text = QString::fromLocal8Bit(readFile(path));
    QFile::remove(path);
    return text;
}

void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void onNextModal(std::function<void(QWidget *)> action)
{
    // A dialog that is open already does not count as the next one, so an action may itself wait
    // for a nested dialog.
    const QPointer<QWidget> alreadyOpen = QApplication::activeModalWidget();
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, alreadyOpen, action = std::move(action)] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == alreadyOpen)
            return;
        // The action may run an event loop, in which a live timer would call it again.
        poll->stop();
        action(dialog);
        poll->deleteLater();
    });
    poll->start(5);
}

int run(int argc, char **argv, const std::function<std::unique_ptr<QObject>()> &createTest)
{
    // Declared first, so that it is destroyed last, after the test and the application.
    const QTemporaryDir sandbox;
    if (!sandbox.isValid())
        qFatal("Cannot create the sandbox: %s", qPrintable(sandbox.errorString()));
    confineTo(sandbox.path());

    const QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installExampleEnvironment();

    const std::unique_ptr<QObject> test = createTest();
    QTest::qInit(test.get(), argc, argv);
    // qInit() has installed the test library's handler by now, so the filter sits in front of it
    // and passes on what it does not drop.
    testLibHandler = qInstallMessageHandler(dropKnownNotices);
    const int failures = QTest::qRun();
    qInstallMessageHandler(testLibHandler);
    QTest::qCleanup();
    // The objects that still wait for deletion go while the application exists.
    runDeferredDeletes();
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace TestSupport
