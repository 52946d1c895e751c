// Between a whole tree and a profile record.

#include "kaprofilepropertymanager_p.h"

#include "profiletree_p.h"

#include <kamprofile/extrastreams_p.h>
#include <kamprofile/kammultivalue.h>
#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kamprofileutils.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/qualitylist_p.h>
#include <kamprofile/variantutils_p.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>

#include <QFileInfo>

namespace {

using Private = KaProfilePropertyManagerPrivate;

// Declared ahead because the recursion is mutual: collect() hands groups to collectGroup() and
// collectSection(), and both call it again for the children.
void collect(const KaProperty *parent, KamProfileData &data, bool withQualities);

/// The values behind the entries of a quality list.
QStringList qualitiesOf(const KaProperty *list)
{
    // The keys of this map are entry indexes and may have gaps. Walking from 0 to the last key
    // keeps a gap as an empty text: with keys 0 and 2 the result has three texts, the middle one
    // empty. The isEmpty() test comes first because lastKey() must not be called on an empty map.
    const QMap<int, QVariant> data = ProfileTree::listManager(list)->enumData(list);
    QStringList qualities;
    for (int index = 0; !data.isEmpty() && index <= data.lastKey(); ++index) {
        const QString text = data.value(index).toString();
        if (text == EntryData::CustomQuality)
            qualities.append(ProfileTree::note(list, CustomQualityNote).toString());
        else if (text != EntryData::Calculator || list->propertyName() != ItemId::VideoQuality)
            qualities.append(text);
    }
    return qualities;
}

void collectQualities(const KaProperty *item, KamProfileData &data)
{
    // Only items that have a list manager carry qualities; all others are passed over.
    if (!ProfileTree::listManager(item))
        return;

    const QString id = item->propertyName();
    // The full name is compared first, for the two lists of the record itself. The last branch
    // then sees only names that differ from the plain audio id but have it as their base, and
    // files their list under the stream that extAuIndex() finds.
    if (id == ItemId::VideoQuality)
        data.videoItemData = QualityList::join(qualitiesOf(item));
    else if (id == ItemId::AudioQuality)
        data.audioItemData = QualityList::join(qualitiesOf(item));
    else if (ProfileTree::baseId(item) == ItemId::AudioQuality)
        KamProfileUtils::setAndCreateAudioQualityDataEx(&data, qualitiesOf(item),
                                                        data.extAu.extAuIndex(item));
}

bool isCollectable(const KaProperty *item)
{
    return !item->propertyName().isEmpty() && item->hasValue();
}

void collectValue(const KaProperty *item, KamProfileData &data)
{
    // propertyValue() is asked only about items with a name and a value. The rest go on with an
    // invalid QVariant.
    const QVariant value = isCollectable(item) ? KaProfilePropertyManager::propertyValue(item) : QVariant();
    if (!isUsable(value))
        return;

    // A stream number of zero or more files the value with that extra stream, under the id without
    // its stream part. A negative one means the item belongs to the record's own values, under its
    // full name.
    if (const int stream = data.extAu.extAuIndex(item); stream >= 0) {
        // The stream has to exist before a value can be set in it.
        ensureStream(data.extAu, stream);
        data.extAu.setExtAuValue(ProfileTree::baseId(item), storedText(value), stream);
    } else {
        KamProfileUtils::addStandardAuUrl(&data, item->propertyName(), value);
        data.values.insert(item->propertyName(), value);
    }
}

/// Qt's QMap::insert() of a whole map copies the map inserted into, which would make collecting a wide tree
/// take time quadratic in its groups.
void insertAll(QMap<QString, QVariant> &into, const QMap<QString, QVariant> &values)
{
    // A key that is already there gets the new value, so when two groups hold the same id, the one
    // collected last wins.
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        into.insert(value.key(), value.value());
}

/// A group list or group node is one extra stream, or else has its values filed under its text as well.
void collectSection(const KaProperty *section, KamProfileData &data, bool withQualities)
{
    // The children go into a record of their own first, so that their values can be told apart
    // from those already in data and filed as one set.
    KamProfileData nested;
    collect(section, nested, withQualities);

    if (const int stream = KamProfileUtils::getAudioStreamExIndexByProperty(section); stream >= 0) {
        KamProfileUtils::copyAudioStreamItemValue(&nested, &data, stream);
    } else if (!nested.values.isEmpty()) {
        insertAll(data.values, nested.values);
        // Sections with the same text share one map here, and the later one replaces equal ids.
        insertAll(data.groupValues[section->valueText()], nested.values);
    }
}

void collectGroup(const KaProperty *group, KamProfileData &data, bool withQualities)
{
    KamProfileData nested;
    collect(group, nested, withQualities);

    // Unlike a section, a group may hold several extra streams, so each one is copied over by its
    // number.
    for (const int stream : KamProfileUtils::getAudioStreamExIndexListByProperty(group)) {
        KamProfileUtils::copyAudioStreamItemValue(&nested, &data, stream);
        // Where this group gave the stream no list, the record's own must stay.
        const QString qualities =
            nested.extAu.validIndex(stream) ? nested.extAu.getExtAuQuality(stream) : QString();
        if (!qualities.isEmpty())
            data.extAu.setExtAuQuality(QualityList::split(qualities), stream);
    }
    insertAll(data.values, nested.values);
    // Quality lists found inside a group leave it only here, for the one group with this id. The
    // assignment is unconditional, so an empty list replaces what data held.
    if (withQualities && group->propertyName() == ItemId::Simple) {
        data.videoItemData = nested.videoItemData;
        data.audioItemData = nested.audioItemData;
    }
}

void collect(const KaProperty *parent, KamProfileData &data, bool withQualities)
{
    // An item's own value is filed before those of its children. Qualities are taken separately
    // from the value, so a list with nothing chosen still hands over its entries.
    for (const KaProperty *item : parent->subProperties()) {
        if (withQualities)
            collectQualities(item, data);
        collectValue(item, data);

        const QString kind = ProfileTree::kindOf(item);
        if (kind == DType::Group)
            collectGroup(item, data, withQualities);
        else if (DType::isGroupList(kind))
            collectSection(item, data, withQualities);
    }
}

bool isFileNameOf(const QString &text, const QString &url)
{
    // With the URL "/music/song.mp3", the text "song.mp3" matches and "other.mp3" does not. A URL
    // that is a bare file name equals the text, and then there is nothing to restore.
    return !text.isEmpty() && text != url && text == QFileInfo(url).fileName();
}

/// The tree shows only the file names of the audio sources.
/// One that was not edited stands for the URL it came from.
void restoreAudioUrls(const KamProfileData &before, KamProfileData &data)
{
    const QString standardUrl = before.extAu.getStandardAuUrl();
    if (isFileNameOf(data.extAu.getStandardAuUrl(), standardUrl))
        data.extAu.addStandardAuUrl(standardUrl);

    const QVariant itemUrl = before.values.value(ItemId::AudioStream);
    if (isFileNameOf(data.values.value(ItemId::AudioStream).toString(), itemUrl.toString()))
        data.values.insert(ItemId::AudioStream, itemUrl);

    // Only streams that existed before collecting have an earlier URL to go back to.
    for (int stream = 0; stream < before.extAu.extAuCounts(); ++stream) {
        const QString url = before.extAu.getExtAuUrl(stream);
        if (isFileNameOf(data.extAu.getExtAuUrl(stream), url))
            data.extAu.setExtAuValue(ItemId::AudioStream, url, stream);
    }
}

} // namespace

