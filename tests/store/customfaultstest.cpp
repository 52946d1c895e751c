// Each file operation of the store, failed or stopped at each call of the C library that it makes.

#include "customfixture.h"

#include <support/filefaults.h>

#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace CustomFixture;
using namespace TestSupport;

namespace {

/// A file operation of the store, and the folder that it starts from.
struct Operation
{
    QString arrangement; ///< The profiles, numbered by position; "-" leaves a gap.
    QString after;       ///< The loaded profiles after it has succeeded.
    std::function<bool()> run;
    bool oldFirst = false;    ///< Number 1 is a profile of the old layout, which loading converts.
    bool linkedFirst = false; ///< Number 1 is a link to a file of the user's, outside the folder.
};

const QMap<QString, Operation> &operations()
{
    const auto rename = [](int number, const QString &name, int replaced = 0) {
        return !store()
                    .renameCustomProfile(customUrl(number), name, replaced ? customUrl(replaced) : "")
                    .isEmpty();
    };
    const auto saveNew = [](const QString &name, int replaced = 0) {
        return !saveAs(name, {{"origin", "New"}}, replaced ? customUrl(replaced) : "").isEmpty();
    };
    static const QMap<QString, Operation> table = {
        {"save",
         {"Mine X", "1:Mine 2:X",
          [] {
              return store().saveCustomProfile(recordOf(customUrl(1), {{"origin", "Mine"}, {"saved", 1}}));
          }}},
        {"save as", {"A - C", "1:A 2:New 3:C", [=] { return saveNew("New"); }}},
        {"save as, replacing", {"Old X", "1:Old 2:X", [=] { return saveNew("Old", 1); }}},
        {"save as into a gap, replacing", {"- Old X", "1:Old 3:X", [=] { return saveNew("Old", 2); }}},
        {"rename", {"Mine X", "2:X 3:New", [=] { return rename(1, "New"); }}},
        {"rename of a link", {"Mine X", "2:X 3:New", [=] { return rename(1, "New"); }, false, true}},
        {"rename, replacing", {"Mine Old X", "2:Old 3:X", [=] { return rename(1, "Old", 2); }}},
        {"rename into a gap, replacing", {"Mine - Old", "2:Old", [=] { return rename(1, "Old", 3); }}},
        {"delete", {"Mine X", "2:X", [] { return store().deleteCustomProfile(customUrl(1)); }}},
        {"delete of a link",
         {"Mine X", "2:X", [] { return store().deleteCustomProfile(customUrl(1)); }, false, true}},
        {"conversion",
         {"- X", "1:Мой 2:X",
          [] {
              store().loadCustomTemplates();
              return true;
          },
          true}},
    };
    return table;
}

/// What lasts through a whole run of an operation.
namespace Background {
const QString None;
const QString FileSizeLimit = "file-size limit";
const QString QueriesFail = "existence queries fail";
const QString NoExclusiveRename = "no exclusive rename";
/// As FAT through FUSE: no modes either, and so every file has the same.
const QString NoLinks = "no exclusive rename, links nor modes";
/// The ways in which a file can take a name that no other file has.
const QStringList Placements = {None, NoExclusiveRename, NoLinks};
} // namespace Background

struct Fault
{
    QByteArray name;
    int nth = 0;
    int error = 0;

