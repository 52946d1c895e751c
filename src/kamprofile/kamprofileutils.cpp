/*
 * Connects item ids that carry a stream suffix with the extra streams of a record. The suffix
 * functions turn a name into a stream index, and the record functions use that index to read, set
 * or copy values and quality lists through KamExtAuProfileData. A quality index and its bitrate
 * are stored as a pair, whichever of the two the caller has. The element functions find template
 * elements by id and put the suffix on their ids.
 */
#include "kamprofileutils.h"

#include "domutils_p.h"
#include "extrastreams_p.h"
#include "kamprofiledata.h"
#include "profilekeys_p.h"
#include "qualitylist_p.h"
#include "tracelog_p.h"
#include "variantutils_p.h"

#include <QFileInfo>

#include <algorithm>

namespace {

/// The failure points, by the numbers under which the trace log knows them.
enum class Failure {
    NoStreamQuality = 113,
    NoSourceStream = 245,
};

void trace(Failure failure)
{
    // Those who read the logs know this file by this spelling.
    logFailure("kamprofile/kaprofileultils", int(failure));
}

constexpr qsizetype SuffixLength = 2;

// A QDomElement passed by value still refers to the same node, so the change reaches the document.
void appendToId(QDomElement element, const QString &suffix)
{
    const QString id = element.attribute(Attr::Id);
    if (!id.isEmpty())
        element.setAttribute(Attr::Id, id + suffix);
}

} // namespace

int KamProfileUtils::audioStreamSuffixIndex(const QString &name)
{
    // Only one digit counts: "ab/_2" gives 2, while "ab/_12" gives -1 because the last character
    // but one is "1".
    if (name.size() < SuffixLength || name.at(name.size() - SuffixLength) != u'_')
        return -1;
    const char16_t digit = name.back().unicode();
    return digit >= u'0' && digit <= u'9' ? digit - u'0' : -1;
}

QString KamProfileUtils::removeAudioStreamSuffix(const QString &name)
{
    return audioStreamSuffixValid(audioStreamSuffixIndex(name)) ? name.chopped(SuffixLength) : name;
}

bool KamProfileUtils::audioStreamSuffixValid(int index)
{
    return index >= 0;
}

bool KamProfileUtils::audioStreamSuffixListValid(const QSet<int> &indexes)
{
    return !indexes.isEmpty() && std::all_of(indexes.begin(), indexes.end(), audioStreamSuffixValid);
}

// The smallest count among the records, so each index below it has a stream in every one of them.
int KamProfileUtils::getMinExtAuStreamNum(const QList<KamProfileData *> &records)
{
    int count = records.isEmpty() ? 0 : records.first()->extAu.extAuCounts();
    for (const KamProfileData *record : records)
        count = std::min(count, record->extAu.extAuCounts());
    return count;
}

void KamProfileUtils::setAndCreateAudioQualityDataEx(KamProfileData *record, const QStringList &list,
                                                     int index)
{
    if (!audioStreamSuffixValid(index))
        return;
    // Must come before the quality list is set, since setExtAuQuality() changes nothing without a
    // stream.
    ensureStream(record->extAu, index);
    record->extAu.setExtAuQuality(list, index);
}

QStringList KamProfileUtils::getAudioQualityDataExList(const KamProfileData *record, const QString &,
                                                       int index)
{
    return audioStreamSuffixValid(index) ? QualityList::split(record->extAu.getExtAuQuality(index))
                                         : QStringList();
}

void KamProfileUtils::setAudioBitrateDataEx(KamProfileData *record, const QVariant &value, const QString &id,
                                            int index)
{
    if (!audioStreamSuffixValid(index) || id != ItemId::AudioQuality)
        return;
    KamExtAuProfileData &streams = record->extAu;
    // The value is a position here: with the list "320|192|128", 1 stores "1" under the quality id
    // and "192" as the bitrate. Text that is no number converts to 0 and picks the first entry.
    const QString bitrate = streams.getExtAuQuality(index, value.toInt());
    streams.setExtAuValue(id, storedText(value), index);
    streams.setExtAuValue(ItemId::AudioBitrate, bitrate, index);
}

