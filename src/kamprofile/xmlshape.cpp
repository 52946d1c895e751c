#include "xmlshape_p.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <optional>

namespace XmlShape {

namespace {

/// Counts the levels, the elements and their attributes in one pass over a document's markup, passing over
/// what holds none: comments, character data, processing instructions, the document type and attribute
/// values.
///
/// It is no parser: where a document is not well-formed it may count anything, since QDom refuses it anyway.
template <typename Char>
class Scanner
{
public:
    Scanner(const Char *begin, const Char *end)
        : m_at(begin)
        , m_end(end)
    {
    }

    Verdict run()
    {
        while (m_verdict == Verdict::Acceptable && skipToMarkup())
            readMarkup();
        return m_verdict;
    }

private:
    const Char *find(const Char *from, char wanted) const
    {
        if (from == m_end)
            return m_end;
        if constexpr (sizeof(Char) == 1) {
            const void *found = std::memchr(from, wanted, size_t(m_end - from));
            return found ? static_cast<const Char *>(found) : m_end;
        } else {
            return std::find(from, m_end, Char(wanted));
        }
    }

    bool startsWith(const char *text) const
    {
        const Char *at = m_at;
        for (; *text && at < m_end; ++text, ++at) {
            if (*at != Char(*text))
                return false;
        }
        return !*text;
    }

    /// Moves past @p text if it comes next.
    bool take(const char *text)
    {
        if (!startsWith(text))
            return false;
        m_at += std::strlen(text);
        return true;
    }

    /// Moves past the next @p terminator, or to the end when there is none.
    void skipPast(const char *terminator)
    {
        const size_t length = std::strlen(terminator);
        for (m_at = find(m_at, terminator[0]); m_at < m_end && !startsWith(terminator);)
            m_at = find(m_at + 1, terminator[0]);
        m_at = m_at < m_end ? m_at + length : m_end;
    }

    /// Moves past a literal whose opening @p quote is behind. It returns where the literal's text began.
    const Char *skipQuoted(Char quote)
    {
        const Char *const text = m_at;
        m_at = find(m_at, char(quote));
        m_at = m_at < m_end ? m_at + 1 : m_end;
        return text;
    }

    /// Whether the text from @p from up to the current position holds any of @p characters.
    bool holdsAnyOf(const Char *from, const char *characters) const
    {
        return std::any_of(from, m_at, [characters](Char c) {
            return c != 0 && c < 0x80 && std::strchr(characters, char(c));
        });
    }

    static bool isQuote(Char c) { return c == Char('"') || c == Char('\''); }

    /// Stops at the next '<' and, where entities may hold markup, at a reference to one.
    bool skipToMarkup()
    {
        while (m_verdict == Verdict::Acceptable) {
            if (!m_entitiesMayHoldMarkup) {
                m_at = find(m_at, '<');
                return m_at < m_end;
            }
            m_at = std::find_if(m_at, m_end, [](Char c) { return c == Char('<') || c == Char('&'); });
            if (m_at == m_end || *m_at == Char('<'))
                return m_at < m_end;
            readReference();
        }
        return false;
    }

