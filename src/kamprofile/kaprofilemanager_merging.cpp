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

/// The entries of a list, for finding one among them without regard to case.
class Offered
{
public:
    explicit Offered(const QStringList &entries)
    {
        for (const QString &entry : entries)
            m_entries.insert(folded(entry));
    }

    bool contains(const QString &entry) const { return m_entries.contains(folded(entry)); }

private:
    /// Equal for two texts exactly when they compare equal ignoring case.
    static QString folded(const QString &text)
    {
        QString folded;
        folded.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t character = text[i].unicode();
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                character = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
            folded.append(QChar::fromUcs4(QChar::toCaseFolded(character)));
        }
        return folded;
    }

    QSet<QString> m_entries;
};

void intersect(QStringList &labels, QStringList &values, const QStringList &newLabels,
               const QStringList &newValues)
{
    const Offered offeredLabels(newLabels);
    const Offered offeredValues(newValues);
    if (labels.size() != values.size()) {
        labels.removeIf([&](const QString &label) { return !offeredLabels.contains(label); });
        values.removeIf([&](const QString &value) { return !offeredValues.contains(value); });
        return;
    }
    // Dropping a label without its value would hand that value to the next label.
    QStringList keptLabels;
    QStringList keptValues;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (offeredLabels.contains(labels.at(i)) && offeredValues.contains(values.at(i))) {
            keptLabels.append(labels.at(i));
            keptValues.append(values.at(i));
        }
    }
    labels = keptLabels;
    values = keptValues;
}

/// Narrows @p common to the options of one more item. An item without options restricts nothing.
void narrow(std::optional<Options> &common, const QDomElement &item)
{
    const bool hasLabels = item.hasAttribute(Attr::Items);
    const bool hasValues = item.hasAttribute(Attr::ItemData);
    if (!hasLabels && !hasValues)
        return;

    const QStringList labels = ListAttribute::read(item, hasLabels ? Attr::Items : Attr::ItemData);
    const QStringList values = hasValues ? ListAttribute::read(item, Attr::ItemData) : labels;
    if (common)
        intersect(common->labels, common->values, labels, values);
    else
        common = Options{labels, values, {}};
    common->separator = item.attribute(Attr::ListSep);
}

/// Cuts @p common off where the shared templates of one more profile begin to differ from it.
void narrow(QStringList &common, const QStringList &names)
{
    common.erase(std::mismatch(common.cbegin(), common.cend(), names.cbegin(), names.cend()).first,
                 common.cend());
}

/// A new document whose root has the tag and the attributes of @p root.
QDomDocument emptyDocumentLike(const QDomElement &root)
{
    QDomDocument doc(KaProfileManagerPrivate::ComposedDocType);
    doc.appendChild(doc.importNode(root, false));
    return doc;
}

/// The children that several elements all have, with the options that they share.
///
/// It takes one element at a time, so that a thousand selected profiles need not all be composed at once.
class CommonItems
{
public:
    /// Starts with the children of @p first, whose document must outlive this.
    explicit CommonItems(const QDomElement &first, const QSet<QString> &ignoredTags = {})
        : m_first(first)
    {
        for (const QDomElement &child : Dom::children(first)) {
            if (!ignoredTags.contains(child.tagName()))
                m_items.insert(child.tagName(), std::nullopt);
        }
        add(first);
    }

    void add(const QDomElement &parent)
    {
        const QHash<QString, QDomElement> children = Dom::firstChildrenByTag(parent);
        for (auto item = m_items.begin(); item != m_items.end();) {
            const QDomElement child = children.value(item.key());
            if (child.isNull())
                item = m_items.erase(item);
            else
                narrow(*item++, child);
        }
    }

    bool isEmpty() const { return m_items.isEmpty(); }
    bool contains(const QString &tag) const { return m_items.contains(tag); }

    void appendTo(QDomElement &root) const
    {
        for (const auto &[tag, options] : m_items.asKeyValueRange())
            appendItem(root, tag, options);
    }