    QString text() const
    {
        return QString("%1 #%2 with %3")
            .arg(QString::fromLatin1(name), QString::number(nth), strerror(error));
    }
};

struct Run
{
    bool reported = false;
    QList<FileCall> calls;
};

/// Makes the calls of the C library that @p backgrounds name fail throughout.
void failThroughout(FileCalls &calls, const QStringList &backgrounds)
{
    if (backgrounds.contains(Background::QueriesFail))
        calls.failAll(ExistenceQueries, EIO);
    if (backgrounds.contains(Background::NoExclusiveRename) || backgrounds.contains(Background::NoLinks))
        calls.failAll({"renameat2"}, EINVAL);
    if (backgrounds.contains(Background::NoLinks)) {
        calls.failAll({"link", "linkat"}, EPERM);
        calls.failAll({"fchmod"}, ENOSYS);
    }
}

Run perform(const Operation &operation, const QStringList &backgrounds, const Fault &fault = {})
{
    FileCalls calls(store().customDir());
    failThroughout(calls, backgrounds);
    if (fault.error)
        calls.fail(fault.name, fault.nth, fault.error);

    std::optional<FullDisk> fullDisk;
    if (backgrounds.contains(Background::FileSizeLimit))
        fullDisk.emplace();
    const bool reported = operation.run();
    fullDisk.reset();
    return {reported, calls.calls()};
}

/// Runs @p operation in a process of its own, with the calls that @p background names failing throughout
/// and @p interrupt arming the rest. The process exits with EXIT_SUCCESS when the operation reports success.
pid_t runInChild(const Operation &operation, const QString &background,
                 const std::function<void(FileCalls &)> &interrupt)
{
    const pid_t child = fork();
    if (child == 0) {
        FileCalls calls(store().customDir());
        failThroughout(calls, {background});
        interrupt(calls);
        _exit(operation.run() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return child;
}

/// Lays out the folder as it was, and loads it unless the operation does.
void restore(const QMap<QString, QByteArray> &files, const Operation &operation)
{
    QDir folder(store().customDir());
    QVERIFY(folder.removeRecursively());
    for (const auto &[name, content] : files.asKeyValueRange())
        writeFile(folder.filePath(name), content);
    if (operation.linkedFirst) {
        const QString own = folder.filePath("../own/1.format.xml");
        writeFile(own, files.value("1.format.xml"));
        QVERIFY(QFile::remove(customUrl(1)));
        QVERIFY(QFile::link(own, customUrl(1)));
    }
    store().loadTemplates(store().templateDir());
    if (!operation.oldFirst)
        store().loadCustomTemplates();
}

/// Loads the folder as it is: without its base, an old profile stays as it is.
void loadUnconverted()
{
    store().loadTemplates(store().templateDir(), {"general.tmpl.xml"});
    store().loadCustomTemplates();
}

/// How many loaded custom profiles have each origin, and each name.
struct Census
{
    QMap<QString, int> origins;
    QMap<QString, int> names;

    static Census taken()
    {
        Census census;
        for (const QString &url : loadedUrls()) {
            ++census.origins[savedValues(url).value("origin").toString()];
            ++census.names[store().templateName(url)];
        }
        return census;
    }
};

/// The counts of @p found that exceed those @p before and @p after an operation, or with @p fewerToo fall
/// short of both, as faults that @p kind names.
QStringList strayCounts(const QString &kind, const QMap<QString, int> &before,
                        const QMap<QString, int> &after, const QMap<QString, int> &found, bool fewerToo)
{
    QStringList faults;
    QStringList keys = before.keys() + after.keys() + found.keys();
    keys.removeDuplicates();
    for (const QString &key : std::as_const(keys)) {
        const int is = found.value(key);
        const bool fewer = is < std::min(before.value(key), after.value(key));
        if ((fewerToo && fewer) || is > std::max(before.value(key), after.value(key)))
            faults << QString("%1 profiles of %2 %3").arg(QString::number(is), kind, key);
    }
    return faults;
}

/// What is wrong with the profiles found after an interrupted operation: an origin found more often than
/// before and after it, or less often than both; a name found more often than both, which would show the
/// user two profiles of one name (a rename that is stopped may leave its profile under the old name); a
/// profile gone before its successor is there; a file that is not a complete profile.
QString damage(const Census &before, const Census &after)
{
    static const QRegularExpression profileName(R"(^[1-9]\d*\.format\.xml$)");
    const Census found = Census::taken();
    QStringList faults = strayCounts("origin", before.origins, after.origins, found.origins, true)
                         + strayCounts("name", before.names, after.names, found.names, false);
    bool lost = false;
    bool successorMissing = false;
    for (const auto &[origin, was] : before.origins.asKeyValueRange()) {
        lost |= after.origins.value(origin) < was && found.origins.value(origin) < was;
    }
    for (const auto &[origin, becomes] : after.origins.asKeyValueRange()) {
        successorMissing |= becomes > before.origins.value(origin) && found.origins.value(origin) < becomes;
    }
    if (lost && successorMissing)
        faults << "a profile went before its successor was there";
    for (const QString &file : filesOnDisk().keys()) {
        if (!profileName.match(file).hasMatch()
            || !store().templates().contains(customUrl(file.section('.', 0, 0).toInt())))
            faults << "stray file " + file;
    }
    return faults.join(", ");
}

/// The changes to the folder that a power cut could take back after the operation has reported them:
/// a new name whose content was not synced first, and a rename, link or unlink not followed by a sync of
/// the folder.
QStringList undurable(const QList<FileCall> &calls)
{
    static const QByteArrayList changes = {"rename", "renameat", "renameat2", "link",
                                           "linkat", "unlink",   "unlinkat"};
    static const QByteArrayList syncs = {"fsync", "fdatasync"};
    QStringList faults;
    QStringList unsyncedFiles;
    QString unsyncedChange;
    for (const FileCall &call : calls) {
        if (call.failed)
            continue;
        const QString path = call.paths.value(0);
        if (call.name == "write" && !unsyncedFiles.contains(path))
            unsyncedFiles << path;
        if (syncs.contains(call.name)) {
            unsyncedFiles.removeAll(path);
            if (path == ".")
                unsyncedChange.clear();
        }
        if (!changes.contains(call.name))
            continue;
        if (!unsyncedChange.isEmpty())
            faults << unsyncedChange;
        unsyncedChange = call.text();
        if (call.name != "unlink" && call.name != "unlinkat" && unsyncedFiles.contains(path))
            faults << "unsynced content: " + call.text();
    }
    if (!unsyncedChange.isEmpty())
        faults << unsyncedChange;
    return faults;
}

} // namespace

class CustomFaultsTest : public QObject
{
    Q_OBJECT

    struct Layout
    {
        QMap<QString, QByteArray> before;
        QMap<QString, QByteArray> after;
        QList<FileCall> calls; ///< Those of the operation, without faults.
    };

    /// Lays out the folder that @p operation starts from, unloaded, and gives its files.
    QMap<QString, QByteArray> arrangeFor(const Operation &operation)
    {
        arrange(m_folder, operation.arrangement);
        if (operation.oldFirst)
            writeFile(customUrl(1),
                      QByteArray(OldProfile)
                          .replace("</customs>", "<customdata key='origin' value='Old'/></customs>"));
        return filesOnDisk();
    }

    /// Arranges the folder for @p operation, and runs it once without faults but @p background.
    void prepare(const Operation &operation, Layout &layout, const QString &background = Background::None)
    {
        layout.before = arrangeFor(operation);
        restore(layout.before, operation);
        const Run run = perform(operation, {background});
        QVERIFY(run.reported);
        QCOMPARE(loadedProfiles(), operation.after);
        layout.after = filesOnDisk();
        layout.calls = run.calls;
    }

    /// A row of addOperations(), prepared.
    struct Row
    {
        Operation operation;
        QString background;
        Layout layout;
    };

    /// Prepares the operation of the current row of addOperations(); false when that fails.
    bool prepareRow(Row &row)
    {
        QFETCH(QString, operation);
        QFETCH(QString, background);
        row.operation = ::operations()[operation];
        row.background = background;
        prepare(row.operation, row.layout, background);
        return !QTest::currentTestFailed();
    }

    /// Each operation, on a file system that renames in one step, on one that needs a link and an unlink,
    /// and on one that has neither and can only create a file exclusively.
    static void addOperations()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("background");
        for (const QString &operation : ::operations().keys()) {
            for (const QString &placement : Background::Placements)
                QTest::newRow(rowName(operation, placement).constData()) << operation << placement;
        }
    }

    static QByteArray rowName(const QString &operation, const QString &background)
    {
        return (background.isEmpty() ? operation : operation + ", " + background).toUtf8();
    }

    std::optional<TemplateFolder> m_folder;

private Q_SLOTS:
    void everyChangeIsDurableBeforeItCounts_data() { addOperations(); }
    void everyChangeIsDurableBeforeItCounts()
    {
        Row row;
        if (prepareRow(row))
            QCOMPARE(undurable(row.layout.calls), QStringList());
    }

    void aFailingCallCostsNoProfileAndIsReported_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("background");
        QTest::addColumn<int>("error");
        for (const QString &operation : ::operations().keys()) {
            QTest::addRow("%s, EIO", qPrintable(operation)) << operation << Background::None << EIO;
            QTest::addRow("%s, ENOSPC", qPrintable(operation)) << operation << Background::None << ENOSPC;
            for (const QString &background : {Background::FileSizeLimit, Background::QueriesFail,
                                              Background::NoExclusiveRename, Background::NoLinks}) {
                QTest::addRow("%s, %s", qPrintable(operation), qPrintable(background))
                    << operation << background << (background == Background::FileSizeLimit ? 0 : EIO);
            }
        }
    }

