#include "storefixture.h"

#include <kamprofile/xmlencoding_p.h>
#include <kamprofile/xmlfile_p.h>
#include <kamprofile/xmlshape_p.h>

#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

using namespace TestSupport;

namespace {

using XmlShape::MaxAttributes;
using XmlShape::MaxDepth;
using XmlShape::MaxElements;
using XmlShape::MaxNamespaceDeclarations;

constexpr auto Stateless = QStringConverter::Flag::Stateless;

/// What the store makes of a file.
enum class Outcome {
    Loaded,  ///< Held, with the DOM that a plain parse of its text gives.
    Refused, ///< Past a limit: not held, and a trace entry says so.
    /// No text that the store reads, or not well-formed: not held. Whether a trace entry says that it is past
    /// a limit too is of no concern.
    Unread,
};

/// A file's bytes, and what the store is to make of them.
struct Case
{
    QByteArray bytes;
    Outcome outcome;
    /// The encoding in which a plain parse gives the DOM that a loaded file must have.
    QByteArray readAs;
};

/// @p text in @p encoding, after a byte order mark if asked; empty where Qt here cannot write it.
QByteArray encoded(const QString &text, const char *encoding, bool byteOrderMark = false)
{
    QStringEncoder encoder(encoding, Stateless);
    const QString marked = byteOrderMark ? QChar(QChar::ByteOrderMark) + text : text;
    const QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(marked)) : QByteArray();
    return encoder.hasError() ? QByteArray() : bytes;
}

QString declaration(const QString &encoding)
{
    return "<?xml version='1.0' encoding='" + encoding + "'?>";
}

/// A profile whose name holds @p marks, as text and as an attribute, and whose video section holds @p inner.
QString profile(const QString &prolog, const QString &marks, const QString &inner)
{
    return prolog + "<format><name note='" + marks + "'>" + marks + "</name><videostream>" + inner
           + "</videostream></format>";
}

/// @p levels of elements, one inside the other.
QString nested(int levels)
{
    return QString("<g>").repeated(levels - 1) + "<g/>" + QString("</g>").repeated(levels - 1);
}

QString withAttributes(int count, const QString &tag = "item")
{
    QString element = '<' + tag;
    for (int i = 0; i < count; ++i)
        element += QString(" a%1='='").arg(i);
    return element + "/>";
}

enum class Limit { Depth, Elements, Attributes };

/// What takes a profile one past @p limit: the root, the name and the video section are three elements on
/// two levels.
QString pastThe(Limit limit)
{
    switch (limit) {
    case Limit::Depth:
        return nested(MaxDepth - 1);
    case Limit::Elements:
        return QString("<item/>").repeated(MaxElements - 2);
    case Limit::Attributes:
        return withAttributes(MaxAttributes + 1);
    }
    return {};
}

/// The first character in ISO-2022-JP whose two bytes hold @p bytes.
QString kanjiHolding(QByteArrayView bytes)
{
    for (char16_t c = 0x4e00; c < 0x9fa0; ++c) {
        const QByteArray written = encoded(QString(QChar(c)), "ISO-2022-JP");
        // An escape to JIS X 0208, then the two bytes.
        if (written.size() == 5 && written.sliced(3).contains(bytes.toByteArray()))
            return QString(QChar(c));
    }
    qFatal("No character in ISO-2022-JP holds %s", bytes.toByteArray().constData());
}

/// The elements' depth, their number and the most attributes on one of them.
struct Measure
{
    int depth = 0;
    qsizetype elements = 0;
    int attributes = 0;

    bool withinLimits() const
    {
        return depth <= MaxDepth && elements <= MaxElements && attributes <= MaxAttributes;
    }
    bool operator==(const Measure &other) const
    {
        return depth == other.depth && elements == other.elements && attributes == other.attributes;
    }
};

Measure measure(const QDomDocument &doc)
{
    Measure found;
    QList<std::pair<QDomElement, int>> pending{{doc.documentElement(), 1}};
    while (!pending.isEmpty()) {
        const auto [element, depth] = pending.takeLast();
        if (element.isNull())
            continue;
        found.depth = std::max(found.depth, depth);
        ++found.elements;
        found.attributes = std::max(found.attributes, int(element.attributes().count()));
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            pending.append({child, depth + 1});
    }
    return found;
}

std::optional<QDomDocument> plainParse(const QString &text)
{
    constexpr bool NamespaceProcessing = true;
    QDomDocument doc;
    return doc.setContent(text, NamespaceProcessing) ? std::optional(doc) : std::nullopt;
}

