/*
 * Puts a store through saving, renaming, replacing, deleting and loading custom profiles, and
 * compares what it holds in memory with what lies on the disk. init() gives every test a new
 * template folder; a test then fills the custom folder with arrange() or writeFile(), acts, and
 * reads the outcome back through loadedProfiles(), savedValues() or filesOnDisk(). A restart()
 * between the two shows whether the files alone give the same answer. Several tests make system
 * calls fail through FileCalls or FullDisk objects, which act while they live, so where they end
 * decides which checks still run under the fault.
 */
#include "customfixture.h"

#include <kafc/kaenvironment.h>
#include <support/filefaults.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace CustomFixture;
using namespace TestSupport;

// A profile's number is the start of its file name: customUrl(1) is 1.format.xml in the custom
// folder. The tests therefore check numbers as closely as names.
class CustomProfileTest : public QObject
{
    Q_OBJECT

    void arrange(const QString &names) { CustomFixture::arrange(m_folder, names); }

    /// Gives the name "Old" to the profile "Mine" or, if there is none, to a new one.
    QString takeOverName()
    {
        // Both addresses are looked up before anything is written, since either call needs the one
        // to replace. With "Mine" as 1 and "Old" as 2, this renames 1 and replaces 2. Without
        // "Mine" it saves a new profile in place of "Old", with the value "origin" to tell it from
        // the replaced one.
        const QString mine = store().getCustomProfileUrl("Mine");
        const QString replaced = store().getCustomProfileUrl("Old");
        return mine.isEmpty() ? saveAs("Old", {{"origin", "Mine"}}, replaced)
                              : store().renameCustomProfile(mine, "Old", replaced);
    }

    // Optional so that init() can build it anew; emplace() destroys the previous folder before it
    // constructs the next.
    std::optional<TemplateFolder> m_folder;

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so every row begins
    // with a newly built folder.
    void init() { m_folder.emplace(Files); }

    void saveAsWritesTheBaseWithNameGroupAndValues()
    {
        // Four of these seven entries must not reach the file: "/filename", the two keys that end
        // in a slash, and the null value of "none". The others pin down the text form: 1e6 is
        // written as 1000000 and not with an exponent, and the time as 00:01:00.
        const QVariantMap values = {{"/filename", "f"}, {"b/", 1},    {"ab/", 1},         {"ab/_0", 1},
                                    {"b", 1e6},         {"none", {}}, {"ss", QTime(0, 1)}};
        QCOMPARE(saveAs("Mine", values), customUrl(1));

        // The raw bytes are checked as well as the parsed tree, because the outline below cannot
        // show indentation or the line break at the end.
        const QByteArray content = readFile(customUrl(1));
        QVERIFY(content.startsWith("    <format"));
        QVERIFY(content.endsWith("\n    </format>\n"));
        // outline() gives an element as its name, its attributes in square brackets and its
        // content in parentheses. The identity, description and bitrate lists are expected from
        // the base, while the name, the catalog's head and the customs section belong to the new
        // profile.
        QCOMPARE(outline(parsed(content).documentElement()),
                 "format[unique_id=base](name(Mine) desc(Vidéo) catalog[visible=x](head item(User Defined)) "
                 "simple(video_quality[item_data=1,2,3] audio_quality[item_data=4,5,6]) "
                 "videostream(preset[href=a.codec.xml name=A]) customs[visible=false](customdata[key=ab/_0 "
                 "value=1] "
                 "customdata[key=b value=1000000] customdata[key=ss value=00:01:00]))");
        QCOMPARE(store().templateCatalogNames(customUrl(1), 1), QStringList("User Defined"));
    }