void KamProfileUtils::setAudioQualityDataEx(KamProfileData *record, const QVariant &value, const QString &id,
                                            int index)
{
    if (!audioStreamSuffixValid(index) || id != ItemId::AudioQuality) {
        trace(Failure::NoStreamQuality);
        return;
    }
    KamExtAuProfileData &streams = record->extAu;
    const QString bitrate = storedText(value);
    const int quality = streams.getExtAuQualityIndex(bitrate, index);
    // An unlisted bitrate is written into the custom entry first, so that the stored index leads
    // back to it. With "320|192|128", the value 256 extends the list to "320|192|128|256" and
    // stores index 3. Without a stream the index is -1, this step is skipped, and the calls below
    // only log.
    if (quality == QualityList::CustomIndex)
        streams.setExtAuQualityIndex(bitrate, index, quality);
    streams.setExtAuValue(id, QString::number(quality), index);
    streams.setExtAuValue(ItemId::AudioBitrate, bitrate, index);
}

void KamProfileUtils::addStandardAuUrl(KamProfileData *record, const QString &id, const QVariant &value)
{
    if (id == ItemId::AudioStream)
        record->extAu.addStandardAuUrl(value.toString());
}

QVariant KamProfileUtils::getStandardAudioStreamName(const KamExtAuProfileData *streams, const QString &id,
                                                     const QVariant &value)
{
    // The given value is replaced only when extra streams exist. Otherwise it is shown as it came.
    if (id != ItemId::AudioStream || streams->extAuCounts() == 0)
        return value;
    return QFileInfo(streams->getStandardAuUrl()).fileName();
}

void KamProfileUtils::copyAudioStreamItemValue(KamProfileData *source, KamProfileData *destination, int index)
{
    // Runs before the source is checked, so the destination has the stream even when there is
    // nothing to copy.
    ensureStream(destination->extAu, index);
    if (!source->extAu.containsExtAuByIndex(index)) {
        trace(Failure::NoSourceStream);
        return;
    }
    // A copy of the map rather than a reference, so the loop is not disturbed by the writes below
    // if both records are the same.
    const QMap<QString, QVariant> values = source->extAu.getExtAuDataMap(index);
    for (const auto &[id, value] : values.asKeyValueRange()) {
        // Entries that are skipped here leave the destination's own value in place. Going through
        // setExtAuValue() also updates the stream's URL when the map holds a non-empty
        // "/audiostream".
        if (isUsable(value))
            destination->extAu.setExtAuValue(id, storedText(value), index);
    }
}

void KamProfileUtils::copyAllAudioStreamItemValue(KamProfileData *source, KamProfileData *destination,
                                                  const QSet<int> &indexes)
{
    for (const int index : indexes) {
        if (!audioStreamSuffixValid(index))
            continue;
        copyAudioStreamItemValue(source, destination, index);
        // The quality list is not part of the value map, so it needs its own step. The call above
        // has already added the destination stream that this relies on.
        destination->extAu.setExtAuQuality(QualityList::split(source->extAu.getExtAuQuality(index)), index);
    }
}

// Looks at direct children only and takes the first match. Running out of siblings leaves a null
// element, which becomes the result.
void KamProfileUtils::findQDomElementByID(const QDomElement &parent, const QString &id, QDomElement &result)
{
    QDomElement child = parent.firstChildElement();
    while (!child.isNull() && child.attribute(Attr::Id) != id)
        child = child.nextSiblingElement();
    result = child;
}

// Elements without an id stay without one, and deeper descendants are not touched. Suffixes add
// up: a second call with "2" turns "ab/_2" into "ab/_2_2".
void KamProfileUtils::addSuffixDomElementTagName(QDomElement &element, QString suffix)
{
    if (!suffix.isEmpty() && !suffix.startsWith(u'_'))
        suffix.prepend(u'_');
    appendToId(element, suffix);
    for (const QDomElement &child : Dom::children(element))
        appendToId(child, suffix);
}
