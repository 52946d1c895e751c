/*
 * Asks the store for answers before anything is loaded, then checks what a loaded folder leaves
 * behind: the kinds noted, the group tags with their labels, the chosen acceleration and the
 * available hardware. A TemplateFolder loads its files when it is constructed, so each test builds
 * one and then queries the store. The store is a single object for the whole program, and Qt Test
 * runs the slots in the order of declaration. A function that is moved, or run by itself, can
 * therefore meet another state than it expects.
 */
#include "storefixture.h"

#include <support/samples.h>

using namespace TestSupport;

/// Covers what the store never forgets, so the functions build on each other in the order written.
class FreshStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A QObject deletes its children when it is destroyed. Had the instance accepted this
        // local object as its parent, it would be gone when the function returns, and the later
        // tests would use a dead object.
        QObject parent;
        QVERIFY(!KaProfileManager::instance(&parent, true)->parent());
    }

    void emptyStoreAnswersQuietlyAndWritesNothing()
    {
        store().setLang("en");
        QVERIFY(store().templateCatalog(2).isEmpty());
        QCOMPARE(store().templateUrl({}), "");
        QCOMPARE(takeLogPoints(), "");

        // The file exists and is well-formed, but was never loaded. The writers must refuse it for
        // that reason and leave its bytes alone.
        const QString url = QDir::temp().filePath("base.format.xml");
        writeFile(url, "<format/>");
        QVERIFY(!store().saveCustomProfile(recordOf(url)));
        QCOMPARE(store().saveasCustomProfile("Mine", recordOf(url)), "");
        QCOMPARE(store().renameCustomProfile(url, "Mine"), "");
        QCOMPARE(readFile(url), "<format/>");
    }

    void loadingNotesTheFirstTwoKinds()
    {
        const TemplateFolder folder(
            {{"a.format.xml", "<format><scodec/></format>"},
             {"b.format.xml", "<format><scodec/></format>"},
             {"c.codec.xml", "<preset/>"},
             {"D.format.xml", "<format><audiostream><acodec/></audiostream></format>"},
             {"e.format.xml", "<format/>"}});
        // The second subtitle profile adds no second entry, and the codec file adds none at all.
        // By the time of e.format.xml two kinds are noted, and it changes nothing.
        QCOMPARE(store().profileKinds(), QList({KAM_PROFILE_SCODEC, KAM_PROFILE_AUDIO}));
    }

    void groupLabelsStayPairedWithTheirTags()
    {
        // The filter is given as "Early" and still matches the tag "early". The group "filtered"
        // is not listed and must not turn up in the results.
        store().setPropertyGroupFilter({"Early", "outer", "inner", "video"});
        const TemplateFolder folder(
            {{"a.tmpl.xml", "<format><early dtype='group'>Own<label lang='de'>Früh</label></early></format>"},
             {"general.tmpl.xml", R"(<format>
            <early dtype='group'><label lang='de'>Spät</label></early>
            <filtered dtype='group'/>
            <outer dtype='group'>
                <label lang='en'>Outer</label>
                <inner dtype='group_list'><label lang='en'>Inner</label><label lang='de'>Innen</label></inner>
            </outer>
            <video dtype='group_node'><label lang='de'>Bild</label></video>
        </format>)"}});
        QCOMPARE(store().groupTags(), QStringList({"early", "outer"}));
        QCOMPARE(store().groupListTags(), QStringList({"inner", "video"}));
        // English was set by an earlier test. The group "early" has no English label, so its own
        // text "Own" is used.
        QCOMPARE(store().groupLabels(), QStringList({"Own", "Outer"}));

        // The new folder defines no groups, so all that follows comes from what was kept. The
        // German label of "early" is the one from the first file, "Früh" and not "Spät". "Outer"
        // has no German label and keeps its text.
        const TemplateFolder reloaded({{"general.tmpl.xml", "<format/>"}});
        store().setLang("de");
        QCOMPARE(store().groupLabels(), QStringList({"Früh", "Outer"}));
        QCOMPARE(store().groupListLabels(), QStringList({"Innen", "Bild"}));
    }

    void firstCallDecidesOnReducedDocuments()
    {
        const TemplateFolder folder({{"a.format.xml", "<format><simple><split/><size/><filename/></"
                                                      "simple><start_time/><split/><duration/></format>"}});
        // The same tag is treated differently by place: "split" stays under the root but is
        // dropped inside "simple". The start time, the duration and the file name go, and "size"
        // stays.
        const QDomDocument doc = store().genDocumentTemplate(folder.url("a.format.xml"), {}, "video");
        QCOMPARE(childList(doc.documentElement()), "simple split");
        QCOMPARE(childList(elementAt(doc, "simple")), "size");
    }

    void variantsFollowTheChosenAcceleration()
    {
        const TemplateFolder folder({{"hd.cuda.format.xml", "broken, yet counted"}});
        // The ATI name is listed although no such file exists. One variant on the disk is enough
        // for the whole family of names to be hidden while no acceleration is chosen.
        QCOMPARE(store().hidenH264ProfileFilter({}),
                 QStringList({"hd.cuda.format.xml", "hd.ati.format.xml"}));
        QCOMPARE(store().replaceProfileUrl("/p/hd.ati.format.xml"), "/p/hd.format.xml");

        QCOMPARE(store().hidenH264ProfileFilter("ati"), QStringList({"hd.format.xml", "hd.cuda.format.xml"}));
        store().hidenH264ProfileFilter("cuda");
        // An empty argument keeps the last choice. CUDA was chosen just before, so now the plain
        // and the ATI names are the hidden ones.
        QCOMPARE(store().hidenH264ProfileFilter({}), QStringList({"hd.format.xml", "hd.ati.format.xml"}));
        QCOMPARE(store().replaceProfileUrl("/p/hd.ati.format.xml"), "/p/hd.cuda.format.xml");
        // No variant of "sd" was loaded, so even with CUDA chosen the address falls back to the
        // plain name.
        QCOMPARE(store().replaceProfileUrl("/p/sd.cuda.format.xml"), "/p/sd.format.xml");
    }

    void gpuSupportNeedsTheMachineTheCodecAndTheDevice()
    {
        // The H.264 preset comes second, so a check of the first preset alone would fail. The text
        // also closes the format element that each profile opens.
        const QByteArray h264 =
            "<videostream><preset name='x'/><preset name='h.264/mpeg-4 avc'/></videostream></format>";
        const TemplateFolder folder(
            {{"go.format.xml", "<format><device><item>PSP Go</item></device>" + h264},
             {"console.format.xml", "<format><device><item>ps3</item></device>" + h264},
             {"other.format.xml", "<format><videostream><preset name='x'/></videostream></format>"}});
        QVERIFY(!store().templateCUBASupport(folder.url("go.format.xml")));

        store().setCudaAvailable(true);
        QVERIFY(store().templateCUBASupport(folder.url("go.format.xml")));
        // The two refused profiles each lack one condition: the first has the codec but a device
        // that is not accepted, the second has no H.264 preset. The ATI answer depends on a flag
        // of its own, which is still unset here.
        QVERIFY(!store().templateCUBASupport(folder.url("console.format.xml")));
        QVERIFY(!store().templateCUBASupport(folder.url("other.format.xml")));
        QVERIFY(!store().templateATISupport(folder.url("go.format.xml")));
        store().setAtiAvailable(true);
        QVERIFY(store().templateATISupport(folder.url("go.format.xml")));
    }

    void sameTemplates_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("both null") << ""
                                   << "" << true;
        QTest::newRow("one null") << ""
                                  << "<f/>" << false;
        QTest::newRow("other id") << "<f unique_id='a'/>"
                                  << "<f/>" << false;
        QTest::newRow("other plain item") << "<f><a/><simple/></f>"
                                          << "<f><simple/></f>" << true;
        QTest::newRow("section in one") << "<f><video/></f>"
                                        << "<f/>" << false;
        QTest::newRow("same text") << "<f><video>x<a/></video></f>"
                                   << "<f><video>x</video></f>" << true;
        // These two documents are identical and still count as different, because their common
        // section has no text to compare. Children inside a section do not matter, as the row
        // before shows.
        QTest::newRow("no text") << "<f><simple><a/></simple></f>"
                                 << "<f><simple><a/></simple></f>" << false;
    }

    void sameTemplates()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto doc = [](const QString &xml) {
            // An empty string gives a null document, which differs from a parsed document without
            // content.
            return xml.isEmpty() ? QDomDocument() : parsed(xml.toUtf8());
        };
        QTEST(store().sameTemplates(doc(first), doc(second)), "same");
    }
};

KAM_TEST_MAIN(FreshStoreTest)
#include "freshstoretest.moc"
