/*
 * Checks how the template store completes a format file and reads a profile's values from the
 * result. The chosen codec preset is first merged into its stream section; the general templates
 * then order the sections and fill in attributes, labels and option lists in the current language.
 * Many tests write the small files below into a TemplateFolder and query the one shared store(),
 * so the language is set back before each test. Results are mostly compared as an outline, with
 * attributes in square brackets and text and children in round ones.
 */
#include "storefixture.h"

#include <kamprofile/kamprofileutils.h>
#include <support/samples.h>

using namespace TestSupport;

namespace {

// The film lists its sections in another order than the general template, which shows who decides
// it. Its codec files differ on purpose: one has attributes and a size, one has just a codec, and
// one has no body.
const QMap<QString, QByteArray> Files = {
    {"general.tmpl.xml", R"(<format>
        <simple id='/simple' dtype='group'>
            <size id='s'/>
            <video_quality id='b/'/>
            <audio_quality id='ab/' items='Low,High'>
                <label lang='en'>Quality</label><label lang='de'>Qualität</label>
                <label_items lang='de'>Niedrig,Hoch</label_items>
            </audio_quality>
            <timedelay id='timedelay' visible='false'>3</timedelay>
        </simple>
        <start_time id='ss'/>
        <videostream id='/videostream' dtype='group_node'><vcodec id='/vcodec'/><size id='s'/></videostream>
        <audiostream id='/audiostream' dtype='group_node'>
            <label lang='en'>Audio</label><label lang='de'>Ton</label>
            <channels id='ac' item_data='1,2'>2<label_items lang='de'>Einkanal,Zweikanal</label_items></channels>
        </audiostream>
    </format>)"},
    {"film.format.xml", R"(<format>
        <audiostream><channels/></audiostream>
        <videostream>
            <vcodec default='A'/><preset name='A' href='a.codec.xml'/><preset name='B' href='b.codec.xml'/>
        </videostream>
        <start_time/>
        <simple>
            <size/>
            <video_quality item_data='1,2'>5</video_quality>
            <audio_quality item_data='96, 128'>128</audio_quality>
        </simple>
    </format>)"},
    {"a.codec.xml", "<preset><body x='body' y='body'><codec>ca</codec><size items='5' "
                    "item_data='50'>50</size></body></preset>"},
    {"b.codec.xml", "<preset><body><codec>cb</codec></body></preset>"},
    {"empty.codec.xml", "<preset/>"},
};

QDomDocument completed(const QString &url, const QStringList &presets = {}, const QString &fileType = "video")
{
    // Presets have to be merged first, so that the templates also reach the elements that come
    // from the codec files.
    QDomDocument doc = store().genDocumentTemplate(url, presets, fileType);
    store().applyTemplates(doc);
    return doc;
}

/// Adds the copies with which the editor shows an extra audio stream.
void addExtraStream(const QDomDocument &doc, const QString &suffix)
{
    for (const char *path : {"audiostream", "simple/audio_quality"}) {
        // A deep copy of the first match, which remains the original: a second call yields
        // "/audiostream_0", not a copy of the copy.
        QDomElement copy = elementAt(doc, path).cloneNode().toElement();
        KamProfileUtils::addSuffixDomElementTagName(copy, suffix);
        elementAt(doc, path).parentNode().appendChild(copy);
    }
}

} // namespace

class CompositionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Some tests switch to German, and the store outlives them.
    void init() { store().setLang("en"); }

    void replacePreset_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // %1 takes the presets. The attribute x and the element "old" show what a merge keeps and
        // what it replaces.
        const QString video = "<videostream x='own'><old/><vcodec default='B'/>%1</videostream>";
        const QString a = "<preset name='A' href='DIR/a.codec.xml'>%1</preset>";
        const QString b = "<preset name='B' href='DIR/b.codec.xml'/>";
        // M points to a file that is not there, E to one without a body.
        const QString gaps =
            "<preset name='M' href='DIR/missing'/><preset name='E' href='DIR/empty.codec.xml'/>";

        // The default attribute selects B. Its body takes the place of "old", while item_data
        // lists the codecs of both presets, in the order of items.
        QTest::newRow("default")
            << video.arg(a.arg("") + b) << ""
            << "videostream[x=own](vcodec[default=B item_data=ca,cb items=A,B](B) codec(cb))";
        // Children of the preset win over the codec file: "mine" replaces ca, and the size gets
        // the options 1,2 but keeps the file's value 50. The section's own x stays, and y comes
        // from the body.
        QTest::newRow("overrides") << video.arg(a.arg("<size items='1,2'/><codec>mine</codec><new/>")) << "A"
                                   << "videostream[x=own y=body](vcodec[default=B item_data=ca items=A](A) "
                                      "codec(mine) size[item_data=1,2 items=1,2](50) new)";
        // Names are case-sensitive. "b" is still written as the value, but without a matching
        // preset the old content stays.
        QTest::newRow("unknown name") << video.arg(b) << "b"
                                      << "videostream[x=own](vcodec[default=B item_data=cb items=B](b) old)";
        // Codecs that cannot be read leave empty entries, so that cb remains third, in line with
        // B.
        QTest::newRow("missing codecs keep their places")
            << video.arg(gaps + b) << "E"
            << "videostream[x=own](vcodec[default=B item_data=,,cb items=M,E,B](E) old)";
        // A preset with a tv_system is shown by its codec instead of its name, and A, which has
        // none, drops out of both lists.
        QTest::newRow("TV system") << video.arg(
            a.arg("") + "<preset name='PAL' href='DIR/b.codec.xml'><tv_system/></preset>")
                                   << "PAL"
                                   << "videostream[dv_codec=cb x=own](vcodec[default=cb item_data=cb "
                                      "items=cb](cb) codec(cb) tv_system)";
        QTest::newRow("picture stream") << "<picturestream default='B'>" + b + "</picturestream>"
                                        << ""
                                        << "picturestream[default=B](codec(cb))";
        QTest::newRow("other list") << "<list default='B'>" + b + "</list>"
                                    << ""
                                    << "list[default=B](codec(cb) DIR/b.codec.xml)";
    }

    void replacePreset()
    {
        QFETCH(QString, section);
        QFETCH(QString, name);
        const TemplateFolder folder(Files);
        // The neighbours a and z show afterwards whether the section has kept its place.
        const QDomDocument doc =
            parsed("<format><a/>" + section.replace("DIR", folder.path()).toUtf8() + "<z/></format>");
        QDomElement element = elementAt(doc, "a").nextSiblingElement();

        store().replacePreset(element, name);
        QTEST(outline(element).replace(folder.path(), "DIR"), "expected");
        // Compares the node itself, not its content: the caller's handle must still refer to the
        // element in the document.
        QVERIFY(elementAt(doc, "a").nextSibling() == element);
        QCOMPARE(element.nextSibling().nodeName(), "z");
        // The codec list must not bring along a link into the section that it came from.
        QVERIFY(element.firstChild().previousSibling().isNull());
    }

    void translateElement_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("expected");
        const QString options = "<e item_data='1,2,3'><label_items lang='en'>%1</label_items></e>";

        // An attribute that is already there stays as it is; b and the text are missing and are
        // filled in.
        QTest::newRow("fills the gaps") << "<e a=''/>"
                                        << "<e a='1' b='2'>text</e>"
                                        << "e[a= b=2](text)";
        QTest::newRow("keeps its text") << "<e label='own'>own</e>"
                                        << "<e>text<label lang='fr'>F</label></e>"
                                        << "e[label=own](own)";
        // A label for en_US serves the language en and replaces the element's own. In the row
        // above the label is French, so the own one stays.
        QTest::newRow("texts") << "<e label='own'/>"
                               << "<e><label lang='en_US'>L</label><desc lang='en'/></e>"
                               << "e[desc= label=L]";
        // Without a definition the original items move to item_data, and the shown list is split
        // and trimmed.
        QTest::newRow("no definition") << "<e items='a ; b'/>"
                                       << ""
                                       << "e[item_data=a ; b items=a,b]";
        QTest::newRow("derived item") << "<e item_data='1'/>"
                                      << "<e id='b/'/>"
                                      << "e[id=b/ item_data=1]";
        // Three labels for three entries are paired by position, although the values 7, 8 and 9
        // are not in the definition.
        QTest::newRow("labels by position")
            << "<e items='7,8,9'/>" << options.arg("a,b,c") << "e[item_data=7,8,9 items=a,b,c]";
        // With differing counts the value decides: 3 is the third value of the definition and gets
        // c, while 9 is unknown and stays 9.
        QTest::newRow("labels by value")
            << "<e items='3,9'/>" << options.arg("a,b,c") << "e[item_data=3,9 items=c,9]";
        // The 3 has a place in the definition but no label there, so it is shown as itself.
        QTest::newRow("too few labels")
            << "<e items='1,3'/>" << options.arg("a") << "e[item_data=1,3 items=a,3]";
        // The shown list keeps its one entry, labelled through the first value: 2 stands for b.
        QTest::newRow("too few entries")
            << "<e items='x' item_data='2,3'/>" << options.arg("a,b,c") << "e[item_data=2,3 items=b]";
        // The element's separator splits its own list and joins the result; the definition is
        // still split at commas and semicolons.
        QTest::newRow("own separator") << "<e list_sep='|' items='1|3'/>" << options.arg("a;b;c")
                                       << "e[item_data=1|3 items=a|c list_sep=|]";
    }

    void translateElement()
    {
        QFETCH(QString, element);
        QFETCH(QString, definition);
        const QDomDocument doc = parsed("<f>" + element.toUtf8() + "</f>");
        QDomDocument shared = parsed("<f>" + definition.toUtf8() + "</f>");
        QDomElement target = elementAt(doc, "e");
        store().translateElement(target, {&shared});
        QTEST(outline(target), "expected");
    }

    void tagPathNeedsTheSameRootAndAnAttachedElement()
    {
        QDomDocument doc = parsed("<f><a><b/></a></f>");
        QCOMPARE(store().findElementByTagPath(elementAt(doc, "a/b"), doc), elementAt(doc, "a/b"));
        QVERIFY(store().findElementByTagPath(elementAt(doc, "a/b"), parsed("<g><a><b/></a></g>")).isNull());
        // The path is followed through the first "a", which has no "b"; the second one is not
        // tried.
        QVERIFY(
            store().findElementByTagPath(elementAt(doc, "a/b"), parsed("<f><a/><a><b/></a></f>")).isNull());
        // An element that is not attached to the document has no path from the root, even if it
        // has the root's name.
        QVERIFY(store().findElementByTagPath(doc.createElement("f"), doc).isNull());
        QVERIFY(store().findElementByTagPath({}, doc).isNull());
    }

    void firstTemplateDecidesPlaceAndContent()
    {
        QDomDocument doc = parsed("<f><m><a/><b/></m><l/><k><a/><x/><b/></k><n/></f>");
        QDomDocument first = parsed("<f><k dtype='group'><b/><a/></k><l from='1'/><absent/></f>");
        QDomDocument second = parsed("<f><l from='2' more='2'/><m><b/><a/></m></f>");
        store().applyTemplates(doc, {&first, &second});
        // n is in neither template and comes first. Then m, known to the second template alone,
        // precedes k and l from the first. Only k is a group, so its children are reordered, with
        // the unknown x in front, while m keeps a before b. The second template adds nothing to l,
        // and "absent" is not created.
        QCOMPARE(outline(doc.documentElement()), "f(n m(a b) k[dtype=group](x b a) l[from=1])");
    }

    void separatorsInTheFolderNameDoNotSplitTheTemplateList()
    {
        // The folder name has both characters that separate the entries of a template list.
        const TemplateFolder folder(Files, "Tools, Inc; 2");
        QDomDocument doc = store().genDocumentTemplate(folder.url("film.format.xml"), {}, {});
        const QString general = folder.url("general.tmpl.xml");
        // One unknown entry, then the general template twice, with a different separator each
        // time.
        doc.documentElement().setAttribute("templates", R"(missing\one ; )" + general + ',' + general);

        // Qt Test would let a text that expects a final blank match one without it.
        const QString exactly = QRegularExpression::escape(R"("missing\one"  is not in the templates. )");
        // The test also fails if this message does not come.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::anchoredPattern(exactly)));
        store().applyTemplates(doc);
        QCOMPARE(elementAt(doc, "audiostream").attribute("label"), "Audio");
    }

    void compositionWorksOnACopy()
    {
        const TemplateFolder folder(Files);
        const auto everything = [] {
            QStringList outlines;
            for (const QDomDocument *doc : store().templates())
                outlines << outline(doc->documentElement());
            return outlines;
        };
        // Taken before any composition, to show later that no stored template was altered.
        const QStringList before = everything();

        QCOMPARE(elementAt(completed(folder.url("film.format.xml"), {"B"}), "videostream/vcodec").text(),
                 "B");
        QCOMPARE(everything(), before);
        // File names are case-sensitive; a URL that is not found gives a null document.
        QVERIFY(store().genDocumentTemplate(folder.url("Film.format.xml"), {}, {}).isNull());
    }

    void picturesGetADelayInsteadOfATimeRange()
    {
        const TemplateFolder folder(Files);
        for (const char *type : {"picture", "pictures"}) {
            const QDomDocument doc = completed(folder.url("film.format.xml"), {}, type);
            // The time range is gone, and the order is that of the general template, not of the
            // film.
            QCOMPARE(childList(doc.documentElement()), "simple videostream audiostream");
            // The general template hides the delay; for pictures it is made visible and keeps its
            // value 3.
            QCOMPARE(outline(elementAt(doc, "simple/timedelay")), "timedelay[id=timedelay visible=true](3)");
        }
        QCOMPARE(childList(completed(folder.url("film.format.xml")).documentElement()),
                 "simple start_time videostream audiostream");
    }

    void simpleGroupTakesItsOptionsFromTheStreams()
    {
        const TemplateFolder folder(Files);
        QDomDocument doc = parsed(R"(<f>
            <simple><a id='s' items='old'/><b id='ac' items='old'/></simple>
            <audiostream><c id='s' items='later tag'/><d><e id='ac' items='too deep'/></d></audiostream>
            <videostream><g id='s' items='new'/></videostream>
        </f>)");
        store().refreshSimpleGroup(doc);
        // The first entry takes its options from the videostream, although the audiostream stands
        // earlier and has the same id. The second keeps its own, because the match lies one level
        // too deep: just the direct children of a stream count.
        QCOMPARE(outline(elementAt(doc, "simple")),
                 "simple(a[id=s item_data= items=new] b[id=ac items=old])");
    }

    void extraStreamsFollowAChangeOfLanguage()
    {
        const TemplateFolder folder(Files);
        QDomDocument doc = completed(folder.url("film.format.xml"), {}, "picture");
        addExtraStream(doc, "1");
        addExtraStream(doc, "0");
        // With a null reference insertBefore() puts the node first, so the copy with suffix 1 now
        // stands before all other sections.
        doc.documentElement().insertBefore(doc.documentElement().lastChild().previousSibling(), {});

        store().setLang("de");
        // The labels are already there in English, and applying the templates again has to replace
        // them, in the copies too.
        store().applyTemplates(doc);

        const QDomElement root = doc.documentElement();
        // The moved copy is back behind its original. The copies keep their order in the document,
        // 1 before 0, and are not sorted.
        QCOMPARE(childList(root, "id"), "/simple /videostream /audiostream /audiostream_1 /audiostream_0");
        QCOMPARE(childList(root, "label").trimmed(), "Ton Ton Ton");
        QCOMPARE(outline(root.lastChild().firstChild()),
                 "channels[id=ac_0 item_data=1,2 items=Einkanal,Zweikanal](2)");
        // The quality copies were appended after the delay, but belong directly behind the quality
        // that they copy.
        QCOMPARE(childList(elementAt(doc, "simple"), "id"), "s b/ ab/ ab/_1 ab/_0 timedelay");
        QCOMPARE(childList(elementAt(doc, "simple"), "items").trimmed(),
                 "Niedrig,Hoch Niedrig,Hoch Niedrig,Hoch");
    }

    void presetDataFillsValuesQualitiesAndStreams()
    {
        const TemplateFolder folder(Files);
        // "kept" is not in the template and has to survive; "ss" is, so its old value is
        // overwritten.
        KamProfileData record = recordOf(folder.url("film.format.xml"), {{"kept", 1}, {"ss", "old"}});
        store().getPresetData(record, 2);

        // Qualities are stored as a position in item_data: 128 is second in "96, 128" and gives 1,
        // while 5 is not in "1,2" and gives -1. The size 50 comes from the codec file of preset A.
        const QVariantMap expected = {
            {"/audiostream", {}}, {"/simple", {}}, {"/vcodec", "A"}, {"/videostream", {}}, {"ab/", 1},
            {"ac", "2"},          {"b/", -1},      {"kept", 1},      {"s", "50"},          {"ss", {}}};
        QCOMPARE(record.values, expected);
        QCOMPARE(record.videoItemData, "1|2");
        QCOMPARE(record.audioItemData, "96|128");

        QCOMPARE(record.extAu.extAuCounts(), 2);
        // Added after the two requested streams, the third must start with the same data, taken
        // from the template.
        QVERIFY(record.extAu.addExtAu("from the template"));
        for (const int stream : {0, 1, 2}) {
            QCOMPARE(record.extAu.getExtAuDataMap(stream),
                     QVariantMap({{"/audiostream", {}}, {"ab/", "1"}, {"ac", "2"}}));
            QCOMPARE(record.extAu.getExtAuQuality(stream), "96|128");
        }
    }

    void presetDataFromTheEditorsDocument()
    {
        const TemplateFolder folder(Files);
        KamProfileData record;
        store().getPresetData(record, parsed(R"(<f>
            <v id='/vcodec' dtype='group_list' dv_codec='dv'>text</v>
            <audiostream><a id='ar_1'>48000</a></audiostream>
            <after id='vol'>256</after>
        </f>)"));
        // For a codec list the dv_codec attribute comes before the text.
        QCOMPARE(record.values.value("/vcodec"), "dv");
        // The stream suffix is removed, so ar_1 is stored as ar. The volume counts as audio data
        // although it stands outside the audiostream, and the quality is -1 because the document
        // has none.
        QCOMPARE(record.extAu.getAuTplDataMap(),
                 QVariantMap({{"ab/", "-1"}, {"ar", "48000"}, {"vol", "256"}}));
        QCOMPARE(record.extAu.extAuCounts(), 0);
    }
};

KAM_TEST_MAIN(CompositionTest)
#include "compositiontest.moc"
