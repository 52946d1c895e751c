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
    bool oldFirst = false; ///< Number 1 is a profile of the old layout, which loading converts.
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
        {"rename, replacing", {"Mine Old X", "2:Old 3:X", [=] { return rename(1, "Old", 2); }}},
        {"rename into a gap, replacing", {"Mine - Old", "2:Old", [=] { return rename(1, "Old", 3); }}},
        {"delete", {"Mine X", "2:X", [] { return store().deleteCustomProfile(customUrl(1)); }}},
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

/// Makes the calls of the C library that @p background names fail throughout.
void failThroughout(FileCalls &calls, const QString &background)
{
    if (background == Background::QueriesFail)
        calls.failAll(ExistenceQueries, EIO);
    if (background == Background::NoExclusiveRename)
        calls.failAll({"renameat2"}, EINVAL);
}

Run perform(const Operation &operation, const QString &background, const Fault &fault = {})
{
    FileCalls calls(store().customDir());
    failThroughout(calls, background);
    if (fault.error)
        calls.fail(fault.name, fault.nth, fault.error);

    std::optional<FullDisk> fullDisk;
    if (background == Background::FileSizeLimit)
        fullDisk.emplace();
    const bool reported = operation.run();
    fullDisk.reset();
    return {reported, calls.calls()};
}

/// Lays out the folder as it was, and loads it unless the operation does.
void restore(const QMap<QString, QByteArray> &files, const Operation &operation)
{
    QDir folder(store().customDir());
    QVERIFY(folder.removeRecursively());
    for (const auto &[name, content] : files.asKeyValueRange())
        writeFile(folder.filePath(name), content);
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

/// How many loaded custom profiles have each origin.
QMap<QString, int> origins()
{
    QMap<QString, int> counts;
    for (const QString &url : loadedUrls())
        ++counts[savedValues(url).value("origin").toString()];
    return counts;
}

/// What is wrong with the profiles found after an interrupted operation: an origin found more often than
/// before and after it, or less often than both; a profile gone before its successor is there; a file that
/// is not a complete profile.
QString damage(const QMap<QString, int> &before, const QMap<QString, int> &after)
{
    static const QRegularExpression profileName(R"(^[1-9]\d*\.format\.xml$)");
    QStringList faults;
    const QMap<QString, int> found = origins();
    bool lost = false;
    bool successorMissing = false;
    QStringList names = before.keys() + after.keys() + found.keys();
    names.removeDuplicates();
    for (const QString &name : std::as_const(names)) {
        const int was = before.value(name);
        const int becomes = after.value(name);
        const int is = found.value(name);
        if (is < std::min(was, becomes) || is > std::max(was, becomes))
            faults << QString("%1 profiles of origin %2").arg(QString::number(is), name);
        lost |= becomes < was && is < was;
        successorMissing |= becomes > was && is < becomes;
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

    /// Arranges the folder for @p operation, and runs it once without faults but @p background.
    void prepare(const Operation &operation, Layout &layout, const QString &background = Background::None)
    {
        arrange(m_folder, operation.arrangement);
        if (operation.oldFirst)
            writeFile(customUrl(1),
                      QByteArray(OldProfile)
                          .replace("</customs>", "<customdata key='origin' value='Old'/></customs>"));
        layout.before = filesOnDisk();
        restore(layout.before, operation);
        const Run run = perform(operation, background);
        QVERIFY(run.reported);
        QCOMPARE(loadedProfiles(), operation.after);
        layout.after = filesOnDisk();
        layout.calls = run.calls;
    }

    /// Each operation, on a file system that renames in one step and on one that needs a link and an unlink.
    static void addOperations()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("background");
        for (const QString &operation : ::operations().keys()) {
            QTest::newRow(qPrintable(operation)) << operation << Background::None;
            QTest::addRow("%s, %s", qPrintable(operation), qPrintable(Background::NoExclusiveRename))
                << operation << Background::NoExclusiveRename;
        }
    }

    std::optional<TemplateFolder> m_folder;

private Q_SLOTS:
    void everyChangeIsDurableBeforeItCounts_data() { addOperations(); }
    void everyChangeIsDurableBeforeItCounts()
    {
        QFETCH(QString, operation);
        QFETCH(QString, background);
        Layout layout;
        prepare(::operations()[operation], layout, background);
        QCOMPARE(undurable(layout.calls), QStringList());
    }

    void aFailingCallCostsNoProfileAndIsReported_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("background");
        QTest::addColumn<int>("error");
        for (const QString &operation : ::operations().keys()) {
            QTest::addRow("%s, EIO", qPrintable(operation)) << operation << Background::None << EIO;
            QTest::addRow("%s, ENOSPC", qPrintable(operation)) << operation << Background::None << ENOSPC;
            for (const QString &background :
                 {Background::FileSizeLimit, Background::QueriesFail, Background::NoExclusiveRename}) {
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
        const QList<FileCall> calls = perform(subject, background).calls;
        for (qsizetype failing = -1; failing < (error ? calls.size() : 0); ++failing) {
            restore(layout.before, subject);
            const Fault fault = failing < 0 ? Fault() : Fault{calls[failing].name, calls[failing].nth, error};
            const bool reported = perform(subject, background, fault).reported;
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
        QFETCH(QString, operation);
        QFETCH(QString, background);
        const Operation &subject = ::operations()[operation];
        Layout layout;
        prepare(subject, layout, background);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, int> after = origins();
        restore(layout.before, subject);
        restart();
        const QMap<QString, int> before = origins();

        for (int kill = 1; kill <= layout.calls.size() + 1; ++kill) {
            restore(layout.before, subject);
            const pid_t child = fork();
            if (child == 0) {
                FileCalls calls(store().customDir());
                failThroughout(calls, background);
                calls.killAt(kill);
                subject.run();
                _exit(EXIT_SUCCESS);
            }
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
};

KAM_TEST_MAIN(CustomFaultsTest)
#include "customfaultstest.moc"