/// The document that a loaded file of @p bytes must give.
QDomDocument expectedDocument(const QByteArray &bytes, const QByteArray &readAs)
{
    QStringDecoder decoder(readAs.constData(), Stateless);
    const std::optional<QDomDocument> doc = plainParse(decoder.decode(bytes));
    if (decoder.hasError() || !doc)
        qFatal("Not a profile in %s: %s", readAs.constData(), bytes.toHex().constData());
    return *doc;
}

const QByteArray SharedTemplate = "<format><simple dtype='group'/></format>";

enum class Road { Template, CustomProfile };

/// Loads @p bytes as a profile of the application or of the user, and returns the document that the store
/// holds for it, or null.
const QDomDocument *loaded(Road road, const QByteArray &bytes)
{
    if (road == Road::Template) {
        const TemplateFolder folder({{"general.tmpl.xml", SharedTemplate}, {"shape.format.xml", bytes}});
        return store().templates().value(QDir::toNativeSeparators(folder.url("shape.format.xml")));
    }
    const TemplateFolder folder({{"general.tmpl.xml", SharedTemplate}});
    const QString path = store().customDir() + "/1.format.xml";
    writeFile(path, bytes);
    takeLogPoints();
    store().loadCustomTemplates();
    return store().templates().value(QDir::toNativeSeparators(path));
}

void verify(Road road, const Case &file)
{
    takeLogPoints();
    const QDomDocument *held = loaded(road, file.bytes);
    const QString refusal = road == Road::Template ? "kaprofilemanager(1571)" : "kaprofilemanager(1611)";
    const QString entries = takeLogPoints();
    if (file.outcome != Outcome::Unread)
        QCOMPARE(entries, file.outcome == Outcome::Refused ? refusal : QString());
    QCOMPARE(held != nullptr, file.outcome == Outcome::Loaded);
    if (!held)
        return;
    const QDomDocument expected = expectedDocument(file.bytes, file.readAs);
    for (const QString tag : {"name", "videostream"})
        QCOMPARE(outline(elementAt(*held, tag)), outline(elementAt(expected, tag)));
}

/// @p head in @p carrier, and @p rest in @p declared, the encoding that @p head declares. A parser that reads
/// a declaration in one encoding and then the file again in the declared one goes on at the same character,
/// and so passes over as many bytes after the declaration as it has characters. Those bytes hold @p opener,
/// in ASCII and in the declared encoding, so that a check that reads the file in either meets it there.
QByteArray switched(const char *carrier, const QString &head, const char *declared, QByteArrayView opener,
                    const QString &rest)
{
    QByteArray bytes = encoded(head, carrier, qstrcmp(carrier, "UTF-8") != 0);
    if (!opener.isEmpty()) {
        const qsizetype restStart = bytes.size() + head.size();
        const qsizetype unit = encoded("  ", declared).size() - encoded(" ", declared).size();
        bytes += opener.toByteArray();
        while (unit > 0 && bytes.size() % unit)
            bytes += ' ';
        bytes = (bytes + encoded(QString::fromLatin1(opener), declared)).leftJustified(restStart, ' ');
        while (unit > 0 && bytes.size() % unit)
            bytes += ' ';
    }
    return bytes + encoded(rest, declared);
}

/// A profile whose declaration, in @p carrier, names @p declared, or reads @p written.
QByteArray switching(const char *carrier, const char *declared, QByteArrayView opener, const QString &inner,
                     const QString &written = {})
{
    const QString head = declaration(written.isEmpty() ? QString::fromLatin1(declared) : written);
    return switched(carrier, head, declared, opener, profile({}, "Switched", inner));
}

/// @p document written in UTF-7 after an ASCII declaration, with its markup in base64.
QByteArray utf7(const QString &document)
{
    return encoded(declaration("UTF-7"), "UTF-8")
           + encoded(document, "UTF-8").replace("<", "+ADw-").replace(">", "+AD4-");
}

void addCase(const char *name, const QByteArray &bytes, Outcome outcome, const QByteArray &readAs = {})
{
    if (bytes.isEmpty())
        QTest::addRow("%s", name) << Case{} << true;
    else
        QTest::addRow("%s", name) << Case{bytes, outcome, readAs} << false;
}

