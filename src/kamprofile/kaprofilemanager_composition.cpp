// Turning a profile into the document that the editor shows: its presets first, then the shared templates.

#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "kamprofileutils.h"
#include "listattribute_p.h"
#include "profilekeys_p.h"

#include <QDebug>

#include <algorithm>

namespace {

/// The child of a stream section that lists its presets; null for any other element.
QDomElement codecListOf(const QDomElement &section)
{
    if (section.tagName() == Tag::VideoStream)
        return section.firstChildElement(Tag::VideoCodec);
    if (section.tagName() == Tag::AudioStream)
        return section.firstChildElement(Tag::AudioCodec);
    return {};
}

QString defaultPresetOf(const QDomElement &section)
{
    const bool hasCodecs = section.tagName() == Tag::VideoStream || section.tagName() == Tag::AudioStream;
    return (hasCodecs ? codecListOf(section) : section).attribute(Attr::Default);
}

bool isStream(const QDomElement &section)
{
    return std::find(std::begin(Tag::Streams), std::end(Tag::Streams), section.tagName())
           != std::end(Tag::Streams);
}

/// Changes the item of @p change's tag, among @p items of @p section, or else adds a copy of @p change.
void applyOverride(QDomElement &section, QHash<QString, QDomElement> &items, QDomElement change)
{
    QDomElement &item = items[change.tagName()];
    if (item.isNull()) {
        item = Dom::appendCopy(section, change);
        return;
    }
    ListAttribute::mirrorOptions(change);
    Dom::copyAttributes(item, change, Dom::Existing::Replace);
    Dom::copyText(item, change);
}

/// Puts a copy of a codec template's @p body, as @p preset changes it, in the place of @p section.
QDomElement rebuildSection(const QDomElement &section, const QDomElement &body, const QDomElement &preset)
{
    QDomElement rebuilt = section.ownerDocument().importNode(body, true).toElement();
    rebuilt.setTagName(section.tagName());
    Dom::copyAttributes(rebuilt, section, Dom::Existing::Replace);
    QHash<QString, QDomElement> items = Dom::firstChildrenByTag(rebuilt);
    for (const QDomElement &change : Dom::children(preset))
        applyOverride(rebuilt, items, change);
    section.parentNode().replaceChild(rebuilt, section);
    return rebuilt;
}

/// What the codec list of a stream section offers and shows.
struct CodecChoice
{
    QStringList names;
    QStringList codecs;
    QString chosen;
};

/// The presets of a TV format are its TV systems, which have a list of their own and all share one codec.
void reduceToTvCodec(QDomElement &section, CodecChoice &choice)
{
    const QDomElement codec = section.firstChildElement(Tag::Codec);
    if (!codec.isNull()) {
        section.setAttribute(Attr::DvCodec, codec.text());
        choice.names = choice.codecs = QStringList(codec.text());
    }
    choice.chosen = choice.names.first();
}

void fillCodecList(QDomElement &section, QDomElement &codecList, const CodecChoice &choice)
{
    if (codecList.isNull())
        return;
    section.insertBefore(codecList, section.firstChild());
    codecList.setAttribute(Attr::ItemData, ListAttribute::join(choice.codecs));
    codecList.setAttribute(Attr::Items, ListAttribute::join(choice.names));
    Dom::setText(codecList, choice.chosen);
}

void removeTimeRange(QDomElement &root)
{
    Dom::removeFirstChild(root, Tag::StartTime);
    Dom::removeFirstChild(root, Tag::Duration);
}

void adaptToPictures(QDomElement &root)
{
    QDomElement simple = root.firstChildElement(Tag::Simple);
    QDomElement delay = simple.firstChildElement(Tag::TimeDelay);
    if (delay.isNull())
        delay = Dom::appendElement(simple, Tag::TimeDelay);
    delay.setAttribute(Attr::Visible, AttrValue::True);
    removeTimeRange(root);
}

void reduce(QDomElement &root)
{
    QDomElement simple = root.firstChildElement(Tag::Simple);
    Dom::removeFirstChild(simple, QStringLiteral("split"));
    Dom::removeFirstChild(simple, QStringLiteral("filename"));
    removeTimeRange(root);
}

bool isExtraStream(const QDomElement &element)
{
    return element.attribute(Attr::Id).contains(u"/audiostream_");
}

bool isExtraQuality(const QDomElement &element)
{
    return element.attribute(Attr::Id).contains(u"ab/_");
}

bool isExtra(const QDomElement &element)
{
    return isExtraStream(element) || isExtraQuality(element);
}

QDomNode counterpartIn(const QDomDocument &doc, const QDomNode &node)
{
    if (node.isDocument())
        return doc;
    if (!node.isElement())
        return {};

    // The extra streams share their tags with the standard one, and stand before it once it has been moved.
    const QString tag = node.nodeName();
    QDomElement child = counterpartIn(doc, node.parentNode()).firstChildElement(tag);
    while (isExtra(child))
        child = child.nextSiblingElement(tag);
    return child;
}

QDomElement definitionOf(const QDomElement &element, const QList<QDomDocument *> &templates)
{
    for (const QDomDocument *shared : templates) {
        const QDomElement definition = counterpartIn(*shared, element).toElement();
        if (!definition.isNull())
            return definition;
    }
    return {};
}

void completeFrom(QDomElement &element, const QDomElement &definition)
{
    // An element's own labels are also its values: they must not pair up with the definition's.
    if (element.hasAttribute(Attr::Items))
        ListAttribute::mirrorOptions(element);
    Dom::copyAttributes(element, definition, Dom::Existing::Keep);
    ListAttribute::mirrorOptionsUnlessDerived(element);
    if (Dom::text(element).isEmpty())
        Dom::copyText(element, definition);
}

/// Gives each option the label that its value has in the definition, which may offer more or other options.
void relabelByValue(QStringList &items, const QDomElement &element, const QDomElement &definition,
                    const QStringList &labels)
{
    const QStringList values = ListAttribute::read(element, Attr::ItemData);
    QHash<QString, qsizetype> definedPlaces;
    const QStringList definedValues = ListAttribute::read(definition, Attr::ItemData);
    for (qsizetype i = definedValues.size() - 1; i >= 0; --i)
        definedPlaces.insert(definedValues[i], i);
    for (qsizetype i = 0; i < std::min(values.size(), items.size()); ++i)
        items[i] = labels.value(definedPlaces.value(values[i], -1), items[i]);
}

void translateOptions(QDomElement &element, const QDomElement &definition, const QString &lang)
{
    QStringList items = ListAttribute::read(element, Attr::Items);
    const QDomElement translated = Dom::translation(definition, QStringLiteral("label_items"), lang);
    if (!translated.isNull()) {
        const QStringList labels =
            ListAttribute::split(Dom::text(translated), definition.attribute(Attr::ListSep));
        if (labels.size() == items.size())
            items = labels;
        else
            relabelByValue(items, element, definition, labels);
    }
    ListAttribute::write(element, Attr::Items, items);
}

/// Fills in what @p element lacks from its @p definition, in the language @p lang.
void translate(QDomElement &element, const QDomElement &definition, const QString &lang)
{
    completeFrom(element, definition);
    for (const auto &[tag, attribute] :
         {std::pair(Tag::Label, Attr::Label), std::pair(Tag::Desc, Attr::Desc)}) {
        const QDomElement translated = Dom::translation(definition, tag, lang);
        if (!translated.isNull())
            element.setAttribute(attribute, Dom::text(translated));
    }
    if (element.hasAttribute(Attr::Items))
        translateOptions(element, definition, lang);
}

/// The child elements of one parent by tag, without the extra streams. The first of a tag is the one that
/// its tag path leads to.
class ChildrenByTag
{
public:
    explicit ChildrenByTag(const QDomNode &parent)
    {
        for (QDomElement child = parent.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            if (!isExtra(child))
                m_children[child.tagName()].append(child);
        }
    }

