/*
 * Operates the example host window with mouse clicks and key presses and reads the results from
 * the record text of the selected jobs. Host wraps the steps of a user: picking a profile, opening
 * an editor, clicking a command, selecting jobs. Answers to dialogs are queued before the step
 * that opens them. One test starts this test program a second time, as a separate process on the
 * same data directory, to see what outlasts a restart. Another starts the host program itself and
 * checks its error messages and exit code.
 */
#include "answers.h"

#include <hostwindow.h>

#include <kafc/ka.h>
#include <kafc/kaenvironment.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofilecombobox/kaprofilecombobox.h>
#include <kamprofilepropertywidget/kaprofilepropertywidget.h>
#include <kamprofilepropertywidget/profilepropertywindow.h>
#include <kapropertybrowser/kaabstractpropertybrowser.h>
#include <kapropertybrowser/kaproperty.h>

#include <QDir>
#include <QListWidget>
#include <QProcess>

using namespace TestSupport;

namespace {

/// Set in the process that stands for the application's next run.
constexpr char RestartVariable[] = "KAMPROFILE_TEST_RESTARTED_WITH";

/// The example host on the screen, used as a person uses it.
struct Host : HostWindow
{
    Host()
    {
        start({});
        selector()->setPopupDirection("down");
        showActive(this);
    }

    KaProfileComboBox *selector() const { return findChild<KaProfileComboBox *>(); }
    // Only direct children count, so a property widget nested deeper in the host is not mistaken
    // for this one.
    KaProfilePropertyWidget *widget() const
    {
        return findChild<KaProfilePropertyWidget *>({}, Qt::FindDirectChildrenOnly);
    }

    /// Picks the first profile that a search for @p text finds.
    void pickProfile(const QByteArray &text)
    {
        showActive(this);
        QTest::mouseClick(selector(), Qt::LeftButton);
        QWindow *popup = selector()->view()->window()->windowHandle();
        // The popup is a window of its own and gets the key presses directly, so it has to be on
        // the screen first. A failure here leaves only this helper; the test that called it goes
        // on.
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        for (const char character : text)
            QTest::keyClick(popup, character);
        auto *found = selector()->view()->findChild<QListWidget *>("itemListBox");
        QTest::mouseClick(found->viewport(), Qt::LeftButton, {},
                          found->visualItemRect(found->item(0)).center());
    }

    // Shows the group first, so that its editor is there to be operated. The property is then
    // looked up below that group: ("simple", "ac") means "ac" under "/simple". The same id can
    // appear in several groups, each with its own editor.
    QWidget *editor(const QString &group, const QString &id)
    {
        showActive(this);
        widget()->setVisibleGroup(group, false);
        return editorOf(widget()->findChild<KaAbstractPropertyBrowser *>(),
                        widget()->rootProp()->findProperty('/' + group)->findProperty(id));
    }

    // Disabled buttons are passed over, so a command that is visible but not available fails the
    // test just like a missing one.
    void click(const QString &command)
    {
        for (QPushButton *button : findChildren<QPushButton *>()) {
            if (button->text() == command && button->isEnabled())
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        QFAIL(qPrintable(command + " is not offered"));
    }

    // The first row gets a plain click, which drops the earlier selection, and the others are
    // added with Ctrl. For {0, 1} that is a click on 0 and a Ctrl+click on 1. The first row must
    // not appear twice in the list, as its second click would clear the selection again.
    void selectJobs(const QList<int> &rows)
    {
        auto *jobs = findChild<QListWidget *>("jobs");
        for (const int row : rows) {
            QTest::mouseClick(jobs->viewport(), Qt::LeftButton,
                              row == rows.first() ? Qt::NoModifier : Qt::ControlModifier,
                              jobs->visualItemRect(jobs->item(row)).center());
        }
    }

    // The record has one "id=value" line per property. The newline put in front lets the first
    // line match too and keeps "b" from matching inside "ab": in "ab=128" followed by "b=2500",
    // the search for a newline and "b=" yields 2500. An id that is not in the record gives an
    // empty string.
    QString value(const QString &id)
    {
        return (u'\n' + recordText()).section(u'\n' + id + u'=', 1).section(u'\n', 0, 0);
    }
};

QStringList customFiles()
{
    return QDir(KaProfileManager::instance()->customDir()).entryList(QDir::Files);
}

} // namespace

class HostTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { useFreshDataDir(); }