/// Hostile files, built from pieces, with shapes around each limit. The same seed gives the same files.
class HostileFiles
{
public:
    QByteArray next()
    {
        m_declared.clear();
        return encodedHostilely(document());
    }

private:
    int below(int bound) { return int(m_random.bounded(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    T pick(std::initializer_list<T> choices)
    {
        return choices.begin()[below(int(choices.size()))];
    }

    /// A count near @p limit, or else a small one.
    int near(qsizetype limit) { return chance(70) ? int(limit) - 2 + below(5) : 1 + below(4); }

    QString declarationPiece()
    {
        m_declared = pick<QString>({"UTF-8", "UTF-16", "UTF-16LE", "UTF-16BE", "UTF-32", "UTF-32LE", "UCS-2",
                                    "ISO-8859-1", "ISO-2022-JP", "Shift_JIS", "IBM1047", "IBM1047_LF",
                                    "IBM037", "UTF-7", "BOCU-1", "GB18030", "x-unknown"});
        QString name = m_declared;
        if (chance(15))
            name = name.toLower();
        if (chance(5))
            name.replace("1", "&#49;");
        QString text = declaration(name);
        if (chance(5))
            text.replace("?>", " encoding='" + pick<QString>({"UTF-8", "UTF-16", "IBM1047"}) + "'?>");
        return text;
    }

    QString doctypePiece()
    {
        const int kind = below(4);
        m_entity = kind < 2;
        switch (kind) {
        case 0:
            return "<!DOCTYPE format [<!ENTITY e 'plain'>]>";
        case 1:
            return "<!DOCTYPE format [<!ENTITY e '" + nested(near(MaxDepth)) + "'>]>";
        case 2: {
            QString defaults;
            for (int i = near(MaxAttributes); i > 0; --i)
                defaults += QString(" d%1 CDATA 'd'").arg(i);
            return "<!DOCTYPE format [<!-- ' --><!ATTLIST item" + defaults + ">]>";
        }
        default:
            return "<!DOCTYPE format [<?pi \" ?><!-- <g> -->]>";
        }
    }

    /// Text that may stand in an attribute value as well as in an element.
    QString text()
    {
        return pick<QString>({"it&apos;s", "\u00e9\u65e5\u672c\U0001d11e", "\u4e3c\u4e10\u4e03\u4e0b",
                              "&amp;&lt;g&gt;&#60;", "plain"});
    }

    /// Something that holds no elements, or looks as if it does.
    QString filler()
    {
        return pick<QString>({"<!--<g><g>-->", "<![CDATA[<g><g>]]>", "<?pi <g> ?>", "\"quoted\" '", text(),
                              m_entity ? "&e;" : "&#38;e;", "<item a='>' b=\"/>'\"/>", "<!-- it's -->"});
    }

    QString attributes(int count)
    {
        QString list;
        const int namespaces = chance(30) ? near(MaxNamespaceDeclarations) : 0;
        for (int i = 0; i < namespaces; ++i)
            list += QString(" xmlns:n%1='urn:%1'").arg(i);
        for (int i = 0; i < count; ++i)
            list +=
                QString(" a%1='%2'").arg(QString::number(i), pick<QString>({"v", ">", "\"", "/>", text()}));
        return list;
    }

    QString content()
    {
        QString inner;
        const int levels = chance(60) ? near(MaxDepth - 2) : 1;
        const int siblings = chance(3) ? near(MaxElements - 3) : 1 + below(3);
        for (int i = 0; i < siblings; ++i)
            inner += "<item" + (i == 0 ? attributes(chance(50) ? near(MaxAttributes) : 1) : QString()) + "/>";
        for (int level = 0; level < levels; ++level)
            inner = "<g>" + (chance(10) ? filler() : QString()) + inner + "</g>";
        return inner;
    }

    QString document()
    {
        m_entity = false;
        const QString prolog =
            (chance(70) ? declarationPiece() : QString()) + (chance(25) ? doctypePiece() : "");
        return profile(prolog, text(), content());
    }

    const char *anyEncoding()
    {
        return pick<const char *>({"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", "ISO-8859-1",
                                   "ISO-2022-JP", "Shift_JIS", "IBM1047", "UTF-7", "BOCU-1", "GB18030"});
    }

    QByteArray opener() { return pick<QByteArray>({"<!--", "<?", "'", "\"", "<![CDATA[", "<a b=\""}); }

    /// The encoding that the declaration names, where Qt can write it.
    QByteArray declaredEncoding() const
    {
        const QByteArray name = m_declared.toLatin1();
        return QStringEncoder(name.constData()).isValid() ? name : "UTF-8";
    }

    QByteArray encodedHostilely(const QString &document)
    {
        const QByteArray declared = declaredEncoding();
        const bool byteOrderMark = declared.startsWith("UTF-") ? chance(50) : chance(10);
        QByteArray bytes;
        switch (below(5)) {
        case 0: // as the declaration says
            bytes = encoded(document, declared.constData(), byteOrderMark);
            break;
        case 1: // in another encoding
            bytes = encoded(document, anyEncoding(), byteOrderMark);
            break;
        case 2: { // the prolog in one encoding, the rest in another
            const qsizetype split = document.indexOf(u"<format");
            bytes = encoded(document.first(split), anyEncoding(), byteOrderMark)
                    + encoded(document.sliced(split), anyEncoding());
            break;
        }
        case 3: // as the declaration says, with an opener somewhere in the bytes
            bytes = encoded(document, declared.constData(), byteOrderMark);
            bytes.insert(below(int(bytes.size()) + 1), opener());
            break;
        default: { // with an opener where a parser that switches encodings passes over it
            const qsizetype split = document.startsWith(u"<?xml") ? document.indexOf(u"?>") + 2 : 0;
            bytes = switched("UTF-8", document.first(split), declared.constData(), opener(),
                             document.sliced(split));
            break;
        }
        }
        return bytes.isEmpty() ? encoded(document, "UTF-8") : bytes;
    }

    QRandomGenerator m_random{15};
    QString m_declared;
    bool m_entity = false;
};

/// Whether the shape check may refuse @p text although QDom builds it within the limits: it does not expand
/// entities, counts every default of the document type for each element, and limits namespace declarations.
bool mayBeRefusedWithin(const QString &text)
{
    return text.contains(u"<!ENTITY") || text.contains(u"<!ATTLIST")
           || text.count(u"xmlns") > MaxNamespaceDeclarations;
}

} // namespace

class TemplateEncodingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        store().setLang("en");
        takeLogPoints();
    }

