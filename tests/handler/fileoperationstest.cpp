/*
 * Puts the four file operations, save, save as, rename and delete, through success, refusal,
 * cancelling and file errors. A Scene supplies a library with two custom profiles and writes down
 * the combo box's signals, while its state() takes a snapshot to compare before and after. Dialog
 * answers are queued before an operation starts, because the operation opens its dialogs while it
 * runs. For the error cases, one successful run lists the file calls, and then each of these calls
 * is made to fail in a new run with the same starting state.
 */
#include "answers.h"
#include "library.h"

#include <kamprofilehandler/kaprofilefilehandler.h>
#include <support/filefaults.h>
#include <support/samples.h>

#include <QDir>

#include <cerrno>

using namespace TestSupport;
using Files = KaProfileFileHandler;
using Operation = bool (*)(QWidget *, KaProfileModel *, KaProfileComboBox *, KaProfilePropertyWidget *);

namespace {

// baseName() stops at the first dot, so ".../1.format.xml" becomes "1".
QString stemOf(const QString &url)
{
    return QFileInfo(url).baseName();
}

/// The library with the custom profiles 1 "One" and 2 "Two", both recently used, and @p stem current.
struct Scene : Library
{
    explicit Scene(const QString &stem)
    {
        // The stems are numbered in the order of adding, so One becomes 1 and Two becomes 2, which
        // the test tables rely on.
        addCustomProfile("One");
        addCustomProfile("Two");
        profileModel()->setRecentProfiles({"1", "2"});
        profileModel()->refresh();
        // Choosing puts the stem at the head of the recent list: with mp3 it becomes mp3, 1, 2.
        // The signals are connected only afterwards, so that this choice is not among the
        // announcements.
        choose(store().templateUrl(stem));

        QObject::connect(
            profileCombobox(), &KaProfileComboBox::currentProfileChanged, profileCombobox(),
            [this](const QString &url, const QString &group) { announced << stemOf(url) + '@' + group; });
        // Both signals write to one list, so their order relative to each other can be checked. A
        // change reads "3@User Defined", a replacement "1>3@User Defined".
        QObject::connect(profileCombobox(), &KaProfileComboBox::profileReplaced, profileCombobox(),
                         [this](const QString &gone, const QString &url, const QString &group) {
                             announced << stemOf(gone) + '>' + stemOf(url) + '@' + group;
                         });
        // Drops what the setup logged, so that a later look at the log finds only the operation's
        // own entries.
        takeTraceLog();
    }

    bool run(Operation operation)
    {
        return operation(nullptr, profileModel(), profileCombobox(), profileWidget());
    }

    /// All that an operation may change: the profiles' files, what the store has of them, the recent list
    /// and the current profile.
    QStringList state()
    {
        QString current;
        QString group;
        profileCombobox()->getCurrentProfile(current, group);
        QStringList lines = profileModel()->getRecentProfiles();
        lines << stemOf(current) << group;
        for (const QString &url : store().templates().keys()) {
            if (store().isCustomProfile(url))
                lines << QFileInfo(url).fileName();
        }
        // Files with other names do not count as profiles here; customProfiles() below has no such
        // filter.
        const QDir folder(store().customDir(), "*.format.xml");
        for (const QFileInfo &file : folder.entryInfoList(QDir::Files))
            lines << file.fileName() << store().templateName(file.filePath()) << readFile(file.filePath());
        return lines;
    }