    QDomElement first(const QString &tag) const { return m_children.value(tag).value(0); }

    /// The first with @p tag, which then counts as the last, as moving it to the end of its parent makes it.
    QDomElement takeFirst(const QString &tag)
    {
        const auto found = m_children.find(tag);
        if (found == m_children.end())
            return {};
        found->append(found->takeFirst());
        return found->last();
    }

private:
    QHash<QString, QList<QDomElement>> m_children;
};

/// Completes a document from its templates. Each element is found through its parent, whose children are
/// looked up by tag, so that no tag path is walked from the root and no row of siblings searched again.
class Completion
{
public:
    Completion(const QList<QDomDocument *> &templates, const QString &lang)
        : m_templates(templates)
        , m_lang(lang)
    {
    }

    /// The elements of @p shared's root, as they stand there, applied to @p doc.
    void apply(QDomDocument &doc, const QDomDocument &shared) const
    {
        const QString rootTag = shared.documentElement().tagName();
        QList<QDomElement> definitionRoots;
        for (const QDomDocument *source : m_templates)
            definitionRoots.append(ChildrenByTag(*source).first(rootTag));
        applyChildren(shared.documentElement(), ChildrenByTag(doc).first(rootTag), definitionRoots);
    }

    /// Moves @p target to the end of its parent and completes it, after its children if @p element is a
    /// container. @p definitions are the elements of @p target's tag path in each template, or null.
    void apply(const QDomElement &element, QDomElement target, const QList<QDomElement> &definitions) const
    {
        if (DType::isContainer(element.attribute(Attr::DType)))
            applyChildren(element, target, definitions);
        Dom::moveToEnd(target);
        const auto definition =
            std::find_if(definitions.cbegin(), definitions.cend(),
                         [](const QDomElement &candidate) { return !candidate.isNull(); });
        translate(target, definition == definitions.cend() ? QDomElement() : *definition, m_lang);
    }

private:
    void applyChildren(const QDomElement &element, const QDomElement &target,
                       const QList<QDomElement> &definitions) const
    {
        ChildrenByTag targets(target);
        QList<ChildrenByTag> sources;
        for (const QDomElement &definition : definitions)
            sources.append(ChildrenByTag(definition));

        for (const QDomElement &child : Dom::children(element)) {
            const QString tag = child.tagName();
            const QDomElement childTarget = targets.takeFirst(tag);
            if (childTarget.isNull())
                continue;
            QList<QDomElement> childDefinitions;
            for (const ChildrenByTag &source : std::as_const(sources))
                childDefinitions.append(source.first(tag));
            apply(child, childTarget, childDefinitions);
        }
    }

