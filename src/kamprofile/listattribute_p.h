#pragma once

#include <QDomElement>
#include <QStringList>

/// The lists that template elements hold in attributes such as "items" and "item_data".
namespace ListAttribute {

/// Splits at @p separator, taken literally. Without one, splits at "," and ";" and drops the white space
/// around them. Empty entries are kept, so an empty text is a list of one.
QStringList split(const QString &text, const QString &separator = {});
/// Joins with @p separator, or with "," when there is none.
QString join(const QStringList &entries, const QString &separator = {});

/// The attribute, split at the element's "list_sep".
QStringList read(const QDomElement &element, const QString &attribute);
/// Sets the attribute, joined with the element's "list_sep".
void write(QDomElement &element, const QString &attribute, const QStringList &entries);

/// Gives an element that has only one of "items" and "item_data" the other as a copy.
void mirrorOptions(QDomElement &element);
/// The same, except for derived items such as "b/", whose labels and values never stand in for each other.
void mirrorOptionsUnlessDerived(QDomElement &element);

} // namespace ListAttribute
