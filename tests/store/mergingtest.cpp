/*
 * Checks how the store reduces several profiles to one document holding what they have in common.
 * The first tests call the merging steps directly on parsed XML: whole sections, one element's
 * lists, and running lists. The later ones load Files into a folder and merge complete profiles
 * with mergeTemplates(), or a single group for a chosen preset with mergeGroupList(). In both
 * cases preset files supply the codec and size values that are then intersected.
 */
#include "storefixture.h"

#include <support/samples.h>

using namespace TestSupport;

namespace {

// The sizes are chosen so that results reveal which preset was used: A offers 1,2 and B offers
// 2,3, while profile two overrides B with 3,4. Only B is known to both profiles.
const QMap<QString, QByteArray> Files = {
    {"general.tmpl.xml", R"(<format>
        <simple dtype='group'/>
        <videostream dtype='group_node'><vcodec id='/vcodec'/><size id='s'/></videostream>
    </format>)"},
    {"one.format.xml", R"(<format unique_id='one' templates='general.tmpl.xml,more'>
        <twice/><twice/><rate items='1,2'>1</rate>
        <simple><volume/><video_quality item_data='1,2,3'>2</video_quality></simple>
        <videostream>
            <vcodec default='A'/><preset name='A' href='a.codec.xml'/><preset name='B' href='b.codec.xml'/>
        </videostream>
    </format>)"},
    {"two.format.xml", R"(<format unique_id='two'>
        <rate items='2,3'/>
        <simple><video_quality item_data='7,8,9'>8</video_quality></simple>
        <videostream>
            <vcodec default='B'/><preset name='B' href='b.codec.xml'><size items='3,4'>4</size></preset>
        </videostream>
    </format>)"},
    {"foreign.format.xml", "<format templates='other.tmpl.xml'/>"},
    {"a.codec.xml", "<preset><v><codec>ca</codec><size items='1,2'>1</size><only_a/></v></preset>"},
    {"b.codec.xml", "<preset><v><codec>cb</codec><size items='2,3'>3</size></v></preset>"},
};

// Merging splits and joins the list of templates, which must survive such a name.
const QString FolderName = "a,b";

// The records are taken by value because mergeTemplates() wants mutable pointers. The loop must
// use references: pointers to loop copies would dangle before the call.
QDomDocument merged(QList<KamProfileData> records)
{
    QList<KamProfileData *> pointers;
    for (KamProfileData &record : records)
        pointers << &record;
    return store().mergeTemplates(pointers);
}

} // namespace

class MergingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commonOptions_data()
    {
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first fixes order and case")
            << QStringList{"<e items='c;b;a'/>", "<e item_data='B , C'/>"} << "g(e[item_data=c,b items=c,b])";
        // Labels and values are compared as pairs. y stands for 2 in one list and for 1 in the
        // other, so it is dropped; z means 3 in both.
        QTest::newRow("labels keep their values")
            << QStringList{"<e items='x,y,z' item_data='1,2,3'/>", "<e items='y,z' item_data='1,3'/>"}
            << "g(e[item_data=3 items=z])";
        // Two labels against three values cannot be paired, so here the two lists are intersected
        // independently.
        QTest::newRow("unpaired lists")
            << QStringList{"<e items='x,y' item_data='1,2,3'/>", "<e items='y' item_data='1,3'/>"}
            << "g(e[item_data=1,3 items=y])";
        // An intersection that has become empty must not be mistaken for one not yet started, or
        // the third section would bring c back.
        QTest::newRow("nothing common stays so")
            << QStringList{"<e items='a'/>", "<e items='c'/>", "<e items='c'/>"} << "g(e[item_data= items=])";
        QTest::newRow("no options restrict nothing")
            << QStringList{"<e id='e'>text</e>", "<e items='a'/>"} << "g(e[item_data=a items=a])";
        // Each list is split with its own separator, so the comma in a,1 is data. The result is
        // joined with the second one's '|'.
        QTest::newRow("separator is carried")
            << QStringList{"<e list_sep='/' items='a,1/b/c'/>", "<e list_sep='|' items='a,1|b'/>"}
            << "g(e[item_data=a,1|b items=a,1|b list_sep=|])";
        // c occurs twice in the first section and not in the second. Counting occurrences instead
        // of sections would wrongly keep it.
        QTest::newRow("a tag counts once") << QStringList{"<b/><b/><a/><c/><c/>", "<a/><b/>"} << "g(a b)";
        QTest::newRow("no common child") << QStringList{"<a/>", "<b/>"} << "";
        QTest::newRow("no document") << QStringList() << "";
    }

    void commonOptions()
    {
        QFETCH(QStringList, sections);
        QList<QDomDocument> docs;
        for (const QString &section : sections)
            docs << parsed("<f><g>" + section.toUtf8() + "</g></f>");
        // Addresses are taken once docs is complete, since appending to a QList can move its
        // elements.
        QList<QDomDocument *> pointers;
        for (QDomDocument &doc : docs)
            pointers << &doc;

        QDomDocument target("template");
        QTEST(outline(store().mergeElements(pointers, target, "g")), "expected");
    }

    void itemDataIsAlsoGivenAsText()
    {
        QDomDocument first = parsed("<f><e items='x,y' item_data='1,2'/><bare/></f>");
        QDomDocument second = parsed("<f><e list_sep='|' items='y|x' item_data='2|1'/></f>");
        QString items;
        QString values;
        QVERIFY(store().mergeItemData({&first, &second}, {}, "e", items, values));
        QCOMPARE(items + ' ' + values, "x|y 1|2");
        QVERIFY(!store().mergeItemData({&first, &second}, {}, "bare", items, values));
        QCOMPARE(items + values, "");
    }

    // Empty running lists take over the first input whole. Then Y matches y without regard to
    // case, but 1 differs from 2, so just z with 3 survives, in its first spelling.
    void runningListsStartWholeAndStayPaired()
    {
        QStringList items;
        QStringList values;
        store().mergeItemItemData(items, values, {"x", "y", "z"}, {"1", "2", "3"});
        store().mergeItemItemData(items, values, {"Y", "Z"}, {"1", "3"});
        QCOMPARE(items + values, QStringList({"z", "3"}));
    }

    // Profile one defaults to preset A and two to B, so sizes 1,2 and 3,4 share nothing and the
    // codec texts ca and cb cancel out. rate keeps 2. video_quality is the exception: it keeps the
    // first profile's list and value although the second has 7,8,9.
    void severalProfilesKeepWhatTheyShare()
    {
        const TemplateFolder folder(Files, FolderName);
        const QDomDocument doc =
            merged({recordOf(folder.url("one.format.xml")), recordOf(folder.url("two.format.xml"))});
        QCOMPARE(outline(doc.documentElement()).replace(folder.path(), "DIR"),
                 "format[templates=DIR/general.tmpl.xml version=1.0](rate[item_data=2 items=2] "
                 "videostream(codec size[item_data= items=] vcodec[item_data=cb items=B]) "
                 "simple(video_quality[item_data=1,2,3](2)))");
    }

    void recordsOfOneProfileMergeOnlyIfTheirPresetsDiffer()
    {
        const TemplateFolder folder(Files, FolderName);
        const KamProfileData plain = recordOf(folder.url("one.format.xml"));
        QCOMPARE(outline(merged({plain, plain}).documentElement()),
                 outline(store().genDocumentTemplate(plain.url, {}, {}).documentElement()));

        // Choosing B overrides the default A, so the same profile now merges 1,2 with 2,3 and
        // leaves 2.
        KamProfileData withB = plain;
        withB.groupValues["videostream"]["value"] = "B";
        QCOMPARE(outline(elementAt(merged({plain, withB}), "videostream/size")), "size[item_data=2 items=2]");
    }

    void nothingToMergeGivesANullDocument()
    {
        const TemplateFolder folder(Files, FolderName);
        const KamProfileData one = recordOf(folder.url("one.format.xml"));
        QVERIFY(merged({}).isNull());
        QVERIFY(merged({recordOf({}), one}).isNull());
        QVERIFY(merged({one, recordOf(folder.url("foreign.format.xml"))}).isNull());
        QVERIFY(merged({one, recordOf("not loaded")}).isNull());
        QVERIFY(store().mergeGroupList({"not loaded"}, "videostream", "B").documentElement().isNull());
    }

    // The unknown url is skipped, and the profile left over keeps its unique_id and full templates
    // list. Both presets stay on offer; B becomes the value while the default attribute still says
    // A.
    void groupListOfOneProfileIsItsOwn()
    {
        const TemplateFolder folder(Files, FolderName);
        const QDomDocument doc =
            store().mergeGroupList({"not loaded", folder.url("one.format.xml")}, "videostream", "B");
        QCOMPARE(outline(doc.documentElement()).replace(folder.path(), "DIR"),
                 "format[templates=DIR/general.tmpl.xml,more unique_id=one](videostream("
                 "vcodec[default=A item_data=ca,cb items=A,B](B) codec(cb) size[items=2,3](3)))");
    }

    void groupListOfSeveralProfilesKeepsTheChoice()
    {
        const TemplateFolder folder(Files, FolderName);
        QDomDocument doc = store().mergeGroupList(
            {folder.url("one.format.xml"), "not loaded", folder.url("two.format.xml")}, "videostream", "B");
        QCOMPARE(outline(doc.documentElement()).replace(folder.path(), "DIR"),
                 "format[templates=DIR/general.tmpl.xml unique_id=one](videostream("
                 "codec(cb) size[item_data=3 items=3](3) vcodec[item_data=cb items=B](B)))");

        // The merged vcodec has no id. Applying the general template supplies /vcodec, the key
        // under which getPresetData() stores the value, so this has to come first.
        store().applyTemplates(doc);
        KamProfileData record;
        store().getPresetData(record, doc);
        QCOMPARE(record.values.value("/vcodec"), "B");
    }
};

KAM_TEST_MAIN(MergingTest)
#include "mergingtest.moc"