    const QList<QDomDocument *> &m_templates;
    const QString m_lang;
};

QDomElement firstChildById(const QDomElement &parent, const QString &id)
{
    QDomElement found;
    KamProfileUtils::findQDomElementByID(parent, id, found);
    return found;
}

QDomElement lastChildById(const QDomElement &parent, const QString &id)
{
    QDomElement child = parent.lastChildElement();
    while (!child.isNull() && child.attribute(Attr::Id) != id)
        child = child.previousSiblingElement();
    return child;
}

QDomElement firstSectionItem(const QDomElement &root, const QStringList &sectionTags, const QString &id)
{
    const QHash<QString, QDomElement> sections = Dom::firstChildrenByTag(root);
    for (const QString &tag : sectionTags) {
        const QDomElement item = firstChildById(sections.value(tag), id);
        if (!item.isNull())
            return item;
    }
    return {};
}

bool sameSection(const QDomElement &first, const QDomElement &second)
{
    if (first.isNull() || second.isNull())
        return first.isNull() == second.isNull();
    if (!first.hasChildNodes() && !second.hasChildNodes())
        return true;
    const QString text = Dom::text(first);
    return !text.isEmpty() && text == Dom::text(second);
}

} // namespace

QDomDocument KaProfileManager::genDocumentTemplate(const QString &url, const QStringList &presets,
                                                   const QString &fileType) const
{
    const QDomElement profile = d->root(url);
    if (profile.isNull())
        return {};

    QDomDocument doc(d->ComposedDocType);
    QDomElement root = doc.appendChild(doc.importNode(profile, true)).toElement();
    d->composeCopy(*this, root, presets, fileType);
    return doc;
}