    /// A section for @p target that holds the items; null when there are none.
    QDomElement takeSection(QDomDocument &target)
    {
        if (m_items.isEmpty())
            return {};
        QDomElement section = target.createElement(m_first.tagName());
        for (const auto &[tag, options] : m_items.asKeyValueRange()) {
            // A quality is an index into each profile's own bitrates, so its options cannot be intersected.
            if (tag == Tag::VideoQuality || tag == Tag::AudioQuality) {
                Dom::appendCopy(section, m_first.firstChildElement(tag));
                Dom::removeFirstChild(m_first, tag);
            } else {
                appendItem(section, tag, options);
            }
        }
        return section;
    }

private:
    /// The item is bare but for its options: the shared templates supply the rest.
    static void appendItem(QDomElement &parent, const QString &tag, const std::optional<Options> &options)
    {
        QDomElement item = Dom::appendElement(parent, tag);
        if (!options)
            return;
        if (!options->separator.isEmpty())
            item.setAttribute(Attr::ListSep, options->separator);
        ListAttribute::write(item, Attr::Items, options->labels);
        ListAttribute::write(item, Attr::ItemData, options->values);
    }

    QDomElement m_first;
    QMap<QString, std::optional<Options>> m_items;
};

/// What several composed documents share.
class CommonProfile
{
public:
    CommonProfile(const KaProfileManagerPrivate &store, const QDomDocument &first)
        : m_store(store)
        , m_first(first)
        , m_sectionTags(sectionTags(store))
        , m_sectionIndexes(indexesOf(m_sectionTags))
        , m_templates(store.templateNames(first.documentElement()))
        , m_topLevel(first.documentElement(), QSet<QString>(m_sectionTags.cbegin(), m_sectionTags.cend()))
    {
        const QHash<QString, QDomElement> children = Dom::firstChildrenByTag(first.documentElement());
        for (const QString &tag : m_sectionTags)
            m_sections.append(CommonItems(children.value(tag)));
    }

    /// A copy of as much of @p profile as can still change the result. Most of a profile is texts, and
    /// sections that a large selection soon has nothing of in common.
    QDomDocument relevantPart(const QDomElement &profile) const
    {
        if (profile.isNull())
            return {};
        QDomDocument part = emptyDocumentLike(profile);
        for (const QDomElement &child : Dom::children(profile)) {
            const qsizetype section = m_sectionIndexes.value(child.tagName(), -1);
            const bool isSection = section >= 0;
            if (isSection ? !m_sections[section].isEmpty() : m_topLevel.contains(child.tagName()))
                part.documentElement().appendChild(part.importNode(child, isSection));
        }
        return part;
    }

    void add(const QDomDocument &doc)
    {
        const QDomElement root = doc.documentElement();
        narrow(m_templates, m_store.templateNames(root));
        m_topLevel.add(root);
        const QHash<QString, QDomElement> children = Dom::firstChildrenByTag(root);
        for (qsizetype i = 0; i < m_sections.size(); ++i)
            m_sections[i].add(children.value(m_sectionTags[i]));
    }

    /// Null when no shared template is common, since nothing could then complete the items.
    QDomDocument takeDocument()
    {
        if (m_templates.isEmpty())
            return {};

        QDomDocument merged;
        QDomElement root = merged.createElement(Tag::Format);
        merged.appendChild(root);
        root.setAttribute(Attr::Templates, ListAttribute::join(m_templates));
        root.setAttribute("version", "1.0");
        m_topLevel.appendTo(root);
        for (CommonItems &items : m_sections) {
            const QDomElement section = items.takeSection(merged);
            if (!section.isNull())
                root.appendChild(section);
        }
        return merged;
    }

private:
    static QStringList sectionTags(const KaProfileManagerPrivate &store)
    {
        QStringList tags = store.groupLists.tags + store.groups.tags;
        tags.removeDuplicates();
        return tags;
    }

    static QHash<QString, qsizetype> indexesOf(const QStringList &tags)
    {
        QHash<QString, qsizetype> indexes;
        for (qsizetype i = 0; i < tags.size(); ++i)
            indexes.insert(tags[i], i);
        return indexes;
    }

