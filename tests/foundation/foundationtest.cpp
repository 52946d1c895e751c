/*
 * Checks the basics that the application rests on: stored settings, folder paths, questions and
 * dialog positions. The environment is shared by the whole process, so each test starts with a new
 * data folder, and a test that installs another environment has to allow for that. Whether
 * settings last is checked with a second program that writes them to the same folder and exits
 * before they are read here.
 */
#include <kafc/ka.h>
#include <kafc/kadialog.h>
#include <kafc/kaenvironment.h>
#include <kafc/kamessagebox.h>
#include <kafc/kapref.h>
#include <kafc/kaskin.h>
#include <kafc/kawidgethelper.h>
#include <support/testsupport.h>

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace TestSupport;

class FoundationTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each data row too, so no row finds settings that an earlier one
    // stored.
    void init() { useFreshDataDir(); }

    void settingsSurviveARestart_data();
    void settingsSurviveARestart();
    void settingsFollowTheDataFolder();
    void foldersAreAbsoluteAndClean();
    void questionReturnsTheAnswer_data();
    void questionReturnsTheAnswer();
    void dialogReturnsToItsPlace();
};

void FoundationTest::settingsSurviveARestart_data()
{
    QTest::addColumn<bool>("writeLate");
    QTest::newRow("written while the application lives") << false;
    QTest::newRow("written after the application object is gone") << true;
}

void FoundationTest::settingsSurviveARestart()
{
    QFETCH(bool, writeLate);
    // Starts from the inherited variables, so that the child runs in the same surroundings as this
    // test.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    if (writeLate)
        variables.insert("WRITE_AFTER_APPLICATION", "1");

    // A separate process is needed so that the values have to pass through the data folder and
    // cannot come from this process's memory.
    QProcess earlierRun;
    earlierRun.setProcessEnvironment(variables);
    earlierRun.setProcessChannelMode(QProcess::ForwardedChannels);
    // The program is expected in the same folder as this test's executable.
    earlierRun.start(QCoreApplication::applicationDirPath() + "/settingswriter", {Ka::appDataPath()});
    QVERIFY(earlierRun.waitForFinished());
    QCOMPARE(earlierRun.exitCode(), 0);

    // The bar, the comma and the non-ASCII letter check that the text is stored without being
    // split or recoded.
    QCOMPARE(KaPref::value("recent").toString(), QStringLiteral("a|b, ü"));
    // The default of -1 shows that nothing was stored under this key, as opposed to a stored 7.
    QCOMPARE(KaPref::value("late", -1).toInt(), writeLate ? 7 : -1);
}

void FoundationTest::settingsFollowTheDataFolder()
{
    // Kept because the next call replaces the environment, and this is the way back to the first
    // folder.
    const KaEnvironment first = KaEnvironment::current();
    KaPref::setValue("key", "first", false);

    useFreshDataDir();
    QVERIFY(!KaPref::value("key").isValid());

    first.install();
    QCOMPARE(KaPref::value("key").toString(), "first");
}

void FoundationTest::foldersAreAbsoluteAndClean()
{
    // A failed comparison returns from the test at once. The guard restores the environment even
    // then, so later tests do not run with these paths.
    const auto restore = qScopeGuard([before = KaEnvironment::current()] { before.install(); });
    KaEnvironment environment = KaEnvironment::current();
    // Relative, with a double slash, a step back and a slash at the end: all of this has to be
    // resolved to "app" below the current folder.
    environment.appDir = "./app//bin/../";
    environment.skinName = "dark";
    environment.install();

    QCOMPARE(KaPref::appDir(), QDir::currentPath() + "/app");
    QCOMPARE(KaSkin::path(), QDir::currentPath() + "/app/skin/dark");
    QCOMPARE(KaSkin::name({}), "dark");
}

void FoundationTest::questionReturnsTheAnswer_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QMessageBox::StandardButton>("expected");
    QTest::newRow("Return takes the default") << Qt::Key_Return << QMessageBox::Yes;
    QTest::newRow("Escape declines") << Qt::Key_Escape << QMessageBox::No;
}

void FoundationTest::questionReturnsTheAnswer()
{
    QFETCH(Qt::Key, key);
    QFETCH(QMessageBox::StandardButton, expected);
    // Must be set up before the question, which blocks until the box is closed.
    onNextModal([key](QWidget *box) { QTest::keyClick(box, key); });
    QCOMPARE(KaMessageBox::question("Sure?", {}, QMessageBox::Yes | QMessageBox::No, nullptr,
                                    QMessageBox::Yes, true),
             expected);
}

void FoundationTest::dialogReturnsToItsPlace()
{
    const QPoint place(123, 45);
    KaDialog first;
    first.widgetHelper()->enableRestoreFrameGeometry(true, false, false);
    first.resize(333, 222);
    first.show();
    first.move(place);
    // Closing the dialog is what stores its position for the next one.
    first.reject();

    KaDialog second;
    second.widgetHelper()->enableRestoreFrameGeometry(true, false, false);
    // The position is restored as soon as it is enabled, before the dialog is shown. The size of
    // 333 by 222 is not taken over.
    QCOMPARE(second.pos(), place);
    QVERIFY(second.size() != first.size());
}

KAM_TEST_MAIN(FoundationTest)
#include "foundationtest.moc"