    void readingsOfAnEncodingShowNoMarkupThatWasNotCounted_data()
    {
        QTest::addColumn<Case>("file");
        QTest::addColumn<bool>("unwritable");

        const struct
        {
            const char *name;
            Limit limit;
        } limits[] = {{"65 levels", Limit::Depth},
                      {"10,001 elements", Limit::Elements},
                      {"65 attributes", Limit::Attributes}};
        const struct
        {
            const char *name;
            const char *bytes;
        } openers[] = {
            {"comment", "<!--"}, {"instruction", "<?"}, {"CDATA", "<![CDATA["}, {"quote", "<a b=\""}};

        for (const auto &[limitName, limit] : limits) {
            const QString inner = pastThe(limit);
            const auto row = [limitName](const QString &name) {
                return QString("%1, %2").arg(name, limitName).toLatin1();
            };

            // In UTF-8, or in UTF-16 after its mark, no declaration of another encoding reads itself.
            for (const char *declared :
                 {"UTF-16", "UTF-16LE", "UTF-16BE", "UTF-32", "UTF-32LE", "UTF-32BE", "UCS-2"}) {
                for (const auto &[openerName, opener] : openers) {
                    const QString what = QString("%1 opener passed over in %2").arg(openerName, declared);
                    for (const char *carrier : {"UTF-8", "UTF-16LE"}) {
                        addCase(row(QString("%1 declaring %2").arg(carrier, what)),
                                switching(carrier, declared, opener, inner), Outcome::Unread);
                    }
                }
            }

            const auto declaring = [&inner](const QString &written) {
                return switching("UTF-8", "UTF-16LE", "<!--", inner, written);
            };
            addCase(row("a name by character reference"), declaring("UTF-&#49;6LE"), Outcome::Unread);
            addCase(row("a name named twice"), declaring("UTF-8' encoding='UTF-16LE"), Outcome::Unread);
            addCase(row("a name that Qt cannot decode"), declaring("x-unknown"), Outcome::Unread);
            addCase(row("a wide name in lower case"), declaring("utf-16le"), Outcome::Unread);
            const QString quotes = kanjiHolding("'") + kanjiHolding("\"");
            addCase(row("a name in lower case"),
                    encoded(profile(declaration("iso-2022-jp"), quotes, inner), "ISO-2022-JP"),
                    Outcome::Refused);

            // The declaration itself reads otherwise in these, and an apostrophe in a comment is one more
            // quote.
            const QString comment = "<!-- it's -->";
            for (const char *page : {"IBM1047", "IBM037", "IBM1047_LF", "BOCU-1"}) {
                addCase(row(QString("declared %1").arg(page)),
                        encoded(declaration(page), "UTF-8") + encoded(profile(comment, "Page", inner), page),
                        Outcome::Unread);
                addCase(row(QString("all in %1").arg(page)),
                        encoded(profile(declaration(page) + comment, "Page", inner), page), Outcome::Unread);
            }
            addCase(row("UTF-7 with its markup in base64"), utf7(profile(comment, "Seven", inner)),
                    Outcome::Refused);
            addCase(row("double-byte text whose bytes read as quotes"),
                    encoded(profile(declaration("ISO-2022-JP") + comment, quotes, inner), "ISO-2022-JP"),
                    Outcome::Refused);
            addCase(
                row("namespaces declared on top"),
                encoded(profile({}, "Spaces", QString("<g xmlns='urn:g' xmlns:p='urn:p'>%1</g>").arg(inner)),
                        "UTF-8"),
                Outcome::Refused);
        }

        // Each character reads as an element that is never closed.
        const QString ltText = kanjiHolding("<>").repeated(MaxDepth + 1);
        addCase("ISO-2022-JP text whose bytes hold '<', at two levels",
                encoded(profile(declaration("ISO-2022-JP"), ltText, ltText), "ISO-2022-JP"), Outcome::Loaded,
                "ISO-2022-JP");
        QString declarations;
        for (int i = 0; i < 10; ++i)
            declarations += QString(" xmlns:p%1='urn:p%1'").arg(i);
        addCase(
            "namespace declarations beside as many attributes as may be",
            encoded(profile({}, "Spaces", withAttributes(MaxAttributes, "item xmlns='urn:d'" + declarations)),
                    "UTF-8"),
            Outcome::Loaded, "UTF-8");
        addCase("one namespace declaration too many",
                encoded(profile({}, "Spaces",
                                QString("<p:item xmlns:p='urn:p'/>").repeated(MaxNamespaceDeclarations + 1)),
                        "UTF-8"),
                Outcome::Refused);
    }