    /// With @p error, each call that the operation makes fails in a run of its own.
    void aFailingCallCostsNoProfileAndIsReported()
    {
        QFETCH(QString, operation);
        QFETCH(QString, background);
        QFETCH(int, error);
        const Operation &subject = ::operations()[operation];
        Layout layout;
        prepare(subject, layout);
        if (QTest::currentTestFailed())
            return;

        restore(layout.before, subject);
        const QList<FileCall> calls = perform(subject, {background}).calls;
        for (qsizetype failing = -1; failing < (error ? calls.size() : 0); ++failing) {
            restore(layout.before, subject);
            const Fault fault = failing < 0 ? Fault() : Fault{calls[failing].name, calls[failing].nth, error};
            const bool reported = perform(subject, {background}, fault).reported;
            const QMap<QString, QString> stored = storedProfiles();
            loadUnconverted();
            const QMap<QString, QString> fresh = storedProfiles();
            const QMap<QString, QByteArray> files = filesOnDisk();

            const QString context =
                (failing < 0 ? QString("no single fault") : fault.text() + " at " + calls[failing].text())
                + ", reported " + (reported ? "done" : "failed") + ", loaded after: " + loadedProfiles();
            if (subject.oldFirst) {
                // The loading skips a file that it cannot read.
                for (const auto &[name, profile] : stored.asKeyValueRange())
                    QVERIFY2(fresh.value(name) == profile, qPrintable(context + ", differs: " + name));
                QVERIFY2(files == layout.before || files == layout.after, qPrintable(context));
            } else {
                QVERIFY2(stored == fresh,
                         qPrintable(context + ", store: " + QStringList(stored.keys()).join(' ')));
                QVERIFY2(files == (reported ? layout.after : layout.before), qPrintable(context));
            }
        }
    }

