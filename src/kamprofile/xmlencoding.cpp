#include "xmlencoding_p.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace XmlEncoding {

namespace {

// Stateless also reports a sequence that the end of the file cuts short.
constexpr auto DecoderFlags = QStringConverter::Flag::Stateless;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// Where @p content starts with an XML declaration: its name is followed by white space, which tells it from
/// an instruction whose target merely begins with "xml".
bool startsWithDeclaration(QByteArrayView content)
{
    return content.size() > 5 && content.startsWith("<?xml") && isSpace(content[5]);
}

/// The decoder that the XML declaration at the start of @p content names, read as ASCII. The declaration is
/// read by the XML grammar and nothing else: a name written with a character reference, a second encoding,
/// or anything else that the grammar does not allow gives an invalid decoder, so that the file is refused
/// as QDom would refuse a file that is not well-formed, and no second reading of an odd declaration can
/// choose another encoding than this one. Names are matched regardless of case, as XML asks.
QStringDecoder declaredDecoder(QByteArrayView content)
{
    static const QRegularExpression grammar(QRegularExpression::anchoredPattern(
        R"(<\?xml[ \t\r\n]+version[ \t\r\n]*=[ \t\r\n]*(["'])1\.[0-9]+\1)"
        R"((?:[ \t\r\n]+encoding[ \t\r\n]*=[ \t\r\n]*(["'])([A-Za-z][A-Za-z0-9._\-]*)\2)?)"
        R"((?:[ \t\r\n]+standalone[ \t\r\n]*=[ \t\r\n]*(["'])(?:yes|no)\4)?)"
        R"([ \t\r\n]*\?>)"));
    constexpr int EncodingName = 3;

    // No literal of the grammar holds "?>", so the declaration ends at the first.
    const qsizetype end = content.indexOf("?>");
    const QRegularExpressionMatch declaration =
        end < 0 ? QRegularExpressionMatch() : grammar.match(QString::fromLatin1(content.first(end + 2)));
    if (!declaration.hasMatch())
        return QStringDecoder();
    const QString name = declaration.captured(EncodingName);
    return name.isEmpty() ? QStringDecoder(QStringConverter::Utf8, DecoderFlags)
                          : QStringDecoder(name.toLatin1().constData(), DecoderFlags);
}

QStringDecoder decoderFor(QByteArrayView content)
{
    if (const auto marked = QStringConverter::encodingForData(content))
        return QStringDecoder(*marked, DecoderFlags);
    if (startsWithDeclaration(content))
        return declaredDecoder(content);
    return QStringDecoder(QStringConverter::Utf8, DecoderFlags);
}

} // namespace

std::optional<QString> decoded(QByteArrayView content)
{
    QStringDecoder decoder = decoderFor(content);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(content);
    // What a decoder cannot decode becomes U+FFFD, which QDom would take as text: a broken file must stay
    // refused, as QDom refused one in UTF-8 before. The decoders of UTF-16 and UTF-32 pass on lone
    // surrogates, which are no characters either.
    if (decoder.hasError() || !text.isValidUtf16())
        return std::nullopt;
    return text;
}

} // namespace XmlEncoding