    // Values are replaced as a whole and not merged: after "a" is saved and then "b" alone, "a" is
    // gone. A copy follows the same rule, so it holds just "c", although its source holds "b".
    void newValuesReplaceAllOldOnes()
    {
        const QString url = saveAs("Mine", {{"a", "1"}});
        QVERIFY(store().saveCustomProfile(recordOf(url, {{"b", "2"}})));
        QCOMPARE(savedValues(url), QVariantMap({{"b", "2"}}));

        const QString copy = store().saveasCustomProfile("Copy", recordOf(url, {{"c", "3"}}));
        QCOMPARE(savedValues(copy), QVariantMap({{"c", "3"}}));
    }

    void awkwardCharactersSurviveOrAreDropped()
    {
        // The CR needs a character reference in the file, since an XML parser turns a plain CR LF
        // into LF. The emoji takes two UTF-16 units, which must stay together, and "%1" would be
        // replaced if the text went through QString::arg().
        const QString legal = "<a & \"b\">\r\n\tü 🎬 %1";
        // XML 1.0 has no way to write these, not even as references: two control characters, NUL,
        // U+FFFF and half of a surrogate pair. NUL is added as a QChar because it would end the
        // literal.
        const QString forbidden = QString("\x01\x1b") + QChar(0) + QChar(0xffff) + QChar(0xd800);
        // Once the forbidden characters are dropped, the name contains "]]>", which XML does not
        // allow as plain text. An escape applied before the drop would miss it.
        const QString url = saveAs("]]" + forbidden + '>' + legal, {{"k" + forbidden, forbidden + legal}});
        restart();
        QCOMPARE(store().templateName(url), "]]>" + legal);
        QCOMPARE(savedValues(url), QVariantMap({{"k", legal}}));
    }

    void savedBitratesGiveTheQualityIndexes()
    {
        KamProfileData record = recordOf(saveAs("Mine", {{"b", "2"}, {"ab", "99"}}));
        store().getPresetData(record, 2);
        // The keys with a slash at the end are positions in the lists, counted from 0. The base
        // offers 1, 2 and 3 for video, so the saved 2 gives index 1. Its audio list has no 99, so
        // 99 is appended as the fourth entry and gives index 3.
        QCOMPARE(record.values, QVariantMap({{"ab", "99"}, {"ab/", 3}, {"b", "2"}, {"b/", 1}}));
        QCOMPARE(record.videoItemData, "1|2|3");
        QCOMPARE(record.audioItemData, "4|5|6|99");
        QCOMPARE(record.extAu.extAuCounts(), 0);
    }

    void numbersAreReusedButRenamingChangesThem()
    {
        // A dash leaves its number unused, so A is 1 and C is 4. The broken file then occupies 2
        // without becoming a profile.
        arrange("A - - C");
        writeFile(customUrl(2), "broken");
        restart();
        // A rename moves the profile to the lowest number that is free at that moment. Its own 1
        // is still in use, 2 belongs to the broken file, so it gets 3. Only afterwards is 1 free
        // again, as the next number asked for shows.
        QCOMPARE(store().renameCustomProfile(customUrl(1), "C"), customUrl(3));
        QCOMPARE(loadedProfiles(), "3:C 4:C");
        QCOMPARE(KaProfileManager::getAvailableCustomProfileName(), customUrl(1));
        // Two profiles now have this name, and the lookup answers with number 4, not with the one
        // just renamed.
        QCOMPARE(store().getCustomProfileUrl("C"), customUrl(4));
        // A bare number is enough to find a profile. Number 1 no longer counts as one after the
        // move, and names are compared with their case, so "c" is not "C".
        QCOMPARE(store().templateUrl("3"), customUrl(3));
        QVERIFY(!store().isCustomProfileFileName("1"));
        QVERIFY(!store().isCustomProfileName("c"));
        QVERIFY(!store().isPresetProfile(customUrl(3)));
    }