    void customProfileGoesTheWholeRoad();
    void dialogsAnswerTheEditorsRequests();
    void cancelledDialogsLeaveEachJobItsOwnValue();
    void editsReachTheSelectedJobsOnly();
    void jobsWithoutACommonCodecKeepTheirOwn();
    void audioQualityFollowsTheRateMode();
    void profileSavedForAPictureStartsAVideoAtZero();
    void commandLineFaultsAreReported_data();
    void commandLineFaultsAreReported();

private:
    // These two are plain methods, not slots, so QTest does not run them by themselves.
    void firstRun();
    void nextRun();
};

void HostTest::customProfileGoesTheWholeRoad()
{
    // The second process runs this same test function and branches off here.
    if (qEnvironmentVariableIsSet(RestartVariable))
        return nextRun();

    firstRun();
    // A failed check in firstRun() only returns from there, so the failure has to be asked for
    // before going on.
    if (QTest::currentTestFailed())
        return;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Has to be read before the next line moves the application to another directory.
    variables.insert(RestartVariable, Ka::appDataPath());
    useFreshDataDir(); // Writes the settings, as the end of the process would.

    QProcess restart;
    restart.setProcessEnvironment(variables);
    // Shows the second process's failures in this test's output.
    restart.setProcessChannelMode(QProcess::ForwardedChannels);
    restart.start(QCoreApplication::applicationFilePath(), {QTest::currentTestFunction()});
    QVERIFY(restart.waitForFinished(120000));
    // After a crash the exit code means nothing, so the kind of exit is checked first.
    QCOMPARE(restart.exitStatus(), QProcess::NormalExit);
    QCOMPARE(restart.exitCode(), 0);
}

void HostTest::firstRun()
{
    Host host;
    // Creates the profile 1, "Other", over which nextRun() renames the second one.
    enterInNextDialog("Other");
    host.click("Save As...");

    host.pickProfile("matroska");
    QCOMPARE(host.value("f"), "matroska");
    // The codec comes first, since Main 10 is a profile of H.265.
    pickEntry(host.editor("videostream", "/vcodec"), "H.265/HEVC");
    pickEntry(host.editor("videostream", "vprofile"), "Main 10");
    enterInto(host.editor("videostream", "b"), "3333");
    pickEntry(host.editor("simple", "ac"), "Mono");

    // The %1 in the name must come through unchanged; nextRun() looks for it in the selector.
    enterInNextDialog("Archive %1");
    host.click("Save As...");
    QCOMPARE(customFiles(), QStringList({"1.format.xml", "2.format.xml"}));
}