void KaProfileManagerPrivate::composeCopy(const KaProfileManager &store, QDomElement &root,
                                          const QStringList &presets, const QString &fileType) const
{
    // Each section is replaced by its rebuilt self, which leaves those of the other tags where they were.
    const QHash<QString, QDomElement> sections = Dom::firstChildrenByTag(root);
    for (qsizetype i = 0; i < groupLists.tags.size(); ++i) {
        QDomElement section = sections.value(groupLists.tags[i]);
        store.replacePreset(section, presets.value(i));
    }

    if (fileType == FileType::Picture || fileType == FileType::Pictures)
        adaptToPictures(root);
    if (reducedTemplates)
        reduce(root);
}

void KaProfileManager::replacePreset(QDomElement &element, const QString &name) const
{
    if (element.isNull())
        return;
    const auto bodyOf = [this](const QDomElement &preset) {
        return d->root(preset.attribute(Attr::Href)).firstChildElement();
    };

    const QList<QDomElement> presets = Dom::children(element, Tag::Preset);
    CodecChoice choice;
    choice.chosen = name.isEmpty() ? defaultPresetOf(element) : name;
    for (const QDomElement &preset : presets) {
        // Names and codecs pair by position, so a missing codec still takes up its entry.
        choice.names.append(preset.attribute(Attr::Name));
        choice.codecs.append(bodyOf(preset).firstChildElement(Tag::Codec).text());
    }

    // Taken out first: a node that outlives its parent goes on pointing to its freed siblings.
    QDomElement codecList = element.removeChild(codecListOf(element)).toElement();
    const QDomElement preset = presets.value(choice.names.indexOf(choice.chosen));
    if (const QDomElement body = bodyOf(preset); !body.isNull())
        element = rebuildSection(element, body, preset);
    if (!preset.isNull() && !isStream(element))
        Dom::setText(element, preset.attribute(Attr::Href));
    Dom::removeChildren(element, Tag::Preset);

    if (!preset.firstChildElement(QStringLiteral("tv_system")).isNull()) {
        reduceToTvCodec(element, choice);
        codecList.setAttribute(Attr::Default, choice.chosen);
    }
    fillCodecList(element, codecList, choice);
}

void KaProfileManager::applyTemplates(QDomDocument &doc) const
{
    QList<QDomDocument *> templates;
    for (const QString &name : d->templateNames(doc.documentElement())) {
        if (QDomDocument *shared = d->document(name))
            templates.append(shared);
        else
            // Written out by hand: Qt's quoting would double a backslash of the name and drop the last blank.
            qDebug().noquote().nospace() << '"' << name << "\"  is not in the templates. ";
    }
    applyTemplates(doc, templates);
    retranslateExtAudioTpl(doc);
}

void KaProfileManager::applyTemplates(QDomDocument &doc, const QList<QDomDocument *> &templates) const
{
    const Completion completion(templates, d->lang);
    // The last move decides an element's place, and that is to be the first template's.
    for (auto shared = templates.crbegin(); shared != templates.crend(); ++shared)
        completion.apply(doc, **shared);
}

void KaProfileManager::applyTemplates(QDomDocument &doc, const QDomElement &definition,
                                      const QList<QDomDocument *> &templates) const
{
    const QDomElement element = findElementByTagPath(definition, doc);
    if (element.isNull())
        return;
    QList<QDomElement> definitions;
    for (const QDomDocument *shared : templates)
        definitions.append(counterpartIn(*shared, element).toElement());
    Completion(templates, d->lang).apply(definition, element, definitions);
}

QDomElement KaProfileManager::findElementByTagPath(const QDomElement &element, const QDomDocument &doc) const
{
    return counterpartIn(doc, element).toElement();
}