    QStringList announced;
};

// Lists the custom folder as "1=One 2=Two", in QDir's default order by name. Every visible file is
// taken, whatever its ending, so a temporary file left behind under a visible name would show up
// as an extra entry.
QString customProfiles()
{
    QStringList profiles;
    for (const QFileInfo &file : QDir(store().customDir()).entryInfoList(QDir::Files))
        profiles << file.baseName() + '=' + store().templateName(file.filePath());
    return profiles.join(' ');
}

/// Has the user agree to whatever @p operation asks, under @p name.
void agreeTo(Operation operation, const QString &name)
{
    // Saving needs no answer, deleting needs a Yes, and the other two ask for a name. Whether that
    // name is already taken must be found out now, before the operation changes the store, because
    // replacing a profile is passed to the dialog helper as a case of its own.
    if (operation == Files::profileDelete)
        answerNext(QDialogButtonBox::Yes);
    else if (operation != Files::profileSave)
        enterInNextDialog(name, store().isCustomProfileName(name));
}

struct Outcome
{
    bool done = false;
    QStringList before;
    QStringList after;
    QStringList announced;
    // The file calls seen during the run. Those of a successful run serve as the list of points at
    // which later runs are made to fail.
    QList<FileCall> calls;
};

/// Runs @p operation in a fresh scene, with the profile "Two" as the name asked for, and @p failing, if
/// given, failing with EIO.
Outcome runFailing(Operation operation, const QString &current, const FileCall *failing)
{
    // Every run must start from the same files, otherwise the nth call of one run would not be the
    // nth call of the next.
    useFreshDataDir();
    Scene scene(current);
    // An unsaved edit, so that saving has something to change and the states before and after
    // differ.
    scene.profileWidget()->setItemValue("vol", 64);
    Outcome outcome;
    outcome.before = scene.state();
    agreeTo(operation, "Two");

    // Watching starts after the setup, so only calls made from here on are counted.
    FileCalls calls(store().customDir());
    // Picks the call by its name and its number among the calls of that name.
    if (failing)
        calls.fail(failing->name, failing->nth, EIO);
    outcome.done = scene.run(operation);
    // Copied before state() reads the folder again, so that these reads do not get into the list
    // of calls to fail.
    outcome.calls = calls.calls();
    outcome.after = scene.state();
    outcome.announced = scene.announced;
    return outcome;
}

} // namespace

// QTest columns hold their values in a QVariant, so the function pointer type has to be declared
// as a metatype. The macro belongs outside the anonymous namespace.
Q_DECLARE_METATYPE(Operation)

class FileOperationsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void successIsAnnouncedInOrder_data();
    void successIsAnnouncedInOrder();
    void failureChangesNothingAndSuccessIsWhole_data();
    void failureChangesNothingAndSuccessIsWhole();
    void unfitProfileIsRefusedWithoutAQuestion_data();
    void unfitProfileIsRefusedWithoutAQuestion();
    void decliningChangesNothing();
    void nothingIsSavedWhileNoProfileIsShown();
    void saveKeepsALinkAndTheModeOfItsTarget();
};

void FileOperationsTest::init()
{
    useFreshDataDir();
    setProductInfo({});
}

void FileOperationsTest::successIsAnnouncedInOrder_data()
{
    QTest::addColumn<QString>("viewType");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("profiles");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("recent");
    const QString list = KaProfileViewType::List;

    // Saving announces the current profile again, although the selection does not move.
    QTest::newRow("save") << "" << &Files::profileSave << "2"
                          << ""
                          << "1=One 2=Two"
                          << "2@User Defined"
                          << "2 1";
    QTest::newRow("save as") << "" << &Files::profileSaveAs << "mp3"
                             << "New"
                             << "1=One 2=Two 3=New"
                             << "3@User Defined"
                             << "3 mp3 1 2";
    // The overwritten profile keeps its stem 2 instead of the new one taking 3. It is first
    // announced as replaced by itself, so that its users reload it, and then as the current
    // profile.
    QTest::newRow("save as, replacing") << "" << &Files::profileSaveAs << "mp3"
                                        << "Two"
                                        << "1=One 2=Two"
                                        << "2>2@User Defined, 2@User Defined"
                                        << "2 mp3 1";
    // A renamed profile gets a new stem, 3, instead of keeping 1. In the recent list 3 takes the
    // place of 1.
    QTest::newRow("rename") << "" << &Files::profileRename << "1"
                            << "New"
                            << "2=Two 3=New"
                            << "1>3@User Defined, 3@User Defined"
                            << "3 2";
    // Two profiles vanish into one: first the overwritten 2 is announced as replaced, then the
    // renamed 1, and last the selection. The recent list, which held 1 and 2, shrinks to a single
    // 2.
    QTest::newRow("rename, replacing") << "" << &Files::profileRename << "1"
                                       << "Two"
                                       << "2=Two"
                                       << "2>2@User Defined, 1>2@User Defined, 2@User Defined"
                                       << "2";
    // The remaining custom profile of the group takes over the selection.
    QTest::newRow("delete") << "" << &Files::profileDelete << "1"
                            << ""
                            << "2=Two"
                            << "1>2@User Defined, 2@User Defined"
                            << "2";
    // The flat list has no groups, so nothing follows the @, and the new stem does not enter the
    // recent list.
    QTest::newRow("rename in the flat list") << list << &Files::profileRename << "1"
                                             << "New"
                                             << "2=Two 3=New"
                                             << "1>3@, 3@"
                                             << "2";
}