void HostTest::nextRun()
{
    // init() has already given this process an empty directory, so the one from the first run is
    // installed before the Host is built and reads it.
    KaEnvironment environment = KaEnvironment::current();
    environment.dataDir = qEnvironmentVariable(RestartVariable);
    environment.install();

    Host host;
    const auto shown = [&host](const QString &group, const QString &id) {
        return static_cast<QComboBox *>(host.editor(group, id))->currentText();
    };
    // Nothing was picked in this process: the last choice has to come back by itself.
    QVERIFY(host.selector()->currentText().startsWith("Archive %1"));
    QCOMPARE(shown("videostream", "/vcodec"), "H.265/HEVC");
    QCOMPARE(shown("videostream", "vprofile"), "Main 10");
    QCOMPARE(shown("simple", "b/"), "Customized(3333)");
    // Set in the "simple" group during the first run and read in another one, as both groups show
    // the same value.
    QCOMPARE(shown("audiostream", "ac"), "Mono");

    pickEntry(host.editor("simple", "vol"), "50%");
    enterInto(host.editor("simple", "/filename"), "Dawn");
    host.click("Save");
    QCOMPARE(host.value("/filename"), "Dawn");

    pickEntry(host.editor("simple", "vs"), "CD (700 MB)"); // An unsaved edit.
    enterInNextDialog("Other", true);
    host.click("Rename...");
    // "Archive %1" was the file 2 and now replaces "Other" in file 1, so one file is left.
    QCOMPARE(customFiles(), {"1.format.xml"});
    QVERIFY(host.selector()->currentText().startsWith("Other"));
    // Half of the 256 that the preset shows further down. It was saved, whereas the 700MB was only
    // edited; a rename has to keep both.
    QCOMPARE(host.value("vol"), "128");
    QCOMPARE(host.value("vs"), "700MB");
    QCOMPARE(host.value("vprofile"), "main10");

    answerNext(QDialogButtonBox::Yes);
    host.click("Delete");
    QCOMPARE(customFiles(), {});
    QString url;
    QString group;
    host.selector()->getCurrentProfile(url, group);
    // With the last custom profile gone, the selection falls back to a preset, and the volume
    // returns to that preset's value.
    QVERIFY(KaProfileManager::instance()->isPresetProfile(url));
    QCOMPARE(host.value("vol"), "256");
}

void HostTest::dialogsAnswerTheEditorsRequests()
{
    Host host;
    answerNext(QDialogButtonBox::Cancel);
    pickEntry(host.editor("simple", "b/"), "Bitrate Calculator...");
    QCOMPARE(host.value("b/"), "1");

    // Has to be set up beforehand, because the calculator opens while pickEntry() is still at
    // work.
    onNextModal([](QWidget *calculator) {
        showActive(calculator);
        typeInto(calculator->findChild<QComboBox *>(), "700");
        clickButton(calculator, QDialogButtonBox::Ok);
    });
    pickEntry(host.editor("simple", "b/"), "Bitrate Calculator...");
    QCOMPARE(host.value("b"), "7836");
    // Cancelling left the level at 1; accepting moves it to 3 and puts the calculated rate into
    // "b".
    QCOMPARE(host.value("b/"), "3");

    enterInNextDialog("25");
    pickEntry(host.editor("simple", "vs"), "Customize Split Time...");
    // The 25 that was entered is stored as 25 × 60 = 1500.
    QCOMPARE(host.value("vs"), "1500");

    answerNext(QDialogButtonBox::Cancel);
    pickEntry(host.editor("simple", "vs"), "Customize Split Size...");
    QCOMPARE(host.value("vs"), "1500");
}

void HostTest::cancelledDialogsLeaveEachJobItsOwnValue()
{
    Host host;
    // Only job 0 is selected at the start, so these two edits make it differ from job 1.
    pickEntry(host.editor("simple", "b/"), "High");
    pickEntry(host.editor("simple", "vs"), "CD (700 MB)");

    host.selectJobs({0, 1});
    // With both jobs selected, cancelling must not write one job's value into the other: job 0
    // keeps 4000 and 700MB, job 1 keeps 2500 and -1.
    answerNext(QDialogButtonBox::Cancel);
    pickEntry(host.editor("simple", "b/"), "Bitrate Calculator...");
    answerNext(QDialogButtonBox::Cancel);
    pickEntry(host.editor("simple", "vs"), "Customize Split Size...");

    const auto values = [&host](int job) {
        host.selectJobs({job});
        return QStringList{host.value("b"), host.value("b/"), host.value("vs")};
    };
    QCOMPARE(values(0), QStringList({"4000", "2", "700MB"}));
    QCOMPARE(values(1), QStringList({"2500", "1", "-1"}));
}