    void readReference()
    {
        static constexpr const char *Predefined[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
        const bool harmless = startsWith("&#")
                              || std::any_of(std::begin(Predefined), std::end(Predefined),
                                             [this](const char *name) { return startsWith(name); });
        // Only expanding it would tell how deep the elements of its text go.
        if (!harmless)
            m_verdict = Verdict::TooDeep;
        ++m_at;
    }

    void readMarkup()
    {
        ++m_at;
        if (take("!--"))
            skipPast("-->");
        else if (take("![CDATA["))
            skipPast("]]>");
        else if (take("!"))
            skipDocumentType();
        else if (take("?"))
            skipPast("?>");
        else if (take("/"))
            --m_depth;
        else
            readStartTag();
    }

    void readStartTag()
    {
        if (++m_depth > MaxDepth)
            m_verdict = Verdict::TooDeep;
        else if (++m_elements > MaxElements)
            m_verdict = Verdict::TooManyElements;
        else if (skipTag())
            --m_depth;
    }

    /// Moves past the end of a start tag, counting its attributes by their '='. It reports whether the tag
    /// closes the element too.
    bool skipTag()
    {
        // The document type may give the element every attribute that it declares a default for.
        qsizetype attributes = m_defaultAttributes;
        if (attributes > MaxAttributes)
            m_verdict = Verdict::TooManyAttributes;
        Char previous = 0;
        while (m_at < m_end) {
            const Char c = *m_at++;
            if (c == Char('>'))
                return previous == Char('/');
            if (isQuote(c))
                skipQuoted(c);
            else if (c == Char('=') && ++attributes > MaxAttributes)
                m_verdict = Verdict::TooManyAttributes;
            previous = c;
        }
        return false;
    }

    void skipDocumentType()
    {
        while (m_at < m_end) {
            const Char c = *m_at++;
            if (c == Char('>'))
                return;
            if (isQuote(c))
                skipQuoted(c);
            else if (c == Char('['))
                skipInternalSubset();
        }
    }

    /// Moves past the declarations between "[" and "]". An entity may hold markup that becomes elements
    /// where it is referred to, and a parameter entity may declare such entities.
    void skipInternalSubset()
    {
        while (m_at < m_end) {
            const Char c = *m_at++;
            if (c == Char(']'))
                return;
            // A reference to a parameter entity stands for declarations, and only expanding it would tell how
            // many attributes they give each element.
            if (c == Char('%'))
                m_verdict = Verdict::TooManyAttributes;
            if (c != Char('<'))
                continue;
            if (take("!--"))
                skipPast("-->");
            else if (take("?"))
                skipPast("?>");
            else
                skipDeclaration();
        }
    }

    /// Moves past one declaration. A '%' outside its literals refers to a parameter entity or declares one.
    void skipDeclaration()
    {
        const bool isEntity = take("!ENTITY");
        // Each literal of an attribute list is a default, or a fixed value, that elements take.
        const bool isAttributeList = !isEntity && take("!ATTLIST");
        while (m_at < m_end) {
            const Char c = *m_at++;
            if (c == Char('>'))
                return;
            if (c == Char('%')) {
                m_entitiesMayHoldMarkup = true;
            } else if (isQuote(c)) {
                const bool holdsMarkup = holdsAnyOf(skipQuoted(c), "<&%");
                m_entitiesMayHoldMarkup |= isEntity && holdsMarkup;
                m_defaultAttributes += isAttributeList;
            }
        }
    }

    const Char *m_at;
    const Char *const m_end;
    int m_depth = 0;
    qsizetype m_elements = 0;
    bool m_entitiesMayHoldMarkup = false;
    qsizetype m_defaultAttributes = 0;
    Verdict m_verdict = Verdict::Acceptable;
};

Verdict scan(QByteArrayView bytes)
{
    return Scanner<char>(bytes.data(), bytes.data() + bytes.size()).run();
}

Verdict scan(QStringView text)
{
    return Scanner<char16_t>(text.utf16(), text.utf16() + text.size()).run();
}

/// The encoding that the XML declaration at the start of @p text names; empty when there is none.
QString declaredEncoding(QStringView text)
{
    if (text.startsWith(QChar::ByteOrderMark))
        text = text.sliced(1);
    static const QRegularExpression name(R"(^<\?xml\s[^?]*\bencoding\s*=\s*(["'])([^"']*)\1)");
    return text.startsWith(u"<?xml") ? name.match(text.first(text.indexOf(u"?>") + 1).toString()).captured(2)
                                     : QString();
}

QString declaredEncoding(QByteArrayView bytes)
{
    const QByteArrayView text = bytes.startsWith("\xef\xbb\xbf") ? bytes.sliced(3) : bytes;
    const qsizetype end = text.startsWith("<?xml") ? text.indexOf("?>") : -1;
    return end < 0 ? QString() : declaredEncoding(QString::fromLatin1(text.first(end + 2)));
}

} // namespace

bool admits(QByteArrayView content, Verdict *verdict)
{
    // QDom takes UTF-16 and UTF-32 by their byte order mark, or by how they write the first '<', and else
    // starts in UTF-8, in which each character of markup is a byte of its own. An encoding that the
    // declaration names then takes over. Every reading that QDom may take is counted.
    constexpr auto Utf8 = QStringConverter::Utf8;
    const auto first = QStringConverter::encodingForData(content, u'<').value_or(Utf8);
    const QString text = first == Utf8 ? QString() : QString(QStringDecoder(first).decode(content));
    Verdict found = first == Utf8 ? scan(content) : scan(text);
    const QByteArray declared =
        (first == Utf8 ? declaredEncoding(content) : declaredEncoding(text)).toLatin1();
    if (found == Verdict::Acceptable && !declared.isEmpty()
        && QStringConverter::encodingForName(declared.constData()) != first) {
        if (QStringDecoder decoder(declared.constData()); decoder.isValid())
            found = scan(QString(decoder.decode(content)));
    }

    if (verdict)
        *verdict = found;
    return found == Verdict::Acceptable;
}

} // namespace XmlShape