    void readingsOfAnEncodingShowNoMarkupThatWasNotCounted()
    {
        QFETCH(Case, file);
        QFETCH(bool, unwritable);
        if (unwritable)
            QSKIP("Qt here cannot write this encoding");
        verify(Road::Template, file);
    }

    void deepFilesAreRefusedOnEveryRoad_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<Case>("file");

        const QString deep = nested(100'000);
        for (const Road road : {Road::Template, Road::CustomProfile}) {
            const char *roadName = road == Road::Template ? "template" : "custom profile";
            QTest::addRow("%s in UTF-8 declaring UTF-16", roadName)
                << road << Case{switching("UTF-8", "UTF-16LE", "<!--", deep), Outcome::Unread, {}};
            QTest::addRow("%s in UTF-16 declaring UTF-16", roadName)
                << road << Case{switching("UTF-16LE", "UTF-16LE", {}, deep), Outcome::Refused, {}};
        }
    }

    void deepFilesAreRefusedOnEveryRoad()
    {
        QFETCH(Road, road);
        QFETCH(Case, file);
        verify(road, file);
    }

    void realTemplatesKeepTheirText_data()
    {
        QTest::addColumn<Case>("file");
        QTest::addColumn<bool>("unwritable");

        const QString text = QStringLiteral("Café über 日本");
        const QString latin = QStringLiteral("Café über");
        const QString plain = profile({}, text, "<item id='v'>é</item>");
        addCase("UTF-8", encoded(plain, "UTF-8"), Outcome::Loaded, "UTF-8");
        addCase("UTF-8 with a mark", encoded(plain, "UTF-8", true), Outcome::Loaded, "UTF-8");
        addCase("UTF-8 declared", encoded(declaration("UTF-8") + plain, "UTF-8"), Outcome::Loaded, "UTF-8");
        addCase("UTF-16 with a mark", encoded(declaration("UTF-16") + plain, "UTF-16LE", true),
                Outcome::Loaded, "UTF-16LE");
        addCase("UTF-16 big-endian with a mark", encoded(declaration("UTF-16") + plain, "UTF-16BE", true),
                Outcome::Loaded, "UTF-16BE");
        // QDom takes a text as it is, whatever its declaration names.
        addCase("UTF-8 with a mark, declaring an EBCDIC page",
                encoded(declaration("IBM1047") + plain, "UTF-8", true), Outcome::Loaded, "UTF-8");
        addCase("ISO-8859-1 declared",
                encoded(profile(declaration("ISO-8859-1"), latin, "<item id='v'>é</item>"), "ISO-8859-1"),
                Outcome::Loaded, "ISO-8859-1");
        addCase("a declaration with all that it may hold",
                encoded(R"(<?xml version = "1.0"  encoding = "UTF-8" standalone="yes" ?>)" + plain, "UTF-8"),
                Outcome::Loaded, "UTF-8");
        addCase("UTF-16 without a mark", encoded(declaration("UTF-16") + plain, "UTF-16LE"), Outcome::Unread);
        addCase("ISO-8859-1 undeclared", encoded(profile({}, latin, {}), "ISO-8859-1"), Outcome::Unread);
        addCase("UTF-8 cut short", encoded(plain, "UTF-8") + "\xe6\x97", Outcome::Unread);
        addCase("UTF-8 declared with a byte of ISO-8859-1",
                encoded(profile(declaration("UTF-8"), latin, {}), "ISO-8859-1"), Outcome::Unread);
        QByteArray loneSurrogate = encoded(plain, "UTF-16LE", true);
        loneSurrogate.replace(QByteArray("\xe5\x65", 2), QByteArray("\x00\xd8", 2));
        addCase("UTF-16 with a lone surrogate", loneSurrogate, Outcome::Unread);
    }