    void missingFolderWithPlaceholdersInItsNameIsCreated()
    {
        KaEnvironment environment = KaEnvironment::current();
        // Each of these is a place marker to QString::arg(). A path put together with several
        // arg() calls, one after the other, would lose them and lead to another folder.
        environment.dataDir += "/%1%2/%3%4";
        environment.install();
        // The load has to follow install(), because the new data folder is where the profile is
        // expected below.
        store().loadTemplates(m_folder->path());
        QCOMPARE(saveAs("Mine"), environment.dataDir + "/profiles_users/1.format.xml");
        QCOMPARE(loadedProfiles(), "1:Mine");
    }

    void madeFolderIsSyncedIntoItsParent_data()
    {
        QTest::addColumn<bool>("loading");
        QTest::newRow("loading") << true;
        QTest::newRow("save as") << false;
    }

    /// Else a power cut could take the folder back, with the profiles saved in it.
    void madeFolderIsSyncedIntoItsParent()
    {
        QFETCH(bool, loading);
        const QString folder = store().customDir();
        // The folder must not exist yet, or there would be no mkdir to record and the test would
        // prove nothing about a new folder.
        QVERIFY(!QFileInfo::exists(folder));
        // The parent is watched, as both calls concern it: the new folder is an entry in it. The
        // recorded paths are relative to it, which is why "." stands for the parent itself.
        FileCalls calls(QFileInfo(folder).path());
        if (loading)
            store().loadCustomTemplates();
        else
            QCOMPARE(saveAs("Mine"), customUrl(1));

        QStringList changes;
        for (const FileCall &call : calls.calls()) {
            // A failed call changes nothing on the disk, and a sync of something else, such as the
            // saved file, does not secure the folder's entry. Both are left out.
            if (!call.failed
                && (call.name == "mkdir" || (call.name == "fsync" && call.paths == QStringList("."))))
                changes << call.text();
        }
        // The order counts too: a sync made before the mkdir would not cover the new entry.
        QCOMPARE(changes, QStringList({"mkdir profiles_users", "fsync ."}));
    }

    void profileIsForgottenOnlyWithItsFile()
    {
        arrange("Stuck Vanished");
        writeFile(customUrl(3), "not loaded");
        // A file that is already gone is as good as deleted, so the call succeeds and the profile
        // goes. Number 3 has a file but was never loaded, so deleting it is refused and its file
        // stays.
        QVERIFY(QFile::remove(customUrl(2)));
        QVERIFY(store().deleteCustomProfile(customUrl(2)));
        QVERIFY(!store().deleteCustomProfile(customUrl(3)));

        {
            // Nor does a question about the file that fails too make it gone.
            FileCalls calls(store().customDir());
            // A name can be taken away by unlinking or by renaming, so all the variants fail.
            // Otherwise the store could still succeed by another call.
            calls.failAll({"unlink", "unlinkat", "rename", "renameat", "renameat2"}, EIO);
            calls.failAll(ExistenceQueries, EIO);
            QVERIFY(!store().deleteCustomProfile(customUrl(1)));
        }
        QCOMPARE(loadedProfiles(), "1:Stuck");
        // These are the files of "Stuck" and of the unloaded number 3.
        QCOMPARE(filesOnDisk().size(), 2);
    }

    void aNumberIsFreeOnlyWhenTheSystemSaysSo()
    {
        arrange("A B");
        QVERIFY(QFile::remove(customUrl(1)));
        // The profile is still loaded, and its number is its own until it goes.
        QCOMPARE(KaProfileManager::getAvailableCustomProfileName(), customUrl(3));

        FileCalls calls(store().customDir());
        // EIO does not tell whether a file exists, unlike ENOENT. With no number proven free the
        // answer is empty, since a guess could hit a file that is there.
        calls.failAll(ExistenceQueries, EIO);
        QCOMPARE(KaProfileManager::getAvailableCustomProfileName(), "");
    }