void FileOperationsTest::successIsAnnouncedInOrder()
{
    QFETCH(QString, viewType);
    QFETCH(Operation, operation);
    QFETCH(QString, current);
    QFETCH(QString, name);
    // Must come before the Scene, whose combo box picks its view when it is built.
    setProductInfo({{"profile_combobox_type", viewType}});
    Scene scene(current);

    agreeTo(operation, name);
    QVERIFY(scene.run(operation));
    QTEST(customProfiles(), "profiles");
    QTEST(scene.announced.join(", "), "announced");
    QTEST(scene.profileModel()->getRecentProfiles().join(' '), "recent");
}

void FileOperationsTest::failureChangesNothingAndSuccessIsWhole_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("current");
    QTest::newRow("save") << &Files::profileSave << "1";
    // runFailing() always asks for the name Two, which the Scene already has, so save as and
    // rename overwrite an existing profile in these runs.
    QTest::newRow("save as, replacing") << &Files::profileSaveAs << "mp3";
    QTest::newRow("rename, replacing") << &Files::profileRename << "1";
    QTest::newRow("delete") << &Files::profileDelete << "1";
}

/// Each call that the operation makes in the custom folder fails in a run of its own.
void FileOperationsTest::failureChangesNothingAndSuccessIsWhole()
{
    QFETCH(Operation, operation);
    QFETCH(QString, current);
    // Gives both the result to measure against and the calls to break.
    const Outcome success = runFailing(operation, current, nullptr);
    QVERIFY(success.done);
    takeTraceLog();

    for (const FileCall &call : success.calls) {
        const Outcome outcome = runFailing(operation, current, &call);
        const QByteArray context = ("failing " + call.text()).toUtf8();
        // A failed call need not stop the operation. If it still reports success, its result must
        // equal that of the undisturbed run; if it reports failure, files, store, recent list and
        // selection must be as before, with no signal sent and an entry in the log.
        if (outcome.done) {
            QVERIFY2(outcome.after == success.after, context.constData());
            QVERIFY2(outcome.announced == success.announced, context.constData());
        } else {
            QVERIFY2(outcome.after == outcome.before, context.constData());
            QVERIFY2(outcome.announced.isEmpty(), context.constData());
            QVERIFY2(takeTraceLog().contains("kamprofile/kaprofilefilehandler("), context.constData());
        }
    }
}

