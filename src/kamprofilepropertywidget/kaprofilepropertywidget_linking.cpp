// Keeping a record's quality indexes and the values that they stand for in step.

#include "kaprofilepropertywidget_p.h"

#include "recorditems_p.h"

#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kamprofileutils.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/qualitylist_p.h>
#include <kamprofile/variantutils_p.h>

namespace {

/// An item whose value a quality index picks from a quality list.
struct Link
{
    QLatin1StringView valueId;
    QLatin1StringView indexId;
    QLatin1StringView listId;
};

constexpr Link Video{ItemId::VideoBitrate, ItemId::VideoQuality, ItemId::VideoQuality};
constexpr Link ConstantAudio{ItemId::AudioBitrate, ItemId::AudioQuality, ItemId::AudioQuality};
constexpr Link VariableAudio{ItemId::AudioVbrQuality, ItemId::AudioQuality, ItemId::VbrQuality};

constexpr int StandardQuality = 1;

/// A value that is no preset becomes the list's custom entry.
void setValue(KamProfileData &record, const Link &link, const QVariant &value)
{
    const QString text = storedText(value);
    const int index = record.getQualityDataIndex(link.listId, text);
    if (index == QualityList::CustomIndex)
        record.setQualityData(link.listId, index, text);
    record.values.insert(link.valueId, value);
    record.values.insert(link.indexId, index);
}

void setIndex(KamProfileData &record, const Link &link, const QVariant &index)
{
    record.values.insert(link.indexId, index);
    record.values.insert(link.valueId, record.getQualityData(link.listId, index.toInt()));
}

/// The mode that is being left goes back to the standard quality, as does the index that both modes share.
void setAudioRateMode(KamProfileData &record, const QString &mode)
{
    if (mode == RateMode::Variable)
        setIndex(record, ConstantAudio, StandardQuality);
    else if (mode == RateMode::Constant || mode.isEmpty())
        setIndex(record, VariableAudio, StandardQuality);
    record.values.insert(ItemId::AudioRateMode, mode);
}

/// False for an item that nothing is linked to.
bool setItem(KamProfileData &record, const QString &id, const QVariant &value, const Link &audio)
{
    if (id == Video.valueId)
        setValue(record, Video, value);
    else if (id == ConstantAudio.valueId)
        setValue(record, ConstantAudio, value);
    else if (id == VariableAudio.valueId)
        setValue(record, VariableAudio, value);
    else if (id == Video.indexId)
        setIndex(record, Video, value);
    else if (id == audio.indexId)
        setIndex(record, audio, value);
    else if (id == ItemId::AudioRateMode)
        setAudioRateMode(record, storedText(value));
    else
        return false;
    return true;
}

/// The same for an extra stream, which has a constant-bitrate list only, and no rate mode of its own.
bool setStreamItem(KamProfileData &record, int stream, const QString &id, const QVariant &value)
{
    if (id == ItemId::AudioBitrate)
        KamProfileUtils::setAudioQualityDataEx(&record, value, ItemId::AudioQuality, stream);
    else if (id == ItemId::AudioQuality)
        KamProfileUtils::setAudioBitrateDataEx(&record, value, ItemId::AudioQuality, stream);
    else if (id == ItemId::AudioRateMode)
        setAudioRateMode(record, storedText(value));
    else
        return id == ItemId::AudioVbrQuality;
    return true;
}

} // namespace

void KaProfilePropertyWidget::refreshItemProfileData(const QString &key, const QVariant &value,
                                                     const QList<KamProfileData *> &records)
{
    if (records.isEmpty())
        return;

    // The value may be one of the records' own, which are about to be written.
    const QVariant newValue = value;
    const QString id = KamProfileUtils::removeAudioStreamSuffix(key);
    const int stream = KamProfileUtils::audioStreamSuffixIndex(key);
    const bool variable = RecordItems::audioRateMode(*records.first()) == RateMode::Variable;

    for (KamProfileData *record : records) {
        const bool known = KamProfileUtils::audioStreamSuffixValid(stream)
                               ? setStreamItem(*record, stream, id, newValue)
                               : setItem(*record, id, newValue, variable ? VariableAudio : ConstantAudio);
        if (!known)
            d->trace(KaProfilePropertyWidgetPrivate::Failure::NoLinkedItem);
    }
}

void KaProfilePropertyWidget::refreshItemProfileDataByVideoSize(const QList<KamProfileData *> &records)
{
    for (KamProfileData *record : records)
        setValue(*record, Video, record->values.value(Video.valueId));
}
