#include "patterns_p.h"

namespace {

constexpr QRegularExpression::PatternOptions TemplateOptions =
    QRegularExpression::DotMatchesEverythingOption | QRegularExpression::UseUnicodePropertiesOption;

/// Cuts a pattern into escapes, counts without a minimum, and single characters.
QStringList tokenize(const QString &pattern)
{
    static const QRegularExpression token(
        QStringLiteral(R"(\\x[[:xdigit:]]{1,4}|\\0[0-7]{1,3}|\\.|\{,\d*\}|.)"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList tokens;
    for (const QRegularExpressionMatch &match : token.globalMatch(pattern))
        tokens.append(match.captured());
    return tokens;
}

bool isClassEscape(const QString &token)
{
    return token.size() == 2 && token.front() == u'\\' && QStringView(u"dDsSwW").contains(token.back());
}

/// Without braces, Qt would read only the first two digits of a character code.
QString withBracedCode(const QString &token)
{
    if (token.size() > 2 && token.startsWith(u"\\x"))
        return QStringLiteral("\\x{%1}").arg(token.mid(2));
    if (token.size() > 2 && token.startsWith(u"\\0"))
        return QStringLiteral("\\o{%1}").arg(token.mid(2));
    return token;
}

/// Converts the character class that opens at @p position, and leaves that at its closing bracket.
QString convertClass(const QStringList &tokens, qsizetype &position)
{
    QString converted = tokens.at(position++);
    if (tokens.value(position) == u"^")
        converted += tokens.at(position++);

    // A bracket that comes first is a member of the class, not its end.
    for (const qsizetype first = position; position < tokens.size(); ++position) {
        const QString &token = tokens.at(position);
        const bool bordersOnClass =
            isClassEscape(tokens.at(position - 1)) || isClassEscape(tokens.value(position + 1));
        converted += token == u"-" && bordersOnClass ? QStringLiteral("\\-") : withBracedCode(token);
        if (token == u"]" && position > first)
            break;
    }
    return converted;
}

} // namespace

QRegularExpression Patterns::acceptAll()
{
    static const QRegularExpression expression(QStringLiteral(".*"), TemplateOptions);
    return expression;
}

QRegularExpression Patterns::fromTemplate(const QString &pattern)
{
    const QStringList tokens = tokenize(pattern);
    QString converted;
    for (qsizetype position = 0; position < tokens.size(); ++position) {
        const QString &token = tokens.at(position);
        if (token == u"[")
            converted += convertClass(tokens, position);
        else if (token.startsWith(u"{,"))
            converted += QStringLiteral("{0") + token.mid(1);
        else
            converted += withBracedCode(token);
    }
    return QRegularExpression(converted, TemplateOptions);
}

bool Patterns::accepts(const QRegularExpression &expression, const QString &text)
{
    // Validity comes first: anchoring can turn an invalid pattern such as "a)(b" into a valid one.
    if (expression == acceptAll() || !expression.isValid())
        return true;
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(expression.pattern()),
                                      expression.patternOptions());
    return anchored.match(text).hasMatch();
}