void KaProfileManager::translateElement(QDomElement &element, const QList<QDomDocument *> &templates) const
{
    translate(element, definitionOf(element, templates), d->lang);
}

void KaProfileManager::refreshSimpleGroup(QDomDocument &doc) const
{
    const QDomElement root = doc.documentElement();
    for (const QLatin1StringView id : {ItemId::VideoSize, ItemId::Channels}) {
        QDomElement copy = lastChildById(root.firstChildElement(Tag::Simple), id);
        const QDomElement original = firstSectionItem(root, d->groupLists.tags, id);
        if (original.isNull())
            continue;
        for (const QLatin1StringView list : {Attr::ItemData, Attr::Items})
            copy.setAttribute(list, original.attribute(list));
    }
}

bool KaProfileManager::sameTemplates(const QDomDocument &first, const QDomDocument &second) const
{
    if (first.isNull() != second.isNull())
        return false;
    const QDomElement firstRoot = first.documentElement();
    const QDomElement secondRoot = second.documentElement();
    if (firstRoot.isNull() || secondRoot.isNull())
        return firstRoot.isNull() == secondRoot.isNull();
    if (firstRoot.attribute(Attr::UniqueId) != secondRoot.attribute(Attr::UniqueId))
        return false;

    if (d->comparedSections.isEmpty())
        d->comparedSections << Tag::Simple << d->groupLists.tags;
    const QHash<QString, QDomElement> firstSections = Dom::firstChildrenByTag(firstRoot);
    const QHash<QString, QDomElement> secondSections = Dom::firstChildrenByTag(secondRoot);
    return std::all_of(d->comparedSections.cbegin(), d->comparedSections.cend(), [&](const QString &tag) {
        return sameSection(firstSections.value(tag), secondSections.value(tag));
    });
}

void KaProfileManager::retranslateExtAudioTpl(QDomDocument &doc) const
{
    retranslateExtAudioStream(doc);
    retranslateExtSimpleAudioQuality(doc);
}

void KaProfileManager::retranslateExtAudioStream(QDomDocument &doc) const
{
    const QDomElement root = doc.documentElement();
    const QDomElement standard = lastChildById(root, ItemId::AudioStream);
    for (QDomElement &child : Dom::children(root)) {
        if (!isExtraStream(child))
            continue;
        Dom::moveToEnd(child);
        retranslateExtAudioTpl(child, standard);
    }
}

void KaProfileManager::retranslateExtSimpleAudioQuality(QDomDocument &doc) const
{
    QDomElement simple = firstChildById(doc.documentElement(), ItemId::Simple);
    const QDomElement standard = lastChildById(simple, ItemId::AudioQuality);
    if (standard.isNull())
        return;

    QDomElement previous = firstChildById(simple, ItemId::AudioQuality);
    for (QDomElement &child : Dom::children(simple)) {
        if (!isExtraQuality(child))
            continue;
        simple.insertAfter(simple.removeChild(child), previous);
        retranslateExtAudioTpl(child, standard);
        previous = child;
    }
}

void KaProfileManager::retranslateExtAudioTpl(QDomElement &target, const QDomElement &source) const
{
    const auto copyTexts = [this](QDomElement &to, const QDomElement &from, QLatin1StringView tagWithLabels) {
        retranslateExtAudioTpl(to, from, Attr::Desc);
        retranslateExtAudioTpl(to, from, Attr::Label);
        if (to.tagName() == tagWithLabels)
            retranslateExtAudioTpl(to, from, Attr::Items);
    };

    copyTexts(target, source, Tag::AudioQuality);
    QDomElement sourceChild = source.firstChildElement();
    for (QDomElement &child : Dom::children(target)) {
        copyTexts(child, sourceChild, QLatin1StringView("channels"));
        sourceChild = sourceChild.nextSiblingElement();
    }
}

void KaProfileManager::retranslateExtAudioTpl(QDomElement &target, const QDomElement &source,
                                              const QString &attribute) const
{
    const QString text = source.attribute(attribute);
    if (!text.isEmpty())
        target.setAttribute(attribute, text);
}
