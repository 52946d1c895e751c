/*
 * Checks how the store reads template files from a folder and answers questions about them. Tests
 * put small XML files into a TemplateFolder, whose contents the shared store() holds once the
 * object is built, and compare the answers with literal values or with outline(), a one-line text
 * form of an element. Language and filters live in the store and outlast a test, so init() resets
 * them. Filters have to be set before the folder is built, and a catalog must be cleared before it
 * shows later changes.
 */
#include "storefixture.h"

#include <kafc/kapref.h>
#include <support/samples.h>

using namespace TestSupport;

namespace {

// Two elements carry the id timedelay; a lookup by id must settle on the first, whose padded text
// has to come back as 3. In filters, the element named other is skipped, while the empty item
// still counts.
const QByteArray General = R"(<format>
    <catalog>
        <item name='Phones' icon='p.png' recommend='phone'>Phones<tagvalue lang='de'>Telefone</tagvalue></item>
        <item name='Both' recommend='phone'/>
    </catalog>
    <media_catalog><item name='both' recommend='missing'/></media_catalog>
    <simple><timedelay id='timedelay' dtype='list'> 3 </timedelay></simple>
    <later id='timedelay' dtype='int'/>
    <filters><item>*.srt</item><other/><item/></filters>
</format>)";

const QByteArray Phone = R"(<format unique_id='phone'>
    <name>Phone</name><full_name>Small &amp; light</full_name>
    <catalog><item>Phones</item><item>Both</item></catalog>
    <media_catalog><item>Video</item></media_catalog>
    <simple><video_quality visible='false'/></simple>
    <metadata><title/></metadata>
</format>)";

QStringList loadedFiles()
{
    QStringList names;
    for (const QString &url : store().templates().keys())
        names << QFileInfo(url).fileName();
    return names;
}

QStringList groupNames(const QList<_ProfileCatalogItem> &catalog)
{
    QStringList names;
    for (const _ProfileCatalogItem &item : catalog)
        names << item.name;
    return names;
}

} // namespace

class LoadingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before every test function and data row. Draining the log leaves later
    // comparisons with the current test's points alone.
    void init()
    {
        store().setLang("en");
        store().setProfileFilter({});
        store().setIngnoreProfileFilter({});
        store().setProfileGroupFilter({});
        takeLogPoints();
    }

    // The folder scan drops cut-off XML, an empty file, a foreign root element and notes.xml,
    // whose content would do but whose name lacks the ending. earlier.format.xml is gone too, so a
    // load replaces the previous set.
    void brokenFilesHideNoOthers()
    {
        const TemplateFolder earlier({{"earlier.format.xml", "<format/>"}});
        const TemplateFolder folder({{"a.format.xml", "<format><name>cut off"},
                                     {"b.format.xml", ""},
                                     {"c.format.xml", "<html/>"},
                                     {"d.format.xml", "<format/>"},
                                     {"e.codec.xml", "<preset/>"},
                                     {"notes.xml", "<format/>"}});
        QCOMPARE(loadedFiles(), QStringList({"d.format.xml", "e.codec.xml"}));

        // Files named explicitly need no special ending, so notes.xml loads now. Naming it twice
        // gives one entry, and a name without a file is passed over.
        store().loadTemplates(folder.path(), {"missing.format.xml", "notes.xml", "notes.xml"});
        QCOMPARE(loadedFiles(), QStringList("notes.xml"));
    }

    // Matching ignores case and uses the part before the first dot, so MP4 also admits
    // mp4.ati.format.xml. The ignore list wins for mkv, which both lists name. The codec file
    // stays although avi is not in the filter.
    void filtersPickProfilesByStem()
    {
        store().setProfileFilter({"MP4", "mkv"});
        store().setIngnoreProfileFilter({"MKV"});
        const TemplateFolder folder({{"avi.codec.xml", "<preset/>"},
                                     {"avi.format.xml", "<format/>"},
                                     {"mkv.format.xml", "<format/>"},
                                     {"mp4.ati.format.xml", "<format/>"},
                                     {"mp4.format.xml", "<format/>"}});
        QCOMPARE(loadedFiles(), QStringList({"avi.codec.xml", "mp4.ati.format.xml", "mp4.format.xml"}));
    }

    // Relative hrefs gain the folder at any depth, while absolute and empty ones stay as written.
    // A format that names no templates gets general.tmpl.xml. A list gets the folder once, in
    // front: x, y becomes DIR/x, y.
    void referencesAreResolvedAgainstTheFolder()
    {
        const TemplateFolder folder(
            {{"a.format.xml",
              "<format href='r'><v><p href='c.xml'/></v><p href='/abs'/><p href=''/></format>"},
             {"b.format.xml", "<format templates='x, y'/>"}});
        const auto loaded = [&](const QString &name) {
            return outline(store().templates().value(folder.url(name))->documentElement())
                .replace(folder.path(), "DIR");
        };
        QCOMPARE(
            loaded("a.format.xml"),
            "format[href=DIR/r templates=DIR/general.tmpl.xml](v(p[href=DIR/c.xml]) p[href=/abs] p[href=])");
        QCOMPARE(loaded("b.format.xml"), "format[templates=DIR/x, y]");
    }

    void untidyFolderPathStillFindsTheGeneralTemplate()
    {
        const TemplateFolder folder({{"general.tmpl.xml", General}});
        store().loadTemplates(QDir::current().relativeFilePath(folder.path()) + "/./");
        QCOMPARE(store().templateDir(), folder.path());
        QCOMPARE(store().timedelayDefaultValue(), "3");
    }

    // In a .tmpl.xml file the missing one of items and item_data is copied from the other: a gains
    // item_data=1, b gains items=2. The id c/ ends in a slash and gets no copy. The same XML stays
    // unchanged as a .format.xml.
    void onlySharedTemplatesGetTheMissingOptionList()
    {
        const QByteArray xml =
            "<format><g><a id='/a' items='1'/><b item_data='2'/><c id='c/' items='3'/></g></format>";
        const TemplateFolder folder({{"a.tmpl.xml", xml}, {"a.format.xml", xml}});
        QCOMPARE(outline(elementAt(*store().templates().value(folder.url("a.tmpl.xml")), "g")),
                 "g(a[id=/a item_data=1 items=1] b[item_data=2 items=2] c[id=c/ items=3])");
        QCOMPARE(outline(elementAt(*store().templates().value(folder.url("a.format.xml")), "g/a")),
                 "a[id=/a items=1]");
    }

    // The language is de in these rows. An exact match beats English, but DE is no match because
    // case counts, so the last English text, E, is used. An empty translation leads to the
    // element's own text instead of English, and of that only the first text node is taken.
    void textFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("text");
        QTest::newRow("exact after English") << "<t lang='en'>E</t><t lang='de'> D </t>"
                                             << "D";
        QTest::newRow("last English") << "<t lang='en_US'>U</t><t lang='en'>E</t><t lang='DE'>D</t>"
                                      << "E";
        QTest::newRow("empty translation") << "<t lang='en'>E</t><t lang='de'/>own"
                                           << "own";
        QTest::newRow("first text only") << "<![CDATA[<own>]]><t lang='fr'>F</t>more"
                                         << "<own>";
    }

    void textFollowsTheLanguage()
    {
        QFETCH(QString, children);
        store().setLang("de");
        QTEST(store().tagValue(parsed("<name>" + children.toUtf8() + "</name>").documentElement(), "t"),
              "text");
    }

    // The first call swaps the texts a and b for one text behind the kept child; the Ex variant
    // then removes the child.
    void textIsReplacedWithOrWithoutTheChildren()
    {
        const QDomDocument doc = parsed("<name>a<tagvalue/>b</name>");
        QDomElement name = doc.documentElement();
        store().setTextValue(name, "new");
        QCOMPARE(outline(name), "name(tagvalue new)");
        store().setTextValueEx(name, "");
        QCOMPARE(outline(name), "name(new)");
    }

    void profileQueries()
    {
        const TemplateFolder folder({{"general.tmpl.xml", General}, {"phone.format.xml", Phone}});
        const QString url = folder.url("phone.format.xml");
        QCOMPARE(store().templateUrl("phone"), url);
        QCOMPARE(store().templateUrl({}), url);
        QCOMPARE(store().templateUrl("Phone"), "");
        QCOMPARE(store().templateUniqueID(url), "phone");
        QCOMPARE(store().templateFileName("/a.b/x.cuda.format.xml"), "x.cuda");
        QVERIFY(store().isPresetProfileName("Phone - Small & light"));
        QVERIFY(!store().isPresetProfileName("Phone"));
        QVERIFY(store().isPresetProfileFileName("phone"));
        QVERIFY(!store().isBitCalcVisible(url));
        QVERIFY(store().isBitCalcVisible("not loaded"));
        QVERIFY(store().canWriteMetadata(url));
        QVERIFY(store().isHaveMetadata(url, "title"));
        QVERIFY(!store().isHaveMetadata(url, "cover"));
        QCOMPARE(store().profileItemType("timedelay"), "list");
        QCOMPARE(store().getFilters("filters", folder.path()), QStringList({"*.srt", ""}));
        QCOMPARE(takeLogPoints(), "");
    }

    void missingTemplatesAreLogged()
    {
        const TemplateFolder folder({{"phone.format.xml", Phone}});
        store().setLang("de");
        QCOMPARE(store().profileItemType("timedelay"), "");
        QVERIFY(!store().isHaveMetadata("not loaded", "title"));
        QCOMPARE(takeLogPoints(), "kaprofilemanager(488) kaprofilemanager(2823) kaprofilemanager(2855)");
    }

    // The kind needs a codec inside its stream, while the type needs just the stream element. A
    // videostream without vcodec beside a complete audiostream is therefore of kind audio but of
    // type video. Video outranks audio in either order.
    void profileKind_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<KAM_PROFILE_TYPE>("kind");
        QTest::addColumn<QString>("type");
        QTest::newRow("video first")
            << "<scodec/><audiostream><acodec/></audiostream><videostream><vcodec/></videostream>"
            << KAM_PROFILE_VIDEO << "video";
        QTest::newRow("video without codec")
            << "<videostream/><audiostream><acodec/></audiostream>" << KAM_PROFILE_AUDIO << "video";
        QTest::newRow("picture") << "<picturestream><pcodec/></picturestream>" << KAM_PROFILE_PICTURE
                                 << "picture";
        QTest::newRow("stray codec") << "<vcodec/>" << KAM_PROFILE_NONE << "";
    }

    void profileKind()
    {
        QFETCH(QString, children);
        const TemplateFolder folder({{"a.format.xml", "<format>" + children.toUtf8() + "</format>"}});
        QTEST(store().profileType(folder.url("a.format.xml")), "kind");
        QTEST(store().getProfileType(folder.url("a.format.xml")), "type");
    }

    // The last suffix decides, whatever its case, and a bare word such as jpeg counts as a suffix.
    // A name ending in a dot falls back to video. Multi-audio support depends on the file name, so
    // a directory called mkv has no effect.
    void fileNamesTellTheirType()
    {
        QCOMPARE(store().getFileTypeByExt("a.tar.FLAC"), "audio");
        QCOMPARE(store().getFileTypeByExt("jpeg"), "picture");
        QCOMPARE(store().getFileTypeByExt("a.mp3."), "video");
        QCOMPARE(store().getExtsByFileType("video").size(), 31);
        QVERIFY(store().getExtsByFileType("pictures").isEmpty());
        QVERIFY(store().bSupportMultiAudio("/p/mkv_hd.format.xml"));
        QVERIFY(!store().bSupportMultiAudio("/mkv/mp4.format.xml"));
    }

    // By default commas and semicolons both separate, and spaces beside them vanish while those at
    // the outer ends stay. With list_sep '|' the comma is ordinary text and spaces are kept. An
    // element without a list yields one empty entry, a missing element none.
    void listRule_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("default separators")
            << "<q list_sep='' item_data=' a , b;;c '/>" << QStringList{" a", "b", "", "c "};
        QTest::newRow("own separator")
            << "<q list_sep='|' item_data='a,b | c'/>" << QStringList{"a,b ", " c"};
        QTest::newRow("no list") << "<q/>" << QStringList{""};
        QTest::newRow("no item") << "" << QStringList();
    }

    void listRule()
    {
        QFETCH(QString, item);
        QTEST(store().getSimpleDefaultDatas("q", parsed("<f><simple>" + item.toUtf8() + "</simple></f>")),
              "entries");
    }

    // For templateCatalog(), 2 lists media groups before device groups, and -1 defers to the
    // last_profile_tab setting. init() does not reset that setting, so the first -1 call has to
    // come before setValue().
    void catalogKindFallsBackOnTheSetting()
    {
        const TemplateFolder folder({{"general.tmpl.xml", General}, {"phone.format.xml", Phone}});
        const QString url = folder.url("phone.format.xml");
        QCOMPARE(groupNames(store().templateCatalog(2)), QStringList({"both", "Phones", "Both"}));
        QCOMPARE(groupNames(store().templateCatalog(-1)), QStringList({"Phones", "Both"}));
        QCOMPARE(store().templateCatalogName(url), "Phones");

        KaPref::setValue("last_profile_tab", "1", false);
        QCOMPARE(groupNames(store().templateCatalog(-1)), QStringList("both"));
        QCOMPARE(store().templateCatalogNames(url, 2), QStringList("Video"));
        QCOMPARE(store().templateCatalogNames(url, 0), QStringList({"Phones", "Both"}));

        // Group names are compared without case. The device group recommends phone, which is
        // loaded; the media group recommends missing, an id no profile here has, so kind 2 gives
        // nothing.
        QCOMPARE(store().recommendProfileUrl("BOTH", 0), url);
        QCOMPARE(store().recommendProfileUrl("BOTH", 2), "");
    }

    // The first call builds the list with the English label, and later calls reuse it, so the new
    // language and group filter have no effect until templateCatalogClear() forces a rebuild.
    void catalogsKeepLanguageAndFilterUntilCleared()
    {
        const TemplateFolder folder({{"general.tmpl.xml", General}});
        QCOMPARE(store().templateDeviceCatalog().first().icon, "p.png");
        store().setLang("de");
        store().setProfileGroupFilter({"Both", "phones"});
        QCOMPARE(store().templateDeviceCatalog().first().label, "Phones");

        store().templateCatalogClear();
        QCOMPARE(groupNames(store().templateDeviceCatalog()), QStringList("Phones"));
        QCOMPARE(store().templateDeviceCatalog().first().label, "Telefone");
    }
};

KAM_TEST_MAIN(LoadingTest)
#include "loadingtest.moc"