    const KaProfileManagerPrivate &m_store;
    const QDomDocument m_first;
    const QStringList m_sectionTags;
    const QHash<QString, qsizetype> m_sectionIndexes;
    QStringList m_templates;
    CommonItems m_topLevel;
    QList<CommonItems> m_sections;
};

/// The first of each set of records that are composed alike.
QList<const KamProfileData *> distinctRecords(const QList<KamProfileData *> &records, const QStringList &tags)
{
    QSet<QString> keys;
    QList<const KamProfileData *> distinct;
    for (const KamProfileData *record : records) {
        keys.insert(record->genKey(tags));
        if (keys.size() > distinct.size())
            distinct.append(record);
    }
    return distinct;
}

void copyTexts(QDomElement &merged, const QDomElement &section)
{
    Dom::copyText(merged, section);
    const QHash<QString, QDomElement> items = Dom::firstChildrenByTag(section);
    for (QDomElement &item : Dom::children(merged))
        Dom::copyText(item, items.value(item.tagName()));
}

} // namespace

QDomDocument KaProfileManager::mergeTemplates(const QList<KamProfileData *> &records) const
{
    if (records.isEmpty() || records.first()->url.isEmpty())
        return {};
    const QStringList &tags = d->groupLists.tags;
    QList<const KamProfileData *> others = distinctRecords(records, tags);
    const KamProfileData *leader = others.takeFirst();
    const QDomDocument first =
        genDocumentTemplate(leader->url, leader->groupListTagValues(tags), leader->fileType);
    if (others.isEmpty())
        return first;

    CommonProfile common(*d, first);
    for (const KamProfileData *record : std::as_const(others)) {
        const QDomDocument part = common.relevantPart(d->root(record->url));
        QDomElement root = part.documentElement();
        d->composeCopy(*this, root, record->groupListTagValues(tags), record->fileType);
        common.add(part);
    }
    return common.takeDocument();
}

QDomDocument KaProfileManager::mergeGroupList(const QStringList &urls, const QString &tag,
                                              const QString &name) const
{
    const auto compose = [&](const QString &url) {
        const QDomElement profile = d->root(url);
        const QDomDocument doc = emptyDocumentLike(profile);
        QDomElement root = doc.documentElement();
        QDomElement section = Dom::appendCopy(root, profile.firstChildElement(tag));
        replacePreset(section, name);
        return doc;
    };

    QStringList others = urls;
    others.removeIf([this](const QString &url) { return !d->document(url); });
    if (others.isEmpty())
        return QDomDocument(d->ComposedDocType);
    const QDomDocument first = compose(others.takeFirst());
    if (others.isEmpty())
        return first;

    const QDomElement firstRoot = first.documentElement();
    QStringList templates = d->templateNames(firstRoot);
    CommonItems items(firstRoot.firstChildElement());
    for (const QString &url : std::as_const(others)) {
        const QDomDocument doc = compose(url);
        narrow(templates, d->templateNames(doc.documentElement()));
        items.add(doc.documentElement().firstChildElement());
    }
    if (templates.isEmpty())
        return {};

    QDomDocument merged = emptyDocumentLike(firstRoot);
    QDomElement root = merged.documentElement();
    root.setAttribute(Attr::Templates, ListAttribute::join(templates));
    QDomElement section = items.takeSection(merged);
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
    if (docs.isEmpty())
        return {};
    CommonItems items(docs.first()->documentElement().firstChildElement(tag));
    for (const QDomDocument *doc : docs.sliced(1))
        items.add(doc->documentElement().firstChildElement(tag));
    return items.takeSection(target);
}

bool KaProfileManager::mergeItemData(const QList<QDomDocument *> &docs, const QString &groupTag,
                                     const QString &tag, QString &items, QString &itemData) const
{
    const QStringList path = groupTag.isEmpty() ? QStringList{tag} : QStringList{groupTag, tag};
    std::optional<Options> common;
    for (const QDomDocument *doc : docs) {
        QDomElement item = Dom::descend(doc->documentElement(), path);
        ListAttribute::mirrorOptions(item);
        narrow(common, item);
    }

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
