/*
 * Feeds the store documents at and just past its limits for nesting, elements and attributes, and
 * checks that a refused one leaves no trace in memory or on the disk. The helpers build the
 * content, wrapped() fits it to one of three kinds of file, and Folder writes and loads it.
 * storeState() then compares the store with a load that lacked the file, which is needed because
 * one store serves all rows. The last test takes wide profiles and measures how the time to
 * compose them grows with their width.
 */
#include "storefixture.h"

#include <kamprofile/xmlshape_p.h>
#include <support/growth.h>

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

using namespace TestSupport;

namespace {

using XmlShape::MaxAttributes;
using XmlShape::MaxDepth;
using XmlShape::MaxElements;

/// Where a file of each kind puts the content under test: two levels below its root, so that @p levels of it
/// make a document of @p levels + 2.
enum class Kind { Profile, Shared, OldCustom };

// The serial number is used for shared templates alone; the other kinds ignore it, so callers can
// pass a new one each time.
QByteArray wrapped(Kind kind, const QByteArray &prolog, const QByteArray &inner, int serial)
{
    switch (kind) {
    case Kind::Profile:
        return prolog + "<format><name>Shape</name><videostream>" + inner + "</videostream></format>";
    case Kind::Shared: {
        // Group tags are never forgotten, so each shared template declares a group of its own.
        const QByteArray group = "shape" + QByteArray::number(serial);
        return prolog + "<format><" + group + " dtype='group'>" + inner + "</" + group + "></format>";
    }
    case Kind::OldCustom:
        return prolog + "<old unique_id='base'><name>Shape</name><customs>" + inner + "</customs></old>";
    }
    // Each kind returns from the switch; this line is there for a value outside the enumeration.
    return {};
}

/// @p levels of elements with @p attributes, one inside the other, the innermost closing itself.
QByteArray nested(int levels, const QByteArray &attributes = {})
{
    // For 3 levels this gives two start tags, one element that closes itself and two end tags. At
    // 0 levels there would still be one element, as repeated() returns nothing for a count below
    // 1.
    const QByteArray start = "<g" + attributes;
    return (start + ">").repeated(levels - 1) + start + "/>" + QByteArray("</g>").repeated(levels - 1);
}

// Each element has two attributes of its own. Tests that add defaults must count them in:
// MaxAttributes - 2 defaults bring an element exactly to the limit.
QByteArray siblings(qsizetype count)
{
    return QByteArray("<customdata key='k' value='v'/>").repeated(count);
}

QByteArray withAttributes(int count)
{
    QByteArray item = "<customdata";
    // The values are equals signs on purpose. A count of 2 gives two attributes but four equals
    // signs, so a check that counted the signs would refuse an element that is within the limit.
    for (int i = 0; i < count; ++i)
        item += " a" + QByteArray::number(i) + "='='";
    return item + "/>";
}

/// A document type that gives every "customdata" element @p count attributes by default.
QByteArray withDefaults(int count)
{
    // A count of 2 declares d0 and d1. The elements themselves stay short in the file, and the
    // parser adds the attributes, so the limit has to take the declarations into account.
    QByteArray declaration = "<!DOCTYPE x [<!ATTLIST customdata";
    for (int i = 0; i < count; ++i)
        declaration += " d" + QByteArray::number(i) + " CDATA 'd'";
    return declaration + ">]>";
}

QByteArray utf16(const QByteArray &document)
{
    // The document has no XML declaration, so the byte order mark is what tells the parser the
    // encoding. Each ASCII character is followed by a zero byte here, and a search for markup in
    // plain bytes would find no end tag.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(document));
}

/// @p document in UTF-7, which its declaration names: it starts out as ASCII, but with its markup in base64.
QByteArray utf7(QByteArray document)
{
    // The parameter is taken by value because replace() changes it in place.
    return "<?xml version='1.0' encoding='UTF-7'?>" + document.replace("<", "+ADw-").replace(">", "+AD4-");
}

// The old custom profile from wrapped() refers to the base profile here by its identity, "base",
// so the two must keep the same name.
const QMap<QString, QByteArray> BaseFiles = {
    {"general.tmpl.xml",
     "<format><simple dtype='group'><timedelay id='timedelay'>3</timedelay></simple></format>"},
    {"base.format.xml", "<format unique_id='base'><name>Base</name><catalog><item>Phones</item></catalog>"
                        "<videostream><size id='s'>640x480</size></videostream></format>"},
};

/// A shared template whose one group defines @p width items side by side, or else one item.
QByteArray wideDefinitions(int width, bool options)
{
    // With options there is a single item, because the width then goes into the profile's option
    // list instead of the number of definitions.
    QByteArray items;
    for (int i = 0; i < (options ? 1 : width); ++i) {
        const QByteArray tag = "item" + QByteArray::number(i);
        items += '<' + tag + " id='" + tag + "' items='a,b,c'><label lang='en'>Item</label></" + tag + '>';
    }
    return "<format><videostream dtype='group'>" + items + "</videostream></format>";
}

/// A profile whose group holds @p width of those items in the reverse order, or else one with @p width
/// options.
QByteArray wideProfile(int width, bool options)
{
    QByteArray items;
    QByteArrayList optionList;
    // Width 3 gives item2, item1, item0, against definitions that run from item0 upwards. In this
    // order a search from the front passes nearly all other items for the first ones, so a lookup
    // by scanning shows up in the time.
    for (int i = width - 1; i >= 0; --i) {
        items += "<item" + QByteArray::number(i) + ">a</item" + QByteArray::number(i) + '>';
        optionList += 'o' + QByteArray::number(i);
    }
    // The items gathered so far are dropped, and a single item0 carries the whole list, for width
    // 3 "o2,o1,o0".
    if (options)
        items = "<item0 items='" + optionList.join(',') + "'/>";
    return "<format><name>Wide</name><videostream>" + items + "</videostream></format>";
}

/// All that the store holds, with the folders left out, so that two loads can be compared.
QString storeState()
{
    // Group tags outlast a load, so a refused shared template that had already registered its
    // group would be noticed here, even with its document discarded.
    QStringList state{store().groupTags().join(' '), store().groupListTags().join(' ')};
    for (const auto &[url, doc] : store().templates().asKeyValueRange())
        state << url + ' ' + outline(doc->documentElement());
    return state.join('\n').replace(store().customDir(), "CUSTOM").replace(store().templateDir(), "DIR");
}

class Folder
{
public:
    /// The base files, and @p content, unless it is null, in a file of @p kind.
    Folder(Kind kind, const QByteArray &content)
        : m_templates(templateFiles(kind, content))
    {
        // The members are constructed first, so the template folder is already loaded at this
        // point. An old custom profile lies in another folder and comes in with the load of custom
        // templates that follows.
        if (kind == Kind::OldCustom && !content.isNull())
            writeFile(path(kind), content);
        store().loadCustomTemplates();
    }

