// Reducing several records to the values that they share.

#include "kaprofilepropertywidget_p.h"

#include "recorditems_p.h"

#include <kamprofile/kammultivalue.h>
#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kamprofileutils.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/qualitylist_p.h>
#include <kamprofile/variantutils_p.h>

using Failure = KaProfilePropertyWidgetPrivate::Failure;

namespace {

/// Whether @p key is the item @p videoId, or the item @p audioId of any stream. Logs for each record if not.
bool checkKey(const QString &key, const QString &videoId, const QString &audioId, qsizetype recordCount)
{
    // The video id has to match whole, while the audio id matches once the stream suffix is taken
    // off.
    if (key == videoId || KamProfileUtils::removeAudioStreamSuffix(key) == audioId)
        return true;
    for (qsizetype i = 0; i < recordCount; ++i)
        KaProfilePropertyWidgetPrivate::trace(Failure::NoMergedItem);
    return false;
}

// True for an empty list as well. Callers can therefore leave out the record that the value was
// read from, and a converted comparison settles the rest.
bool allHold(const QList<KamProfileData *> &records, const QString &key, const QVariant &value)
{
    return std::all_of(records.begin(), records.end(), [&](KamProfileData *record) {
        return equalsConverted(value, RecordItems::value(*record, key));
    });
}

bool shareQualityIndex(const QList<KamProfileData *> &records, const QString &key, int index)
{
    // A stream keeps its index as text, and has the first preset while it has no index.
    const bool ofStream =
        KamProfileUtils::audioStreamSuffixValid(KamProfileUtils::audioStreamSuffixIndex(key));
    // The index was read from the first record, so only the others are left to compare.
    if (!ofStream)
        return allHold(records.sliced(1), key, index);
    // Reading through toInt() lets the text "2" agree with the number 2, and an absent or empty
    // index with "0", since both become 0.
    return std::all_of(records.begin(), records.end(), [&](KamProfileData *record) {
        return RecordItems::value(*record, key).toInt() == index;
    });
}

// Equal custom indexes say only that each record uses its own free entry, not what that entry
// holds, so the texts have to be compared too.
bool shareCustomEntry(const QList<KamProfileData *> &records, const QString &key)
{
    QString shared;
    for (const KamProfileData *record : records) {
        // Each record decides which of its lists is read, so one that uses the variable list can
        // be compared with one that does not.
        const QString list = RecordItems::picksCustomVbrQuality(*record, key)
                                 ? record->vbrItemData
                                 : RecordItems::qualityList(*record, key);
        const QString custom = QualityList::entry(list, QualityList::CustomIndex);
        if (shared.isEmpty())
            shared = custom;
        else if (custom != shared)
            return false;
    }
    return true;
}

/// Marks the item @p id of @p merged if it differs from @p value. False when @p merged lacks the item.
bool mergeIntoHeld(QVariantMap &merged, const QString &id, const QVariant &value)
{
    const auto held = merged.find(id);
    if (held == merged.end())
        return false;
    // The iterator writes in place. For 128, 128 and 192, the second value leaves the first
    // standing and the third replaces it with the marker.
    if (!equalsConverted(*held, value))
        *held = multiValueMarker();
    return true;
}

// The result has the ids of all the maps together. An item that only some records have keeps its
// value, because absence does not count as a difference.
void mergeValues(QVariantMap &merged, const QVariantMap &values)
{
    for (const auto &[id, value] : values.asKeyValueRange()) {
        if (!mergeIntoHeld(merged, id, value))
            merged.insert(id, value);
    }
}

void mergeStreamValues(KamExtAuProfileData &merged, int stream, const QVariantMap &values)
{
    for (const auto &[id, value] : values.asKeyValueRange()) {
        // The condition does the merging as well as the test: mergeIntoHeld() may mark the held
        // value, and only an id that is not held yet is added, as text. The quality index is left
        // to mergeExtAudioItemData(), which also compares custom entries.
        if (id != ItemId::AudioQuality && !mergeIntoHeld(merged.getExtAuDataMap(stream), id, value))
            merged.setExtAuValue(id, storedText(value), stream);
    }
}

} // namespace

KamProfileData KaProfilePropertyWidget::mergeMediaItemData(const QList<KamProfileData *> &list) const
{
    // A single record is copied whole. With several, only the values and the extra streams are
    // filled in below, so the quality lists must still be read from the records themselves.
    if (list.size() == 1)
        return *list.first();

    KamProfileData merged;
    for (const KamProfileData *record : list)
        mergeValues(merged.values, record->values);

    // Every record's stream maps are read up to this count, so it must not exceed the streams of
    // the record that has the fewest.
    if (const int streamCount = KamProfileUtils::getMinExtAuStreamNum(list); streamCount > 0) {
        // The streams have to exist before the merge, which loops over those of the merged record
        // and would do nothing without them.
        merged.extAu.addExtAusByTpl(list.first()->extAu.getAuTplDataMap(), streamCount);
        mergeExtAudioItemData(list, merged);
    }

    // This has to follow mergeValues(), whose plain comparison would accept two custom indexes
    // that stand for different values. The result here replaces what it wrote.
    for (const QString id : {ItemId::VideoQuality, ItemId::AudioQuality})
        merged.values.insert(id, mergeMediaItemQualityData(id, list));
    return merged;
}

void KaProfilePropertyWidget::mergeExtAudioItemData(const QList<KamProfileData *> &list,
                                                    KamProfileData &merged) const
{
    for (int stream = 0; stream < merged.extAu.extAuCounts(); ++stream) {
        for (KamProfileData *record : list)
            mergeStreamValues(merged.extAu, stream, record->extAu.getExtAuDataMap(stream));

        const QVariant quality =
            mergeMediaItemQualityData(RecordItems::streamId(ItemId::AudioQuality, stream), list);
        // Written straight into the map, the quality stays a number or the marker instead of
        // becoming text.
        merged.extAu.getExtAuDataMap(stream).insert(ItemId::AudioQuality, quality);
    }
}

QVariant KaProfilePropertyWidget::mergeMediaItemData(const QString &key,
                                                     const QList<KamProfileData *> &records) const
{
    // One record is answered before the key is checked, so here the key may be one that checkKey()
    // would refuse.
    if (records.size() == 1)
        return RecordItems::value(*records.first(), key);
    if (records.isEmpty() || !checkKey(key, ItemId::VideoBitrate, ItemId::AudioBitrate, records.size()))
        return multiValueMarker();

    const QVariant bitrate = RecordItems::value(*records.first(), key);
    // Bitrates of 5000 and 5000 give 5000, while 5000 and 8000 give the marker.
    return allHold(records.sliced(1), key, bitrate) ? bitrate : multiValueMarker();
}

QVariant KaProfilePropertyWidget::mergeMediaItemQualityData(const QString &key,
                                                            const QList<KamProfileData *> &records) const
{
    if (records.size() == 1)
        return RecordItems::value(*records.first(), key);
    if (records.isEmpty() || !checkKey(key, ItemId::VideoQuality, ItemId::AudioQuality, records.size()))
        return multiValueMarker();

    const int index = RecordItems::value(*records.first(), key).toInt();
    // Indexes 1 and 1 give 1, and 1 and 2 give the marker. Two custom indexes with the entries
    // 4200 and 4500 also give the marker, although the indexes match.
    const bool shared = shareQualityIndex(records, key, index)
                        && (index != QualityList::CustomIndex || shareCustomEntry(records, key));
    return shared ? QVariant(index) : multiValueMarker();
}
