// Reducing several profiles to what they share, so that they can be edited at once.

#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "kamprofiledata.h"
#include "listattribute_p.h"
#include "profilekeys_p.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace {

struct Options
{
    QStringList labels;
    QStringList values;
    QString separator;
};

bool offers(const QStringList &list, const QString &entry)
{
    return list.contains(entry, Qt::CaseInsensitive);
}

void intersect(QStringList &labels, QStringList &values, const QStringList &newLabels,
               const QStringList &newValues)
{
    if (labels.size() != values.size()) {
        labels.removeIf([&](const QString &label) { return !offers(newLabels, label); });
        values.removeIf([&](const QString &value) { return !offers(newValues, value); });
        return;
    }
    // Dropping a label without its value would hand that value to the next label.
    for (qsizetype i = labels.size() - 1; i >= 0; --i) {
        if (!offers(newLabels, labels.at(i)) || !offers(newValues, values.at(i))) {
            labels.removeAt(i);
            values.removeAt(i);
        }
    }
}

/// For each document, its section @p tag, or its root when there is no tag. A missing section is null.
QList<QDomElement> sectionsOf(const QList<QDomDocument *> &docs, const QString &tag = {})
{
    QList<QDomElement> sections;
    for (const QDomDocument *doc : docs)
        sections.append(tag.isEmpty() ? doc->documentElement()
                                      : doc->documentElement().firstChildElement(tag));
    return sections;
}

/// The options that the children @p tag of @p parents share; nothing when none of them has options.
std::optional<Options> commonOptions(const QList<QDomElement> &parents, const QString &tag)
{
    std::optional<Options> common;
    for (const QDomElement &parent : parents) {
        QDomElement item = parent.firstChildElement(tag);
        ListAttribute::mirrorOptions(item);
        if (!item.hasAttribute(Attr::Items))
            continue;

        const QStringList labels = ListAttribute::read(item, Attr::Items);
        const QStringList values = ListAttribute::read(item, Attr::ItemData);
        if (common)
            intersect(common->labels, common->values, labels, values);
        else
            common = Options{labels, values, {}};
        common->separator = item.attribute(Attr::ListSep);
    }
    return common;
}

/// The tags that occur among the children of every parent, sorted.
QStringList commonChildTags(const QList<QDomElement> &parents)
{
    std::optional<QSet<QString>> common;
    for (const QDomElement &parent : parents) {
        QSet<QString> tags;
        for (const QDomElement &child : Dom::children(parent))
            tags.insert(child.tagName());
        common = common ? tags.intersect(*common) : tags;
    }
    QStringList sorted = common ? common->values() : QStringList();
    sorted.sort();
    return sorted;
}

/// The item is bare but for its options: the shared templates supply the rest.
void appendCommonItem(QDomElement &merged, const QList<QDomElement> &parents, const QString &tag)
{
    QDomElement item = Dom::appendElement(merged, tag);
    const std::optional<Options> options = commonOptions(parents, tag);
    if (!options)
        return;
    if (!options->separator.isEmpty())
        item.setAttribute(Attr::ListSep, options->separator);
    ListAttribute::write(item, Attr::Items, options->labels);
    ListAttribute::write(item, Attr::ItemData, options->values);
}

/// The shared templates that all @p docs name, as far as their lists agree from the start.
QStringList commonTemplates(const KaProfileManagerPrivate &store, const QList<QDomDocument *> &docs)
{
    QStringList common = store.templateNames(docs.first()->documentElement());
    for (const QDomDocument *doc : docs) {
        const QStringList names = store.templateNames(doc->documentElement());
        const auto firstDifferent =
            std::mismatch(common.cbegin(), common.cend(), names.cbegin(), names.cend()).first;
        common.erase(firstDifferent, common.cend());
    }
    return common;
}

/// A new document whose root has the tag and the attributes of @p root.
QDomDocument emptyDocumentLike(const QDomElement &root)
{
    QDomDocument doc(KaProfileManagerPrivate::ComposedDocType);
    doc.appendChild(doc.importNode(root, false));
    return doc;
}

void copyTexts(QDomElement &merged, const QDomElement &section)
{
    Dom::copyText(merged, section);
    for (QDomElement &item : Dom::children(merged))
        Dom::copyText(item, section.firstChildElement(item.tagName()));
}

QList<QDomDocument *> pointersTo(QList<QDomDocument> &docs)
{
    QList<QDomDocument *> pointers;
    for (QDomDocument &doc : docs)
        pointers.append(&doc);
    return pointers;
}

