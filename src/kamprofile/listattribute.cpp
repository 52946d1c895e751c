/*
 * Turns attribute text into lists and back, using the separator that the element itself names, and
 * fills in a missing option list from its counterpart.
 */
#include "listattribute_p.h"

#include "profilekeys_p.h"

#include <QRegularExpression>

namespace ListAttribute {

QStringList split(const QString &text, const QString &separator)
{
    static const QRegularExpression commaOrSemicolon(QStringLiteral(R"(\s*[,;]\s*)"),
                                                     QRegularExpression::UseUnicodePropertiesOption);
    // Without a separator, " a , b;c" gives " a", "b" and "c": white space at the ends of the text
    // stays.
    return separator.isEmpty() ? text.split(commaOrSemicolon) : text.split(separator);
}

QString join(const QStringList &entries, const QString &separator)
{
    return separator.isEmpty() ? entries.join(u',') : entries.join(separator);
}

QStringList read(const QDomElement &element, const QString &attribute)
{
    return split(element.attribute(attribute), element.attribute(Attr::ListSep));
}

void write(QDomElement &element, const QString &attribute, const QStringList &entries)
{
    element.setAttribute(attribute, join(entries, element.attribute(Attr::ListSep)));
}

void mirrorOptions(QDomElement &element)
{
    const bool hasLabels = element.hasAttribute(Attr::Items);
    const bool hasValues = element.hasAttribute(Attr::ItemData);
    // Presence decides, not content, so an attribute that is there but empty is not overwritten.
    if (hasLabels && !hasValues)
        element.setAttribute(Attr::ItemData, element.attribute(Attr::Items));
    else if (hasValues && !hasLabels)
        element.setAttribute(Attr::Items, element.attribute(Attr::ItemData));
}

void mirrorOptionsUnlessDerived(QDomElement &element)
{
    // A slash after the first character marks a derived item: "b/" has it at 1 and is skipped,
    // while "/vcodec" (0) and "ab" (-1) are mirrored.
    if (element.attribute(Attr::Id).indexOf(u'/') <= 0)
        mirrorOptions(element);
}

} // namespace ListAttribute
