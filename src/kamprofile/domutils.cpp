/*
 * Finds, copies and edits elements of QDom trees. An element is a handle to a shared node, so the
 * elements returned here are live and a change through them changes the document. Lookups lean on
 * QDom returning null for any step from a null node; explicit null checks stand where an edit
 * would need an owner document.
 */
#include "domutils_p.h"

#include "profilekeys_p.h"

#include <utility>

namespace Dom {

QList<QDomElement> children(const QDomNode &parent, const QString &tag)
{
    // Collected before anything is returned, because a node that is removed during a walk loses
    // its link to the next sibling.
    QList<QDomElement> found;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag))
        found.append(child);
    return found;
}

QHash<QString, QDomElement> firstChildrenByTag(const QDomNode &parent)
{
    QHash<QString, QDomElement> found;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Keeps the first of several equal tags, in line with firstChildElement().
        if (const QString tag = child.tagName(); !found.contains(tag))
            found.insert(tag, child);
    }
    return found;
}

QDomElement descend(const QDomNode &from, const QStringList &tags)
{
    QDomNode node = from;
    // A missing tag makes the node null, and the remaining steps then stay null.
    for (const QString &tag : tags)
        node = node.firstChildElement(tag);
    return node.toElement();
}

QDomElement next(const QDomElement &element)
{
    QDomElement found = element.firstChildElement();
    // Without children, the search tries the next sibling of the element, then of its parent, and
    // so on upwards. In <a><b><c/></b><d/></a>, c has no sibling, so its parent b is tried and
    // gives d.
    for (QDomNode node = element; found.isNull() && !node.isNull(); node = node.parentNode())
        found = node.nextSiblingElement();
    return found;
}

QString text(const QDomElement &element)
{
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText())
            return child.nodeValue().trimmed();
    }
    return {};
}

void setText(QDomElement &element, const QString &text)
{
    if (element.isNull())
        return;
    for (QDomNode child = element.firstChild(); !child.isNull();) {
        // Steps on before the removal, since a removed node no longer knows its sibling. Child
        // elements stay in place.
        const QDomNode current = std::exchange(child, child.nextSibling());
        if (current.isText())
            element.removeChild(current);
    }
    element.appendChild(element.ownerDocument().createTextNode(text));
}

void copyText(QDomElement &target, const QDomElement &source)
{
    const QString sourceText = text(source);
    if (!sourceText.isEmpty())
        setText(target, sourceText);
}

QStringList itemTexts(const QDomElement &parent)
{
    QStringList texts;
    // An item without text adds an empty string, which keeps the positions in step with the items.
    for (const QDomElement &item : children(parent, Tag::Item))
        texts.append(text(item));
    return texts;
}

QDomElement translation(const QDomElement &element, const QString &tag, const QString &lang)
{
    QDomElement english;
    // An exact match ends the search. For "de_DE" among "en", "fr" and "en_US", the result is the
    // "en_US" child, the later of the two English ones.
    for (const QDomElement &child : children(element, tag)) {
        const QString childLang = child.attribute(Attr::Lang);
        if (childLang == lang)
            return child;
        if (childLang == u"en" || childLang == u"en_US")
            english = child;
    }
    return english;
}

void copyAttributes(QDomElement &target, const QDomElement &source, Existing existing)
{
    const QDomNamedNodeMap attributes = source.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        const QString name = attribute.nodeName();
        // With Keep, an attribute that the target already has wins, even if its value is empty.
        if (existing == Existing::Replace || !target.hasAttribute(name))
            target.setAttribute(name, attribute.nodeValue());
    }
}

QDomElement appendElement(QDomElement &parent, const QString &tag)
{
    if (parent.isNull())
        return {};
    return parent.appendChild(parent.ownerDocument().createElement(tag)).toElement();
}

void appendItem(QDomElement &parent, const QString &text)
{
    // A null parent gives a null item here, which setText() then ignores.
    QDomElement item = appendElement(parent, Tag::Item);
    setText(item, text);
}

QDomElement appendCopy(QDomElement &parent, const QDomElement &source)
{
    if (parent.isNull() || source.isNull())
        return {};
    // A node belongs to one document, so the source is imported as a deep copy first and stays
    // unchanged itself.
    return parent.appendChild(parent.ownerDocument().importNode(source, true)).toElement();
}

void removeFirstChild(QDomElement &parent, const QString &tag)
{
    const QDomElement child = parent.firstChildElement(tag);
    if (!child.isNull())
        parent.removeChild(child);
}

void removeChildren(QDomElement &parent, const QString &tag)
{
    // Goes through the snapshot, so removing does not disturb the loop.
    for (const QDomElement &child : children(parent, tag))
        parent.removeChild(child);
}

void moveToEnd(const QDomElement &element)
{
    QDomNode parent = element.parentNode();
    // removeChild() returns the same node rather than a copy, so existing handles to it remain
    // valid.
    parent.appendChild(parent.removeChild(element));
}

} // namespace Dom