// Adds the tree's values to what data already holds, so ids that the tree lacks stay as they were.
// With bforsave the entries of the quality lists are collected too. The result is true even for a
// null property, which leaves data untouched.
bool KaProfilePropertyManager::getProfileData(const KaProperty *property, KamProfileData &data, bool bforsave)
{
    if (property) {
        // Taken before collect(), which overwrites the full URLs with the file names on show.
        const KamProfileData before = data;
        collect(property, data, bforsave);
        restoreAudioUrls(before, data);
    }
    return true;
}

// Adds an entry for each item that has no single value to give: the multi-value marker where the
// values differ, and an invalid QVariant where the item is unset or its list offers no choice.
void KaProfilePropertyManager::getUnsetItems(const KaProperty *property, KamProfileData &data)
{
    ProfileTree::walk(property, [&](const KaProperty *item) {
        const bool differs = Private::showsMultiValues(item);
        if (!isCollectable(item) || (item->isValid() && !differs && !ProfileTree::offersNoChoice(item)))
            return;

        const int stream = data.extAu.extAuIndex(item);
        // Must come before the map is taken by reference below, since that map belongs to the
        // stream.
        if (stream >= 0)
            ensureStream(data.extAu, stream);
        QVariantMap &values = stream >= 0 ? data.extAu.getExtAuDataMap(stream) : data.values;
        // An id that is already present keeps its value, so this never hides one that was
        // collected earlier.
        if (const QString id = ProfileTree::baseId(item); !values.contains(id))
            values.insert(id, differs ? multiValueMarker() : QVariant());
    });
}

// Returns nullopt when the record has no entry for the item, which is different from an entry
// holding an invalid QVariant: the first leaves the item alone, the second is written to it.
std::optional<QVariant> KaProfilePropertyManagerPrivate::recordValue(const KaProperty *item,
                                                                     const KamProfileData &data,
                                                                     KamExtAuProfileData &streams)
{
    const QString id = item->propertyName();
    // The parent is asked, so that an item below an extra stream does not take the standard value
    // stored under the same name.
    const bool inExtraStream = streams.extAuIndex(ProfileTree::parentOf(item)) >= 0;
    if (!inExtraStream && data.values.contains(id))
        return KamProfileUtils::getStandardAudioStreamName(&streams, id, data.values.value(id));
    // The tree may show more streams than the record has, and validIndex() turns those away.
    if (const int stream = streams.extAuIndex(item); streams.validIndex(stream))
        return streams.getExtAuValue(ProfileTree::baseId(item), stream);
    return std::nullopt;
}

bool KaProfilePropertyManager::setProfileData(const KaProperty *property, const KamProfileData &data)
{
    // A copy, because data is const and recordValue() takes the streams by non-const reference.
    KamExtAuProfileData streams = data.extAu;
    ProfileTree::walk(property, [&](KaProperty *item) {
        if (const auto value = Private::recordValue(item, data, streams))
            setPropertyValue(item, *value);
    });
    return true;
}
