/*
 * Lookups in a profile record, where the end of an id decides the source: a valid stream suffix
 * leads to the extra streams in extAu, and any other id to the record's own values and lists.
 */
#include "recorditems_p.h"

#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kamprofileutils.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/qualitylist_p.h>

namespace RecordItems {

QString streamId(const QString &id, int stream)
{
    return id + u'_' + QString::number(stream);
}

QVariant value(KamProfileData &record, const QString &id)
{
    const int stream = KamProfileUtils::audioStreamSuffixIndex(id);
    if (KamProfileUtils::audioStreamSuffixValid(stream))
        return record.extAu.getExtAuValue(KamProfileUtils::removeAudioStreamSuffix(id), stream);
    return record.values.value(id);
}

QString qualityList(const KamProfileData &record, const QString &id)
{
    const int stream = KamProfileUtils::audioStreamSuffixIndex(id);
    if (KamProfileUtils::audioStreamSuffixValid(stream))
        return record.extAu.getExtAuQuality(stream);
    // Every id but ItemId::VideoQuality gets the audio list here.
    return id == ItemId::VideoQuality ? record.videoItemData : record.audioItemData;
}

bool picksCustomVbrQuality(const KamProfileData &record, const QString &id)
{
    // An id with a stream suffix fails the first test, so extra streams never count as custom. The
    // custom entry must also hold text.
    return id == ItemId::AudioQuality && audioRateMode(record) == RateMode::Variable
           && record.values.value(id).toInt() == QualityList::CustomIndex
           && !QualityList::entry(record.vbrItemData, QualityList::CustomIndex).isEmpty();
}

QString audioRateMode(const KamProfileData &record)
{
    return record.values.value(ItemId::AudioRateMode).toString();
}

} // namespace RecordItems