    Folder(const Folder &) = delete;

    // The kind need not be the one that the folder was made with. A test can ask for the custom
    // path and write a file there itself.
    QString path(Kind kind) const
    {
        return kind == Kind::OldCustom ? store().customDir() + "/1.format.xml"
                                       : m_templates.url(fileName(kind));
    }

    QString url(const QString &name) const { return m_templates.url(name); }

private:
    // Static, as it runs while m_templates is being initialised and the object is not complete
    // yet.
    static QMap<QString, QByteArray> templateFiles(Kind kind, const QByteArray &content)
    {
        QMap<QString, QByteArray> files = BaseFiles;
        if (kind != Kind::OldCustom && !content.isNull())
            files.insert(fileName(kind), content);
        return files;
    }

    static QString fileName(Kind kind)
    {
        return kind == Kind::Shared ? "shape.tmpl.xml" : "shape.format.xml";
    }

    TemplateFolder m_templates;
};

} // namespace

class LargeTemplatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        store().setLang("en");
        // Taking the log points also clears them, so a row does not see what an earlier one
        // logged.
        takeLogPoints();
    }

    void shapesPastTheLimitsAreRefused_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loads");

        // Together with the two levels from wrapped() this is MaxDepth + 1, the smallest depth
        // that must be refused.
        const QByteArray deep = nested(MaxDepth - 1);
        // The content refers to this entity, so the document type around it has to be understood
        // and not just skipped.
        const QByteArray plainEntity = "<!ENTITY note 'plain'>";
        // The first rows stand at a limit or just past it. The later ones mislead a count made on
        // the text. Markup inside comments, character data, processing instructions or quoted
        // values is no depth and must load. Quoted "/>" and ">" must not make real start tags look
        // closed, and an early end of a comment or document type must not hide the depth behind
        // it. A single attribute declared through a parameter entity is refused too, although it
        // is far below the limit.
        const struct
        {
            const char *name;
            QByteArray prolog;
            QByteArray inner;
            bool loads;
        } shapes[] = {
            {"nested to the limit", {}, nested(MaxDepth - 2), true},
            {"nested one level too deep", {}, deep, false},
            {"nested 5,000 levels deep", {}, nested(5000), false},
            {"elements within the limit", {}, siblings(MaxElements - 100), true},
            {"too many elements", {}, siblings(MaxElements), false},
            {"attributes to the limit", {}, withAttributes(MaxAttributes), true},
            {"too many attributes", {}, withAttributes(MaxAttributes + 1), false},
            {"attributes with defaults to the limit", withDefaults(MaxAttributes - 2), siblings(100), true},
            {"too many attributes with defaults", withDefaults(MaxAttributes - 1), siblings(100), false},
            {"declarations from a parameter entity",
             "<!DOCTYPE x [<!ENTITY % list \"<!ATTLIST customdata d CDATA 'd'>\"> %list;]>", siblings(1),
             false},
            {"depth in a comment", {}, "<!--" + nested(5000) + "-->", true},
            {"depth in character data", {}, "<![CDATA[" + nested(5000) + "]]>", true},
            {"depth in a processing instruction", {}, "<?note " + nested(5000) + "?>", true},
            {"end tags in a comment that begins with '>'", {}, "<!--></g></g></g>-->" + deep, false},
            {"markup in attributes", {}, "<item a='&lt;g&gt;&lt;g&gt;' b='>' c=\"/>'\"/>", true},
            {"a start tag of a million names and no blanks",
             {},
             "<item " + QByteArray("a=").repeated(1'000'000) + "/>",
             false},
            {"quoted '/>' in start tags", {}, nested(MaxDepth - 1, " a='/>'"), false},
            {"quoted '>' in start tags", {}, nested(MaxDepth - 1, " a=\">\""), false},
            {"depth in a document type", "<!DOCTYPE x [<!-- " + nested(5000) + " -->" + plainEntity + "]>",
             "&note;&amp;", true},
            {"quotes in a document type", "<!DOCTYPE x [<!ENTITY q \"]>'\"><!-- \" --><?pi ' ?>]>", deep,
             false},
            {"depth in an entity", "<!DOCTYPE x [<!ENTITY deep \"" + nested(MaxDepth - 1) + "\">]>", "&deep;",
             false},
        };

        // Counts on across all kinds and shapes, so no two shared templates declare the same
        // group. A repeated group would already be in the state noted before the load and could
        // hide a trace.
        int serial = 0;
        for (const Kind kind : {Kind::Profile, Kind::Shared, Kind::OldCustom}) {
            // Indexed by the enumeration's value, so the names must stay in the order of Kind.
            const char *kindName[] = {"profile", "shared", "old custom"};
            for (const auto &shape : shapes) {
                const QByteArray content = wrapped(kind, shape.prolog, shape.inner, ++serial);
                QTest::addRow("%s: %s", kindName[int(kind)], shape.name) << kind << content << shape.loads;
            }
            const QByteArray deepUtf16 = utf16(wrapped(kind, {}, deep, ++serial));
            QTest::addRow("%s: nested too deep in UTF-16", kindName[int(kind)]) << kind << deepUtf16 << false;
            // QDom reads what Qt can decode, and without ICU that is no UTF-7.
            if (QStringDecoder("UTF-7").isValid()) {
                const QByteArray deepUtf7 = utf7(wrapped(kind, {}, deep, ++serial));
                QTest::addRow("%s: nested too deep in UTF-7", kindName[int(kind)])
                    << kind << deepUtf7 << false;
            }
        }
    }

    void shapesPastTheLimitsAreRefused()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, loads);

        // The folder without the file lives only inside this lambda. It is loaded, its state is
        // noted, and it is gone before the folder with the file is built.
        const QString before = [kind] {
            const Folder withoutIt(kind, {});
            return storeState();
        }();
        // Removes what the comparison load may have logged, so that the check below sees the
        // points of the second load alone.
        takeLogPoints();
        const Folder folder(kind, content);
        const QString path = folder.path(kind);

        QCOMPARE(store().templates().contains(path), loads);
        // A refused custom profile is logged at another place than the other two kinds. The
        // comparison is with exactly one point, so a second message for the same file would fail
        // the row as well.
        const QString point = kind == Kind::OldCustom ? "kaprofilemanager(1611)" : "kaprofilemanager(1571)";
        QCOMPARE(takeLogPoints(), loads ? QString() : point);
        // A document that loads does change the store, so the comparison of states applies to
        // refused files only.
        if (loads)
            return;
        QCOMPARE(readFile(path), content);
        QCOMPARE(storeState(), before);
    }

    void refusedFilesAreNeverWritten()
    {
        const QByteArray deepProfile = wrapped(Kind::Profile, {}, nested(5000), 0);
        const Folder folder(Kind::Profile, deepProfile);
        const QString custom = folder.path(Kind::OldCustom);
        // The content has the layout of a current profile although it goes into the custom folder,
        // so this covers a plain load and no conversion. Its depth is MaxDepth + 2.
        const QByteArray deepCustom = wrapped(Kind::Profile, {}, nested(MaxDepth), 0);
        writeFile(custom, deepCustom);
        store().loadCustomTemplates();

        // Neither file was loaded, so saving a copy, saving in place and renaming must all fail
        // before they write.
        QCOMPARE(store().saveasCustomProfile("Copy", recordOf(folder.path(Kind::Profile))), QString());
        QVERIFY(!store().saveCustomProfile(recordOf(custom, {{"b", "1"}})));
        QCOMPARE(store().renameCustomProfile(custom, "Renamed"), QString());
        // The listing includes hidden files, so it would also show a copy, or a temporary file,
        // left by one of the three attempts.
        QCOMPARE(QDir(store().customDir()).entryList(QDir::Files | QDir::Hidden),
                 QStringList("1.format.xml"));
        QCOMPARE(readFile(custom), deepCustom);
        QCOMPARE(readFile(folder.path(Kind::Profile)), deepProfile);
    }

    void compositionTakesTimeInProportionToWidth_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::addColumn<bool>("options");
        QTest::addColumn<int>("wide");
        // Long option lists are quick until they are much longer.
        QTest::newRow("one profile") << false << false << 4000;
        QTest::newRow("two profiles merged") << true << false << 4000;
        QTest::newRow("options of two profiles merged") << true << true << 40000;
    }

    void compositionTakesTimeInProportionToWidth()
    {
        QFETCH(bool, merged);
        QFETCH(bool, options);
        QFETCH(int, wide);
        std::optional<TemplateFolder> folder;
        int width = 0;
        KamProfileData first;
        KamProfileData second;
        const auto install = [&](int size) {
            // exchange() stores the new width and returns the old one. When the size is the same
            // as before, the files and records are kept, so repeated measurements do not write
            // them again.
            if (std::exchange(width, size) == size)
                return;
            folder.reset();
            // The second profile has half the width. At 4000 a merge meets 2000 items that both
            // profiles have and 2000 that only the first has, so both paths add to the time.
            folder.emplace(QMap<QString, QByteArray>{{"general.tmpl.xml", wideDefinitions(size, options)},
                                                     {"a.format.xml", wideProfile(size, options)},
                                                     {"b.format.xml", wideProfile(size / 2, options)}});
            // The records point into the folder that was just built, so they have to be taken
            // again with each new folder.
            first = recordOf(folder->url("a.format.xml"));
            second = recordOf(folder->url("b.format.xml"));
        };
        // The size passed in is ignored: the work depends on what install() has set up, so that
        // must have run for the size before this is timed.
        const auto compose = [&](int) {
            QDomDocument doc = merged ? store().mergeTemplates({&first, &second})
                                      : store().genDocumentTemplate(first.url, {}, "video");
            store().applyTemplates(doc);
        };

        const Growth growth = measureGrowth(compose, 100, wide, install);
        QVERIFY2(growth.isWithinLimit(), qPrintable(growth.report()));
    }
};

KAM_TEST_MAIN(LargeTemplatesTest)
#include "largetemplatestest.moc"