    void onlyTheLibrarysOwnLeftoversAreRemoved()
    {
        arrange("Mine");
        const QDir folder(store().customDir());
        // Names as interrupted writers leave them: the file's name and six letters, as Qt makes them. Six
        // letters that form a word are someone's copy.
        const QStringList leftovers = {"1.format.xml.AbCdEf", "12.format.xml.qwErty",
                                       "Mine.FORMAT.XML.zzzzzZ"};
        // Each name but the last misses the pattern in one respect: letters cased like a word,
        // five or seven letters instead of six, a digit or a hyphen among them, no ".format" part,
        // or nothing in front of it.
        const QStringList others = {"1.format.xml.backup",  "1.format.xml.Backup",
                                    "1.format.xml.BACKUP",  "1.format.xml.AbCdE",
                                    "1.format.xml.AbCdEfg", "1.format.xml.AbCd3f",
                                    "1.format.xml.AbC-ef",  "1.xml.AbCdEf",
                                    ".format.xml.AbCdEf",   "notes.txt"};
        for (const QString &name : leftovers + others)
            writeFile(folder.filePath(name), "<format><name>Copy</name></format>");
        // A link of such a name is a linked profile set aside; the file that it points to stays.
        QVERIFY(QFile::link(customUrl(1), folder.filePath("2.format.xml.AbCdEf")));
        // The same link with an ending that is a word must stay, so being a link is not enough to
        // be removed.
        QVERIFY(QFile::link(customUrl(1), folder.filePath("2.format.xml.backup")));
        // A folder is no leftover, whatever its name, and the cleaning must not go down into it
        // either: the file inside has a fitting name and still has to be there at the end.
        QVERIFY(folder.mkdir("3.format.xml.AbCdEf"));
        writeFile(folder.filePath("3.format.xml.AbCdEf/4.format.xml.AbCdEf"), "<format/>");
        // A move by link and unlink that was stopped leaves a profile a second name. A name of the file
        // outside the folder, or one of no profile, is no move's.
        const auto hardLink = [&folder](const QString &from, const QString &to) {
            // QFile::link() makes a symbolic link. A second name for the same file needs the
            // system call, which returns 0 on success.
            return ::link(QFile::encodeName(from), QFile::encodeName(folder.filePath(to))) == 0;
        };
        const QString outside = folder.filePath("../outside.format.xml");
        writeFile(outside, "<format><name>Outside</name></format>");
        // Of these three names just 5.format.xml may go. The name notes.xml is not a profile's,
        // and 6.format.xml shares its file with a name outside the folder, so removing it would
        // lose the user's profile "Outside".
        QVERIFY(hardLink(customUrl(1), "5.format.xml"));
        QVERIFY(hardLink(customUrl(1), "notes.xml"));
        QVERIFY(hardLink(outside, "6.format.xml"));
        // A move that claims a number with an empty file, and is stopped, leaves that file.
        writeFile(customUrl(7), "");
        // The counterpart of number 7: this file is empty too, but its name is not a profile's, so
        // it stays.
        writeFile(folder.filePath("empty.xml"), "");

        restart();
        QStringList expected =
            others + QStringList{"1.format.xml", "2.format.xml.backup", "3.format.xml.AbCdEf",
                                 "6.format.xml", "empty.xml",           "notes.xml"};
        // Both lists get the same plain sort, as entryList() orders names by rules of its own.
        expected.sort();
        QStringList left =
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        left.sort();
        QCOMPARE(left, expected);
        QVERIFY(QFile::exists(folder.filePath("3.format.xml.AbCdEf/4.format.xml.AbCdEf")));
        QCOMPARE(loadedProfiles(), "1:Mine 6:Outside");
    }