void FileOperationsTest::unfitProfileIsRefusedWithoutAQuestion_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("unfitLine");
    QTest::addColumn<int>("nullLine");
    // The numbers must match those that the log shows in brackets, such as
    // "kaprofilefilehandler(53)". They tell the refusal of an unfit profile from that of a missing
    // combo box, and have to be updated here when the logged numbers change.
    QTest::newRow("save") << &Files::profileSave << "mp4" << 53 << 56;
    // Here the custom profile is the unfit one, while the other three operations refuse a preset.
    QTest::newRow("save as") << &Files::profileSaveAs << "1" << 113 << 116;
    QTest::newRow("rename") << &Files::profileRename << "mp4" << 179 << 182;
    QTest::newRow("delete") << &Files::profileDelete << "mp4" << 214 << 217;
}

void FileOperationsTest::unfitProfileIsRefusedWithoutAQuestion()
{
    QFETCH(Operation, operation);
    QFETCH(QString, current);
    QFETCH(int, unfitLine);
    QFETCH(int, nullLine);
    Scene scene(current);
    // Each check empties the log, so the entry of the first refusal cannot satisfy the second
    // check.
    const auto logged = [](int line) {
        return takeTraceLog().contains(QStringLiteral("kaprofilefilehandler(%1)").arg(line));
    };

    // No dialog answer is queued, since the refusal has to come before any question.
    QVERIFY(!scene.run(operation));
    QVERIFY(logged(unfitLine));
    QVERIFY(!operation(nullptr, scene.profileModel(), nullptr, scene.profileWidget()));
    QVERIFY(logged(nullLine));
    QCOMPARE(scene.announced, {});
}

void FileOperationsTest::decliningChangesNothing()
{
    Scene scene("1");
    const QStringList before = scene.state();

    answerNext(QDialogButtonBox::Cancel);
    QVERIFY(!scene.run(Files::profileRename));

    QString question;
    answerNext(QDialogButtonBox::No, &question);
    QVERIFY(!scene.run(Files::profileDelete));
    QCOMPARE(question, "Are you sure you want to delete the profile\"One\"?");

    QCOMPARE(scene.state(), before);
    QCOMPARE(scene.announced, {});
}

void FileOperationsTest::nothingIsSavedWhileNoProfileIsShown()
{
    Scene scene("1");
    // This widget was never given a profile, so it has no values to write.
    KaProfilePropertyWidget empty(nullptr, {}, false, false, true);
    QStringList before = scene.state();
    QVERIFY(!Files::profileSave(nullptr, scene.profileModel(), scene.profileCombobox(), &empty));
    QCOMPARE(scene.state(), before);

    // Save as turns down custom profiles in any case, so a preset is made current; otherwise the
    // refusal would say nothing about the empty widget. The snapshot is taken again because it
    // includes the current profile.
    scene.profileCombobox()->setCurrentItem(store().templateUrl("mp4"), "Computer");
    before = scene.state();
    QVERIFY(!Files::profileSaveAs(nullptr, scene.profileModel(), scene.profileCombobox(), &empty));
    QCOMPARE(scene.state(), before);
}

/// A user who keeps a profile in a folder of their own, private, and links it in.
void FileOperationsTest::saveKeepsALinkAndTheModeOfItsTarget()
{
    Scene scene("1");
    const QString url = store().templateUrl("1");
    const QString own = QFileInfo(store().customDir()).path() + "/own.xml";
    QVERIFY(QFile::rename(url, own));
    // The store's url is now a link to the user's file.
    QVERIFY(QFile::link(own, url));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    QVERIFY(QFile::setPermissions(own, ownerOnly));
    const QByteArray before = readFile(own);

    scene.profileWidget()->setItemValue("vol", 64);
    QVERIFY(scene.run(Files::profileSave));
    // A save that renamed a new file over the url would turn the link into a plain file.
    QCOMPARE(QFileInfo(url).symLinkTarget(), own);
    QVERIFY(readFile(own) != before);
    // Qt adds the User flags for whoever runs the test, so they are masked out. What remains must
    // be read and write for the owner alone.
    QCOMPARE(QFile::permissions(own) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
}

KAM_TEST_MAIN(FileOperationsTest)
#include "fileoperationstest.moc"