QList<QDomDocument> composeDistinct(const KaProfileManager &store, const QList<KamProfileData *> &records)
{
    const QStringList tags = store.groupListTags();
    QSet<QString> keys;
    QList<QDomDocument> docs;
    for (const KamProfileData *record : records) {
        const QString key = record->genKey(tags);
        if (keys.contains(key))
            continue;
        keys.insert(key);
        docs.append(
            store.genDocumentTemplate(record->url, record->groupListTagValues(tags), record->fileType));
    }
    return docs;
}

} // namespace

QDomDocument KaProfileManager::mergeTemplates(const QList<KamProfileData *> &records) const
{
    if (records.isEmpty() || records.first()->url.isEmpty())
        return {};
    QList<QDomDocument> composed = composeDistinct(*this, records);
    if (composed.size() == 1)
        return composed.first();

    const QList<QDomDocument *> docs = pointersTo(composed);
    const QStringList templates = commonTemplates(*d, docs);
    if (templates.isEmpty())
        return {};

    QDomDocument merged;
    QDomElement root = merged.createElement(Tag::Format);
    merged.appendChild(root);
    root.setAttribute(Attr::Templates, ListAttribute::join(templates));
    root.setAttribute("version", "1.0");

    QStringList sectionTags = d->groupLists.tags + d->groups.tags;
    sectionTags.removeDuplicates();
    const QList<QDomElement> roots = sectionsOf(docs);
    for (const QString &tag : commonChildTags(roots)) {
        if (!sectionTags.contains(tag))
            appendCommonItem(root, roots, tag);
    }
    for (const QString &tag : std::as_const(sectionTags)) {
        const QDomElement section = mergeElements(docs, merged, tag);
        if (!section.isNull())
            root.appendChild(section);
    }
    return merged;
}

QDomDocument KaProfileManager::mergeGroupList(const QStringList &urls, const QString &tag,
                                              const QString &name) const
{
    QList<QDomDocument> composed;
    for (const QString &url : urls) {
        const QDomElement profile = d->root(url);
        if (profile.isNull())
            continue;
        composed.append(emptyDocumentLike(profile));
        QDomElement root = composed.last().documentElement();
        QDomElement section = Dom::appendCopy(root, profile.firstChildElement(tag));
        replacePreset(section, name);
    }
    if (composed.size() <= 1)
        return composed.value(0, QDomDocument(d->ComposedDocType));

    const QList<QDomDocument *> docs = pointersTo(composed);
    const QStringList templates = commonTemplates(*d, docs);
    if (templates.isEmpty())
        return {};

    const QDomElement firstRoot = docs.first()->documentElement();
    QDomDocument merged = emptyDocumentLike(firstRoot);
    QDomElement root = merged.documentElement();
    root.setAttribute(Attr::Templates, ListAttribute::join(templates));
    QDomElement section = mergeElements(docs, merged, tag);
    if (!section.isNull()) {
        root.appendChild(section);
        // The editor takes its values from this document, and would otherwise blank the choice just made.
        copyTexts(section, firstRoot.firstChildElement());
    }
    return merged;
}

QDomElement KaProfileManager::mergeElements(const QList<QDomDocument *> &docs, QDomDocument &target,
                                            const QString &tag) const
{
    QList<QDomElement> sections = sectionsOf(docs, tag);
    const QStringList itemTags = commonChildTags(sections);
    if (itemTags.isEmpty())
        return {};

    QDomElement merged = target.createElement(tag);
    for (const QString &itemTag : itemTags) {
        // A quality is an index into each profile's own bitrates, so its options cannot be intersected.
        if (itemTag == Tag::VideoQuality || itemTag == Tag::AudioQuality) {
            Dom::appendCopy(merged, sections.first().firstChildElement(itemTag));
            Dom::removeFirstChild(sections.first(), itemTag);
        } else {
            appendCommonItem(merged, sections, itemTag);
        }
    }
    return merged;
}

bool KaProfileManager::mergeItemData(const QList<QDomDocument *> &docs, const QString &groupTag,
                                     const QString &tag, QString &items, QString &itemData) const
{
    const std::optional<Options> common = commonOptions(sectionsOf(docs, groupTag), tag);
    items = common ? ListAttribute::join(common->labels, common->separator) : QStringLiteral("");
    itemData = common ? ListAttribute::join(common->values, common->separator) : QStringLiteral("");
    return common.has_value();
}

void KaProfileManager::mergeItemItemData(QStringList &items, QStringList &itemData,
                                         const QStringList &newItems, const QStringList &newItemData) const
{
    if (items.isEmpty() && itemData.isEmpty()) {
        items = newItems;
        itemData = newItemData;
    } else {
        intersect(items, itemData, newItems, newItemData);
    }
}