    void aKillAtAnyCallLeavesEachProfileOnce_data() { addOperations(); }
    /// The process is killed before each call that the operation makes, in a run of its own.
    void aKillAtAnyCallLeavesEachProfileOnce()
    {
        Row row;
        if (!prepareRow(row))
            return;
        const auto &[subject, background, layout] = row;
        const Census after = Census::taken();
        restore(layout.before, subject);
        restart();
        const Census before = Census::taken();

        for (int kill = 1; kill <= layout.calls.size() + 1; ++kill) {
            restore(layout.before, subject);
            const pid_t child =
                runInChild(subject, background, [kill](FileCalls &calls) { calls.killAt(kill); });
            int status = 0;
            QCOMPARE(waitpid(child, &status, 0), child);
            const bool finished = kill > layout.calls.size();
            QVERIFY(finished ? WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS
                             : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            restart();
            const QString context =
                finished ? QString("finished") : "killed at " + layout.calls[kill - 1].text();
            QVERIFY2(damage(before, after).isEmpty(), qPrintable(context + ": " + damage(before, after)));
        }
    }

    void aLoadBesideARunningOperationLeavesItWhole_data() { addOperations(); }
    /// Another host loads the folder while the operation is stopped before each of its calls, in a run of
    /// its own. What the operation holds on to stays, so that it goes on to the end as if alone.
    void aLoadBesideARunningOperationLeavesItWhole()
    {
        Row row;
        if (!prepareRow(row))
            return;
        const auto &[subject, background, layout] = row;

        for (int stop = 1; stop <= layout.calls.size(); ++stop) {
            restore(layout.before, subject);
            const pid_t child =
                runInChild(subject, background, [stop](FileCalls &calls) { calls.stopAt(stop); });
            int status = 0;
            QCOMPARE(waitpid(child, &status, WUNTRACED), child);
            QVERIFY(WIFSTOPPED(status));
            // Unconverted, so that the other host rewrites no file of its own.
            loadUnconverted();
            QCOMPARE(kill(child, SIGCONT), 0);
            QCOMPARE(waitpid(child, &status, 0), child);

            const QString context = "loaded before " + layout.calls[stop - 1].text();
            QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS, qPrintable(context));
            QVERIFY2(filesOnDisk() == layout.after,
                     qPrintable(context + ", left: " + QStringList(filesOnDisk().keys()).join(' ')));
        }
    }

    void aProfileThatAnotherHostSavedSurvives_data() { addOperations(); }

    /// After this host has loaded, another saves a profile under the first number that looks free here,
    /// and no question can tell that its file is there.
    void aProfileThatAnotherHostSavedSurvives()
    {
        QFETCH(QString, operation);
        QFETCH(QString, background);
        const Operation &subject = ::operations()[operation];
        restore(arrangeFor(subject), subject);
        int number = 1;
        while (QFile::exists(customUrl(number)))
            ++number;
        const QByteArray theirs = "<format><name>Theirs</name></format>";
        writeFile(customUrl(number), theirs);

        perform(subject, {Background::QueriesFail, background});
        QCOMPARE(readFile(customUrl(number)), theirs);
    }
};

KAM_TEST_MAIN(CustomFaultsTest)
#include "customfaultstest.moc"
