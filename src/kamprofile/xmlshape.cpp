#include "xmlshape_p.h"

#include <algorithm>
#include <cstring>

namespace XmlShape {

namespace {

/// Counts the levels, the elements and their attributes in one pass over a document's markup, passing over
/// what holds none: comments, character data, processing instructions, the document type and attribute
/// values.
///
/// It is no parser: where a document is not well-formed it may count anything, since QDom refuses it anyway.
class Scanner
{
public:
    explicit Scanner(QStringView text)
        : m_at(text.utf16())
        , m_end(text.utf16() + text.size())
    {
    }

    Verdict run()
    {
        while (m_verdict == Verdict::Acceptable && skipToMarkup())
            readMarkup();
        return m_verdict;
    }

private:
    const char16_t *find(const char16_t *from, char16_t wanted) const
    {
        const qsizetype found = QStringView(from, m_end).indexOf(QChar(wanted));
        return found < 0 ? m_end : from + found;
    }

    bool startsWith(const char *text) const
    {
        const char16_t *at = m_at;
        for (; *text && at < m_end; ++text, ++at) {
            if (*at != char16_t(*text))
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
    const char16_t *skipQuoted(char16_t quote)
    {
        const char16_t *const text = m_at;
        m_at = find(m_at, quote);
        m_at = m_at < m_end ? m_at + 1 : m_end;
        return text;
    }

    /// Whether the text from @p from up to the current position holds any of @p characters.
    bool holdsAnyOf(const char16_t *from, const char *characters) const
    {
        return std::any_of(from, m_at, [characters](char16_t c) {
            return c != 0 && c < 0x80 && std::strchr(characters, char(c));
        });
    }

    static bool isQuote(char16_t c) { return c == u'"' || c == u'\''; }
    static bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

    /// Stops at the next '<' and, where entities may hold markup, at a reference to one.
    bool skipToMarkup()
    {
        while (m_verdict == Verdict::Acceptable) {
            if (!m_entitiesMayHoldMarkup) {
                m_at = find(m_at, u'<');
                return m_at < m_end;
            }
            m_at = std::find_if(m_at, m_end, [](char16_t c) { return c == u'<' || c == u'&'; });
            if (m_at == m_end || *m_at == u'<')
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
        m_tagStart = m_at;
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
        char16_t previous = 0;
        while (m_at < m_end) {
            const char16_t c = *m_at++;
            if (c == u'>')
                return previous == u'/';
            if (isQuote(c))
                skipQuoted(c);
            else if (c == u'=')
                countAttribute(m_at - 1, attributes);
            previous = c;
        }
        return false;
    }

    /// Counts the attribute whose '=' is at @p equals in @p attributes, or in the namespace declarations
    /// where it is one.
    void countAttribute(const char16_t *equals, qsizetype &attributes)
    {
        const bool tooMany = declaresNamespace(equals) ? ++m_namespaceDeclarations > MaxNamespaceDeclarations
                                                       : ++attributes > MaxAttributes;
        if (tooMany)
            m_verdict = Verdict::TooManyAttributes;
    }

    /// Whether the name before the '=' at @p equals is "xmlns" or begins with "xmlns:".
    bool declaresNamespace(const char16_t *equals) const
    {
        const char16_t *nameEnd = equals;
        while (nameEnd > m_tagStart && isSpace(nameEnd[-1]))
            --nameEnd;
        const char16_t *nameStart = nameEnd;
        // Also an '=' ends the name, so that a tag of names without blanks is read once, not once per name.
        while (nameStart > m_tagStart && !isSpace(nameStart[-1]) && !isQuote(nameStart[-1])
               && nameStart[-1] != u'=')
            --nameStart;
        const QStringView name(nameStart, nameEnd);
        return name == u"xmlns" || name.startsWith(u"xmlns:");
    }

    void skipDocumentType()
    {
        while (m_at < m_end) {
            const char16_t c = *m_at++;
            if (c == u'>')
                return;
            if (isQuote(c))
                skipQuoted(c);
            else if (c == u'[')
                skipInternalSubset();
        }
    }

    /// Moves past the declarations between "[" and "]". An entity may hold markup that becomes elements
    /// where it is referred to, and a parameter entity may declare such entities.
    void skipInternalSubset()
    {
        while (m_at < m_end) {
            const char16_t c = *m_at++;
            if (c == u']')
                return;
            // A reference to a parameter entity stands for declarations, and only expanding it would tell how
            // many attributes they give each element.
            if (c == u'%')
                m_verdict = Verdict::TooManyAttributes;
            if (c != u'<')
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
            const char16_t c = *m_at++;
            if (c == u'>')
                return;
            if (c == u'%') {
                m_entitiesMayHoldMarkup = true;
            } else if (isQuote(c)) {
                const bool holdsMarkup = holdsAnyOf(skipQuoted(c), "<&%");
                m_entitiesMayHoldMarkup |= isEntity && holdsMarkup;
                m_defaultAttributes += isAttributeList;
            }
        }
    }

    const char16_t *m_at;
    const char16_t *const m_end;
    const char16_t *m_tagStart = nullptr;
    int m_depth = 0;
    qsizetype m_elements = 0;
    qsizetype m_namespaceDeclarations = 0;
    bool m_entitiesMayHoldMarkup = false;
    qsizetype m_defaultAttributes = 0;
    Verdict m_verdict = Verdict::Acceptable;
};

} // namespace

bool admits(QStringView text, Verdict *verdict)
{
    const Verdict found = Scanner(text).run();
    if (verdict)
        *verdict = found;
    return found == Verdict::Acceptable;
}

} // namespace XmlShape