    void savingKeepsTheFilesModeAndLink_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("mode");
        QTest::newRow("private") << false << 0600;
        QTest::newRow("linked from a folder of the user's") << true << 0640;
    }

    /// A save writes the file that a link points to, beside it, and keeps the mode that the user gave it.
    void savingKeepsTheFilesModeAndLink()
    {
        QFETCH(bool, linked);
        QFETCH(int, mode);
        arrange("Mine");
        // The user's folder lies beside the custom folder, so the single file counted at the end
        // is not confused with other profiles.
        const QString own = QFileInfo(store().customDir()).path() + "/own/mine.xml";
        if (linked) {
            writeFile(own, readFile(customUrl(1)));
            QVERIFY(QFile::remove(customUrl(1)));
            // The target is relative to the folder of the link, not to the working directory. A
            // save that resolved it in the wrong place would miss the user's file.
            QVERIFY(QFile::link("../own/mine.xml", customUrl(1)));
            restart();
        }
        const QString file = linked ? own : customUrl(1);
        QCOMPARE(::chmod(QFile::encodeName(file), mode_t(mode)), 0);

        QVERIFY(store().saveCustomProfile(recordOf(customUrl(1), {{"origin", "Saved"}})));
        // symLinkTarget() returns an absolute path even for a relative link, and an empty string
        // for a plain file, so one comparison serves both rows.
        QCOMPARE(QFileInfo(customUrl(1)).symLinkTarget(), linked ? own : QString());
        QVERIFY(readFile(file).contains("Saved"));
        struct stat status = {};
        QCOMPARE(::stat(QFile::encodeName(file), &status), 0);
        // The mask removes the file type and keeps the permission bits together with the set-ID
        // and sticky bits.
        QCOMPARE(int(status.st_mode & 07777), mode);
        // One file means that no temporary file was left beside the target, hidden ones included.
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        restart();
        QCOMPARE(savedValues(customUrl(1)), QVariantMap({{"origin", "Saved"}}));
    }

    /// A link in the folder is the profile: a rename moves it, and a delete removes it and not the user's
    /// file.
    void aLinkedProfileIsRenamedAndDeletedAsALink()
    {
        arrange("Mine");
        const QString own = QFileInfo(store().customDir()).path() + "/own/mine.xml";
        writeFile(own, readFile(customUrl(1)));
        QVERIFY(QFile::remove(customUrl(1)));
        QVERIFY(QFile::link(own, customUrl(1)));
        restart();

        // The renamed profile gets 2, as its own link still holds 1 while the number is chosen.
        QCOMPARE(store().renameCustomProfile(customUrl(1), "Renamed"), customUrl(2));
        QCOMPARE(QFileInfo(customUrl(2)).symLinkTarget(), own);
        // The name is part of the content, so the rename has to write through the link into the
        // user's file as well as move the link.
        QVERIFY(readFile(own).contains("Renamed"));
        QVERIFY(store().deleteCustomProfile(customUrl(2)));
        QVERIFY(filesOnDisk().isEmpty());
        QVERIFY(readFile(own).contains("Renamed"));
    }

    void aFailedReplaceGivesBackTheLinkAndTheMode_data()
    {
        QTest::addColumn<bool>("renaming");
        QTest::addColumn<bool>("linked");
        QTest::newRow("save as, linked") << false << true;
        QTest::newRow("save as, private") << false << false;
        QTest::newRow("rename, linked") << true << true;
        QTest::newRow("rename, private") << true << false;
    }

    /// The replaced profile comes back as it was when the move to the lower free number fails: still a link
    /// to the user's file, or still private.
    void aFailedReplaceGivesBackTheLinkAndTheMode()
    {
        QFETCH(bool, renaming);
        QFETCH(bool, linked);
        // The gap at 2 is what brings about the move: the replaced profile is 3, and a lower
        // number is free.
        arrange("Mine - Old");
        const QString own = QFileInfo(store().customDir()).path() + "/own/old.xml";
        const QByteArray old = readFile(customUrl(3));
        if (linked) {
            writeFile(own, old);
            QVERIFY(QFile::remove(customUrl(3)));
            QVERIFY(QFile::link(own, customUrl(3)));
            restart();
        } else {
            QCOMPARE(::chmod(QFile::encodeName(customUrl(3)), 0600), 0);
        }

        QString url;
        {
            FileCalls calls(store().customDir());
            calls.fail("renameat2", 1, EIO);
            url = renaming ? store().renameCustomProfile(customUrl(1), "Old", customUrl(3))
                           : saveAs("Old", {{"origin", "New"}}, customUrl(3));
        }
        // The checks come after the block so that they run without the fault. An empty address is
        // how both writers report failure.
        QCOMPARE(url, "");
        QCOMPARE(QFileInfo(customUrl(3)).symLinkTarget(), linked ? own : QString());
        QCOMPARE(readFile(customUrl(3)), old);
        struct stat status = {};
        // lstat() looks at the link itself where stat() would follow it. The mode is compared for
        // the plain file only, since a symbolic link's own mode says nothing about the user's
        // file.
        QCOMPARE(::lstat(QFile::encodeName(customUrl(3)), &status), 0);
        if (!linked)
            QCOMPARE(int(status.st_mode & 07777), 0600);
        restart();
        QCOMPARE(loadedProfiles(), "1:Mine 3:Old");
    }

    /// The move to the lower free number fails, and so do the renames that would bring the replaced profile
    /// back: the replaced profile, or its successor, is still there.
    void aSaveAsThatCannotBeTakenBackLeavesOneOfTheTwo()
    {
        arrange("Mine - Old");
        {
            FileCalls calls(store().customDir());
            calls.fail("renameat2", 1, EIO);
            calls.fail("renameat2", 3, EIO);
            calls.fail("rename", 2, EIO);
            QCOMPARE(saveAs("Old", {{"origin", "New"}}, customUrl(3)), "");
        }
        // Either origin is acceptable here, but memory and disk must agree on it. The values are
        // therefore noted before the restart and compared after it, rather than with a fixed text.
        const QString stored = loadedProfiles();
        const QString origin = savedValues(customUrl(3)).value("origin").toString();
        restart();
        QCOMPARE(loadedProfiles(), stored);
        QCOMPARE(loadedProfiles(), "1:Mine 3:Old");
        QCOMPARE(savedValues(customUrl(3)).value("origin").toString(), origin);
    }

    void unreadableSourceFailsEveryWriter()
    {
        arrange("Mine Old");
        // The file is damaged after loading, so the store still lists the profile. Each writer has
        // to notice the state of the file and give up before it changes anything, also when it
        // would replace "Old".
        writeFile(customUrl(1), "<format><name>cut off");
        const auto before = filesOnDisk();
        QVERIFY(!store().saveCustomProfile(recordOf(customUrl(1))));
        QCOMPARE(store().saveasCustomProfile("Old", recordOf(customUrl(1)), customUrl(2)), "");
        QCOMPARE(takeOverName(), "");
        QCOMPARE(filesOnDisk(), before);
        QCOMPARE(loadedProfiles(), "1:Mine 2:Old");
    }

    void contentThatWouldNotLoadAgainIsNotWritten()
    {
        // The entity is left to a document type that the written file would no longer name.
        arrange("Mine Old");
        // An undeclared entity may pass in a document with an external document type, which could
        // define it. Without that type the same reference is an error, so a file written that way
        // could be read once and never again.
        writeFile(customUrl(1), "<!DOCTYPE format SYSTEM 'f.dtd'><format><desc>&maker;</desc></format>");
        const auto before = filesOnDisk();
        QCOMPARE(takeOverName(), "");
        QVERIFY(!store().saveCustomProfile(recordOf(customUrl(1))));
        QCOMPARE(filesOnDisk(), before);
        QVERIFY(store().templates().contains(customUrl(1)));
    }

    void fullDiskCostsNoFile()
    {
        arrange("Mine Old");
        // Number 3 is written after the last load, so it appears on the disk but not among the
        // loaded profiles.
        writeFile(customUrl(3), OldProfile);
        const auto before = filesOnDisk();

        // Qt Test's own output may go to a file, so nothing is checked until the disk has room again.
        std::optional<FullDisk> fullDisk(std::in_place);
        const bool saved = store().saveCustomProfile(recordOf(customUrl(1)));
        // Each of the four writers answers with an empty string on failure, so the joined string
        // is empty only if all of them failed.
        const QString newUrls = saveAs("New") + saveAs("Old", {}, customUrl(2))
                                + store().renameCustomProfile(customUrl(1), "New") + takeOverName();
        // The outcome of the conversion is visible only in the file, which has to be unchanged
        // when the disk has room again.
        store().convertOldCustomProfile(customUrl(3));
        fullDisk.reset();

        QVERIFY(!saved);
        QCOMPARE(newUrls, "");
        QCOMPARE(filesOnDisk(), before);
        QCOMPARE(loadedProfiles(), "1:Mine 2:Old");
    }

    void replacingOneselfOrAVanishedFileLosesNothing()
    {
        arrange("Old");
        QVERIFY(QFile::remove(customUrl(1)));
        // There is no "Mine", so this saves a new profile that replaces "Old". Its file has
        // vanished, which must not stop the replacement; the result keeps number 1.
        QCOMPARE(takeOverName(), customUrl(1));
        // The profile to replace is the one being renamed. Removing it as a separate step would
        // delete the only copy; instead it moves to 2 and survives a restart.
        QCOMPARE(store().renameCustomProfile(customUrl(1), "Same", customUrl(1)), customUrl(2));
        restart();
        QCOMPARE(loadedProfiles(), "2:Same");
    }

    void oldProfileBecomesACopyOfItsBase()
    {
        writeFile(customUrl(1), OldProfile);
        // Loading is what converts: the file on the disk is rewritten from here on.
        store().loadCustomTemplates();

        const QByteArray content = readFile(customUrl(1));
        QVERIFY2(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- note -->\n<format"),
                 content);
        QVERIFY(content.contains("\n  <name>Мой</name>\n  <desc>Vidéo</desc>\n"));
        // The base is found by its path while converting, but that path must not get into the
        // profile, which has to work when the templates lie elsewhere.
        QVERIFY(!content.contains(m_folder->path().toUtf8()));
        QCOMPARE(loadedProfiles(), "1:Мой");
        QCOMPARE(store().templateCatalogNames(customUrl(1), 0), QStringList({"User Defined", "Tablets"}));
        QCOMPARE(savedValues(customUrl(1)),
                 QVariantMap({{"/acodec", "a.codec.xml"}, {"/vcodec", "A"}, {"b", "2"}}));
        // Copies of a QDomDocument share their nodes. If the conversion worked on a shallow copy,
        // the base itself would now have the new name and description.
        QCOMPARE(store().templateDesc(m_folder->url("base.format.xml")), "Vidéo");
        QCOMPARE(store().templateName(m_folder->url("base.format.xml")), "Base");
    }

    void otherFilesAreLoadedUnconverted_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("children");
        // Each row fails to qualify for conversion for a reason of its own: an element that old
        // files do not have, a subtitle section, a base that is not loaded, or no customs section.
        // All four must still load, with their bytes untouched.
        QTest::newRow("current layout") << "base"
                                        << "<picturestream/><customs/>";
        QTest::newRow("subtitle profile") << "base"
                                          << "<scodec/><customs/>";
        QTest::newRow("unknown base") << "gone"
                                      << "<customs/>";
        QTest::newRow("no values") << "base"
                                   << "";
    }

    void otherFilesAreLoadedUnconverted()
    {
        QFETCH(QString, id);
        QFETCH(QString, children);
        const QByteArray content =
            QString("<format unique_id='%1'><name>Mine</name>%2</format>").arg(id, children).toUtf8();
        writeFile(customUrl(1), content);
        store().loadCustomTemplates();
        QCOMPARE(readFile(customUrl(1)), content);
        QCOMPARE(loadedProfiles(), "1:Mine");
    }
};

KAM_TEST_MAIN(CustomProfileTest)
#include "customprofiletest.moc"
