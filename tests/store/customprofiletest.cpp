#include "storefixture.h"

#include <kafc/kaenvironment.h>
#include <support/filefaults.h>
#include <support/samples.h>

#include <optional>

using namespace TestSupport;

namespace {

const QMap<QString, QByteArray> Files = {
    {"general.tmpl.xml", "<format/>"},
    {"base.format.xml",
     "<?xml version='1.0' encoding='ISO-8859-1'?><!-- note --><format unique_id='base'>"
     "<name>Base<tagvalue lang='de'>Basis</tagvalue></name><desc>Vid\xe9o</desc>"
     "<catalog visible='x'><head/><item>Phones</item><item>Tablets</item></catalog>"
     "<simple><video_quality item_data='1,2,3'/><audio_quality item_data='4,5,6'/></simple>"
     "<videostream><preset name='A' href='a.codec.xml'/></videostream></format>"},
};

const QByteArray OldProfile = R"(<old unique_id='base'><name>Мой</name><customs>
    <customdata key='/vcodec' value='/opt/elsewhere/a.codec.xml'/>
    <customdata key='/acodec' value='a.codec.xml'/>
    <customdata key='b' value='2'/>
</customs></old>)";

QString customUrl(int number)
{
    return store().customDir() + QString("/%1.format.xml").arg(number);
}

QMap<QString, QByteArray> filesOnDisk()
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &file : QDir(store().customDir()).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(file.fileName(), readFile(file.filePath()));
    return files;
}

/// The loaded custom profiles, such as "1:Mine 2:Yours".
QString loadedProfiles()
{
    QStringList profiles;
    for (const QString &url : store().templates().keys()) {
        if (store().isCustomProfile(url))
            profiles << store().templateFileName(url) + ':' + store().templateName(url);
    }
    return profiles.join(' ');
}

void restart()
{
    store().loadTemplates(store().templateDir());
    store().loadCustomTemplates();
}

QVariantMap savedValues(const QString &url)
{
    KamProfileData record = recordOf(url);
    store().getCustomPresetData(record);
    return record.values;
}

} // namespace

class CustomProfileTest : public QObject
{
    Q_OBJECT

    QString saveAs(const QString &name, const QVariantMap &values = {}, const QString &replacedUrl = {})
    {
        return store().saveasCustomProfile(name, recordOf(m_folder->url("base.format.xml"), values),
                                           replacedUrl);
    }

    /// Starts afresh with one profile for each of @p names, numbered by position; a "-" leaves a gap.
    void arrange(const QString &names)
    {
        m_folder.emplace(Files);
        for (const QString &name : names.split(' '))
            saveAs(name, {{"origin", name}});
        while (store().deleteCustomProfile(store().getCustomProfileUrl("-"))) {}
    }

    /// Gives the name "Old" to the profile "Mine" or, if there is none, to a new one.
    QString takeOverName()
    {
        const QString mine = store().getCustomProfileUrl("Mine");
        const QString replaced = store().getCustomProfileUrl("Old");
        return mine.isEmpty() ? saveAs("Old", {{"origin", "Mine"}}, replaced)
                              : store().renameCustomProfile(mine, "Old", replaced);
    }

    std::optional<TemplateFolder> m_folder;

private Q_SLOTS:
    void init() { m_folder.emplace(Files); }