    void realTemplatesKeepTheirText()
    {
        QFETCH(Case, file);
        QFETCH(bool, unwritable);
        if (unwritable)
            QSKIP("Qt here cannot write this encoding");
        verify(Road::Template, file);
    }

    void convertedProfilesOfDeclaredBasesLoad()
    {
        const QByteArray base = encoded(
            declaration("ISO-8859-1")
                + QStringLiteral("<format unique_id='base'><name>Base</name><catalog><item>Phones</item>"
                                 "</catalog><videostream><size id='s'>Café</size></videostream></format>"),
            "ISO-8859-1");
        const TemplateFolder folder({{"general.tmpl.xml", SharedTemplate}, {"base.format.xml", base}});
        const QString path = store().customDir() + "/1.format.xml";
        writeFile(path, "<old unique_id='base'><name>Mine</name><customs><customdata key='s' value='v'/>"
                        "</customs></old>");

        store().loadCustomTemplates();

        const QDomDocument *held = store().templates().value(QDir::toNativeSeparators(path));
        QVERIFY(held);
        QCOMPARE(elementAt(*held, "name").text(), "Mine");
        QCOMPARE(elementAt(*held, "videostream/size").text(), QStringLiteral("Café"));
    }

    void theCheckCountsWhatQDomBuilds()
    {
        HostileFiles files;
        int admittedPastALimit = 0;
        int refusedWithin = 0;
        QStringList examples;
        constexpr int Files = 2500;
        for (int i = 0; i < Files; ++i) {
            const QByteArray bytes = files.next();
            XmlShape::Verdict verdict = XmlShape::Verdict::Acceptable;
            const QDomDocument admitted = XmlFile::parsed(bytes, &verdict);
            const std::optional<QString> text = XmlEncoding::decoded(bytes);
            const std::optional<QDomDocument> built = text ? plainParse(*text) : std::nullopt;
            const bool fault = [&] {
                if (!admitted.isNull()) {
                    admittedPastALimit += !measure(admitted).withinLimits();
                    return !measure(admitted).withinLimits() || !built
                           || !(measure(*built) == measure(admitted));
                }
                const bool refusedWithinLimits = verdict != XmlShape::Verdict::Acceptable && built
                                                 && measure(*built).withinLimits()
                                                 && !mayBeRefusedWithin(*text);
                refusedWithin += refusedWithinLimits;
                return refusedWithinLimits || (verdict == XmlShape::Verdict::Acceptable && built);
            }();
            if (fault && examples.size() < 5)
                examples << QString::fromLatin1(bytes.first(std::min<qsizetype>(bytes.size(), 300)).toHex());
        }
        QVERIFY2(examples.isEmpty(),
                 qPrintable(QString("%1 admitted past a limit, %2 refused within them; "
                                    "the first of them:\n%3")
                                .arg(QString::number(admittedPastALimit), QString::number(refusedWithin),
                                     examples.join('\n'))));
    }
};

KAM_TEST_MAIN(TemplateEncodingTest)

#include "templateencodingtest.moc"
