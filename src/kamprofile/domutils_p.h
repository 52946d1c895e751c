#pragma once

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QStringList>

/// Reading and changing template elements. A null element reads as empty and takes no change.
namespace Dom {

/// The child elements with @p tag, or all of them. It is a snapshot: the caller may move or remove them.
QList<QDomElement> children(const QDomNode &parent, const QString &tag = {});
/// The first child element of each tag, for looking up many tags in a wide element.
QHash<QString, QDomElement> firstChildrenByTag(const QDomNode &parent);
/// The element that is reached by taking the first child with each of @p tags in turn.
QDomElement descend(const QDomNode &from, const QStringList &tags);
/// The element after @p element in document order, children first; null after the document's last.
QDomElement next(const QDomElement &element);

/// The first text child, trimmed.
QString text(const QDomElement &element);
/// Replaces the text children by one at the end.
void setText(QDomElement &element, const QString &text);
/// Gives @p target the text of @p source, unless that is empty.
void copyText(QDomElement &target, const QDomElement &source);
/// The texts of the "item" children.
QStringList itemTexts(const QDomElement &parent);
/// The child with @p tag in the language @p lang, failing that the last English one, failing that null.
QDomElement translation(const QDomElement &element, const QString &tag, const QString &lang);

enum class Existing { Keep, Replace };
void copyAttributes(QDomElement &target, const QDomElement &source, Existing existing);

/// Appends a new element and returns it.
QDomElement appendElement(QDomElement &parent, const QString &tag);
/// Appends an "item" element that holds @p text.
void appendItem(QDomElement &parent, const QString &text);
/// Appends a deep copy of an element of any document and returns it.
QDomElement appendCopy(QDomElement &parent, const QDomElement &source);
void removeFirstChild(QDomElement &parent, const QString &tag);
void removeChildren(QDomElement &parent, const QString &tag);
/// Makes the element its parent's last child.
void moveToEnd(const QDomElement &element);

} // namespace Dom