    void saveAsWritesTheBaseWithNameGroupAndValues()
    {
        const QVariantMap values = {{"/filename", "f"}, {"b/", 1},    {"ab/", 1},         {"ab/_0", 1},
                                    {"b", 1e6},         {"none", {}}, {"ss", QTime(0, 1)}};
        QCOMPARE(saveAs("Mine", values), customUrl(1));

        const QByteArray content = readFile(customUrl(1));
        QVERIFY(content.startsWith("    <format"));
        QVERIFY(content.endsWith("\n    </format>\n"));
        QCOMPARE(outline(parsed(content).documentElement()),
                 "format[unique_id=base](name(Mine) desc(Vidéo) catalog[visible=x](head item(User Defined)) "
                 "simple(video_quality[item_data=1,2,3] audio_quality[item_data=4,5,6]) "
                 "videostream(preset[href=a.codec.xml name=A]) customs[visible=false](customdata[key=ab/_0 "
                 "value=1] "
                 "customdata[key=b value=1000000] customdata[key=ss value=00:01:00]))");
        QCOMPARE(store().templateCatalogNames(customUrl(1), 1), QStringList("User Defined"));
    }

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
        const QString legal = "<a & \"b\">\r\n\tü 🎬 %1";
        const QString forbidden = QString("\x01\x1b") + QChar(0) + QChar(0xffff) + QChar(0xd800);
        const QString url = saveAs("]]" + forbidden + '>' + legal, {{"k" + forbidden, forbidden + legal}});
        restart();
        QCOMPARE(store().templateName(url), "]]>" + legal);
        QCOMPARE(savedValues(url), QVariantMap({{"k", legal}}));
    }

    void savedBitratesGiveTheQualityIndexes()
    {
        KamProfileData record = recordOf(saveAs("Mine", {{"b", "2"}, {"ab", "99"}}));
        store().getPresetData(record, 2);
        QCOMPARE(record.values, QVariantMap({{"ab", "99"}, {"ab/", 3}, {"b", "2"}, {"b/", 1}}));
        QCOMPARE(record.videoItemData, "1|2|3");
        QCOMPARE(record.audioItemData, "4|5|6|99");
        QCOMPARE(record.extAu.extAuCounts(), 0);
    }

    void numbersAreReusedButRenamingChangesThem()
    {
        arrange("A - - C");
        writeFile(customUrl(2), "broken");
        restart();
        QCOMPARE(store().renameCustomProfile(customUrl(1), "C"), customUrl(3));
        QCOMPARE(loadedProfiles(), "3:C 4:C");
        QCOMPARE(KaProfileManager::getAvailableCustomProfileName(), customUrl(1));
        QCOMPARE(store().getCustomProfileUrl("C"), customUrl(4));
        QCOMPARE(store().templateUrl("3"), customUrl(3));
        QVERIFY(!store().isCustomProfileFileName("1"));
        QVERIFY(!store().isCustomProfileName("c"));
        QVERIFY(!store().isPresetProfile(customUrl(3)));
    }

    void missingFolderWithPlaceholdersInItsNameIsCreated()
    {
        KaEnvironment environment = KaEnvironment::current();
        environment.dataDir += "/%1%2/%3%4";
        environment.install();
        store().loadTemplates(m_folder->path());
        QCOMPARE(saveAs("Mine"), environment.dataDir + "/profiles_users/1.format.xml");
        QCOMPARE(loadedProfiles(), "1:Mine");
    }

    void profileIsForgottenOnlyWithItsFile()
    {
        arrange("Stuck Vanished");
        writeFile(customUrl(3), "not loaded");
        QVERIFY(QFile::remove(customUrl(2)));
        QVERIFY(store().deleteCustomProfile(customUrl(2)));
        QVERIFY(!store().deleteCustomProfile(customUrl(3)));

        const FileChangeGate gate([] { return false; });
        QVERIFY(!store().deleteCustomProfile(customUrl(1)));
        QCOMPARE(loadedProfiles(), "1:Stuck");
        QCOMPARE(filesOnDisk().size(), 2);
    }

    void unreadableSourceFailsEveryWriter()
    {
        arrange("Mine Old");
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
        writeFile(customUrl(3), OldProfile);
        const auto before = filesOnDisk();

        // Qt Test's own output may go to a file, so nothing is checked until the disk has room again.
        std::optional<FullDisk> fullDisk(std::in_place);
        const bool saved = store().saveCustomProfile(recordOf(customUrl(1)));
        const QString newUrls = saveAs("New") + saveAs("Old", {}, customUrl(2))
                                + store().renameCustomProfile(customUrl(1), "New") + takeOverName();
        store().convertOldCustomProfile(customUrl(3));
        fullDisk.reset();

        QVERIFY(!saved);
        QCOMPARE(newUrls, "");
        QCOMPARE(filesOnDisk(), before);
        QCOMPARE(loadedProfiles(), "1:Mine 2:Old");
    }

    void replacingIsAllOrNothing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("save as") << "Old X"
                                 << "1:Old 2:X";
        QTest::newRow("save as into a gap") << "- Old X"
                                            << "1:Old 3:X";
        QTest::newRow("rename") << "Mine Old X"
                                << "2:Old 3:X";
        QTest::newRow("rename into a gap") << "Mine - Old"
                                           << "2:Old";
        QTest::newRow("rename to an unused name") << "Mine"
                                                  << "2:Old";
    }

    void replacingIsAllOrNothing()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        for (int failingStep = 0;; ++failingStep) {
            arrange(before);
            const auto filesBefore = filesOnDisk();
            const QString loadedBefore = loadedProfiles();

            int step = 0;
            bool crashWouldLoseAProfile = false;
            std::optional<FileChangeGate> gate(std::in_place, [&] {
                const QByteArray disk = filesOnDisk().values().join();
                for (const QByteArray origin : {"Mine", "Old"})
                    crashWouldLoseAProfile |= before.contains(origin) && !disk.contains('"' + origin + '"');
                return step++ != failingStep;
            });
            const QString url = takeOverName();
            gate.reset();

            QVERIFY(!crashWouldLoseAProfile);
            if (step <= failingStep) {
                QVERIFY2(failingStep > 0, "No fault was provoked");
                QCOMPARE(savedValues(url), QVariantMap({{"origin", "Mine"}}));
                break;
            }
            QCOMPARE(url, "");
            QCOMPARE(filesOnDisk().keys(), filesBefore.keys());
            QCOMPARE(filesOnDisk(), filesBefore);
            QCOMPARE(loadedProfiles(), loadedBefore);
        }
        QCOMPARE(loadedProfiles(), after);
        restart();
        QCOMPARE(loadedProfiles(), after);
    }

    void replacingOneselfOrAVanishedFileLosesNothing()
    {
        arrange("Old");
        QVERIFY(QFile::remove(customUrl(1)));
        QCOMPARE(takeOverName(), customUrl(1));
        QCOMPARE(store().renameCustomProfile(customUrl(1), "Same", customUrl(1)), customUrl(2));
        restart();
        QCOMPARE(loadedProfiles(), "2:Same");
    }

    void oldProfileBecomesACopyOfItsBase()
    {
        writeFile(customUrl(1), OldProfile);
        store().loadCustomTemplates();

        const QByteArray content = readFile(customUrl(1));
        QVERIFY2(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- note -->\n<format"),
                 content);
        QVERIFY(content.contains("\n  <name>Мой</name>\n  <desc>Vidéo</desc>\n"));
        QVERIFY(!content.contains(m_folder->path().toUtf8()));
        QCOMPARE(loadedProfiles(), "1:Мой");
        QCOMPARE(store().templateCatalogNames(customUrl(1), 0), QStringList({"User Defined", "Tablets"}));
        QCOMPARE(savedValues(customUrl(1)),
                 QVariantMap({{"/acodec", "a.codec.xml"}, {"/vcodec", "A"}, {"b", "2"}}));
        QCOMPARE(store().templateDesc(m_folder->url("base.format.xml")), "Vidéo");
        QCOMPARE(store().templateName(m_folder->url("base.format.xml")), "Base");
    }

    void otherFilesAreLoadedUnconverted_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("children");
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