void HostTest::editsReachTheSelectedJobsOnly()
{
    Host host;
    host.selectJobs({0, 1});
    pickEntry(host.editor("simple", "b/"), "High");
    host.selectJobs({1});
    QCOMPARE(host.value("b"), "4000");
    // Only the edited property goes to the other selected job, which keeps its own file name.
    QCOMPARE(host.value("/filename"), "Summer concert");
    host.selectJobs({2});
    // Job 2 was not selected and still has 2500, until "Apply to All" brings it the 4000 of job 1.
    QCOMPARE(host.value("b"), "2500");

    host.selectJobs({1});
    host.click("Apply to All");
    host.selectJobs({2});
    QCOMPARE(host.value("b"), "4000");
}

void HostTest::jobsWithoutACommonCodecKeepTheirOwn()
{
    Host host;
    host.pickProfile("flac");
    host.selectJobs({0, 1});
    // After flac was picked for job 0, the two jobs have no codec choice in common, so the editor
    // is disabled and the record keeps flac. Jobs 1 and 2 are untouched, and for them it is
    // enabled.
    QVERIFY(!host.editor("audiostream", "/acodec")->isEnabled());
    QCOMPARE(host.value("acodec"), "flac");

    host.selectJobs({1, 2});
    QVERIFY(host.editor("audiostream", "/acodec")->isEnabled());
}

void HostTest::audioQualityFollowsTheRateMode()
{
    Host host;
    pickEntry(host.editor("audiostream", "/acodec"), "MP3");
    pickEntry(host.editor("audiostream", "/cbrorvbr"), "VBR");
    pickEntry(host.editor("simple", "ab/"), "High");
    enterInNextDialog("Variable");
    host.click("Save As...");
    // In VBR mode the level "High" sets the quality number instead of the bitrate, whose editor is
    // disabled.
    QCOMPARE(host.value("vbrquality"), "2");
    QCOMPARE(static_cast<QComboBox *>(host.editor("simple", "ab/"))->currentText(), "High");
    QVERIFY(!host.editor("audiostream", "ab")->isEnabled());

    host.click("Apply to All");
    host.selectJobs({0, 1});
    pickEntry(host.editor("audiostream", "vbrquality"), "8");
    // The link also works backwards: choosing quality 8 sets the level to 0.
    QCOMPARE(host.value("ab/"), "0");

    // This codec has no rate mode.
    host.selectJobs({0});
    pickEntry(host.editor("audiostream", "/acodec"), "AAC");
    // Going to another job and back makes the widget load job 0 again from its own values. "Low"
    // must then set the bitrate, 96, and no longer the VBR quality.
    host.selectJobs({1});
    host.selectJobs({0});
    pickEntry(host.editor("simple", "ab/"), "Low");
    QCOMPARE(host.value("ab"), "96");
    QCOMPARE(host.value("/cbrorvbr"), "");
}

void HostTest::profileSavedForAPictureStartsAVideoAtZero()
{
    Host host;
    host.selectJobs({3});
    enterInNextDialog("Slides");
    host.click("Save As...");

    host.selectJobs({0});
    // The search ignores case: "slides" finds "Slides".
    host.pickProfile("slides");
    // The start time must be a proper zero, even though the profile was saved while a picture was
    // selected.
    QCOMPARE(host.widget()->rootProp()->findProperty("ss")->valueText(), "00:00:00");
}

void HostTest::commandLineFaultsAreReported_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("unknown profile") << QStringList{"--profile", "nonesuch"}
                                     << QByteArray("unknown profile \"nonesuch\"");
    QTest::newRow("no templates") << QStringList{"--app-dir", QDir::tempPath()}
                                  << QByteArray("no profile templates in");
}

void HostTest::commandLineFaultsAreReported()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, message);
    QProcess host;
    // The extra argument is added to the row's own arguments.
    host.start(EXAMPLE_HOST, arguments << "--once");
    QVERIFY(host.waitForFinished());
    const QByteArray errors = host.readAllStandardError();
    // A sanitizer report fails the test even if the expected message is there, and the whole error
    // output is then shown.
    QVERIFY2(errors.contains(message) && !errors.contains("Sanitizer"), errors);
    QCOMPARE(host.exitCode(), EXIT_FAILURE);
}

KAM_TEST_MAIN(HostTest)
#include "hosttest.moc"
