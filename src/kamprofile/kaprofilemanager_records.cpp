// Filling a KamProfileData with the values that its profile prescribes.

#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "kamprofiledata.h"
#include "kamprofileutils.h"
#include "profilekeys_p.h"
#include "qualitylist_p.h"
#include "variantutils_p.h"

namespace {

/// The names that belong to the quality of one stream.
struct Quality
{
    QLatin1StringView tag;
    QLatin1StringView indexId;
    QLatin1StringView bitrateId;
    QString KamProfileData::*list;
};

constexpr Quality Qualities[] = {
    {Tag::VideoQuality, ItemId::VideoQuality, ItemId::VideoBitrate, &KamProfileData::videoItemData},
    {Tag::AudioQuality, ItemId::AudioQuality, ItemId::AudioBitrate, &KamProfileData::audioItemData},
};

// Empty text becomes an invalid QVariant, so contains() still reports the id while the stored
// value counts as unset.
QVariant valueOf(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString itemText(const QDomElement &item)
{
    // A video codec item typed as a group list may carry its codec in an attribute. That attribute
    // wins when it is filled; otherwise the element's own text counts, as for other items.
    const bool isVideoCodec =
        item.attribute(Attr::Id) == ItemId::VideoCodec && DType::isGroupList(item.attribute(Attr::DType));
    const QString tvCodec = isVideoCodec ? item.attribute(Attr::DvCodec) : QString();
    return tvCodec.isEmpty() ? Dom::text(item) : tvCodec;
}

void readItemValues(KamProfileData &data, const QDomDocument &doc)
{
    // Starts at the document element itself and ends when Dom::next() returns a null element.
    // Elements without an id are passed over, not stored under an empty key.
    for (QDomElement element = doc.documentElement(); !element.isNull(); element = Dom::next(element)) {
        const QString id = element.attribute(Attr::Id);
        if (!id.isEmpty())
            data.values.insert(id, valueOf(itemText(element)));
    }
}

/// A template names its quality by the preset's value, which may be missing from the list.
int presetQualityIndex(const KamProfileData &data, const Quality &quality, const QStringList &presets)
{
    // With the presets "High" and "Medium", a stored "Medium" gives 1. A text that is not among
    // them gives -1, which the caller stores as the index.
    return int(presets.indexOf(storedText(data.values.value(quality.indexId))));
}

/// The place of a saved value in a quality list. One that is no preset becomes the list's custom entry.
int placeSavedValue(KamProfileData &data, const QString &valueId, const QString &listId)
{
    const QString value = storedText(data.values[valueId]);
    const int index = data.getQualityDataIndex(listId, value);
    if (index == QualityList::CustomIndex)
        data.setQualityData(listId, index, value);
    return index;
}

/// A custom profile holds no index.
/// It follows from the bitrate, or from the variable-bitrate quality in force.
int savedQualityIndex(KamProfileData &data, const Quality &quality)
{
    // Runs even when the variable-bitrate index is returned in the end, because the call may also
    // have to enter an unlisted bitrate as the custom entry of its list.
    const int index = placeSavedValue(data, quality.bitrateId, quality.indexId);
    // Without a saved variable-bitrate quality, the index of the bitrate stands even in variable
    // mode.
    const bool variable = quality.indexId == ItemId::AudioQuality
                          && data.values.value(ItemId::AudioRateMode).toString() == RateMode::Variable
                          && data.values.contains(ItemId::AudioVbrQuality);
    return variable ? placeSavedValue(data, ItemId::AudioVbrQuality, ItemId::VbrQuality) : index;
}

} // namespace

void KaProfileManager::getPresetData(KamProfileData &data, int streamCount) const
{
    // The templates must be applied before the overload reads the document, since it takes item
    // values and preset lists from it.
    QDomDocument doc = genDocumentTemplate(data.url, {}, data.fileType);
    applyTemplates(doc);
    getPresetData(data, doc, streamCount);
}

// Raw values come first, then the quality lists and indices, which are derived from them. A custom
// profile takes its values from its saved entries, yet its preset lists still come from the
// document.
void KaProfileManager::getPresetData(KamProfileData &data, const QDomDocument &doc, int streamCount) const
{
    const bool custom = !data.url.isEmpty() && isCustomProfile(data.url);
    if (custom) {
        getCustomPresetData(data);
    } else {
        readItemValues(data, doc);
        addExtAudioData(data, doc, streamCount);
    }

    for (const Quality &quality : Qualities) {
        const QStringList presets = getSimpleDefaultDatas(quality.tag, doc);
        data.*quality.list = QualityList::join(presets);
        const int index =
            custom ? savedQualityIndex(data, quality) : presetQualityIndex(data, quality, presets);
        // Replaces the preset's text under this id by its position, so presetQualityIndex() must
        // have read the text before. A template's "Medium" becomes 1 when it is the second preset.
        data.values.insert(quality.indexId, index);
    }

    // Has to follow the loop, which turned the audio quality from text into the index that is
    // handed on here.
    if (!custom)
        addExtAudioQuality(data, getSimpleDefaultDatas(Tag::AudioQuality, doc), streamCount);
}

void KaProfileManager::getCustomPresetData(KamProfileData &data) const
{
    // Attributes are stored without valueOf(), so an empty one yields a valid but empty string
    // where a template item would yield an invalid value.
    for (const QDomElement &entry :
         Dom::children(d->root(data.url).firstChildElement(Tag::Customs), Tag::CustomData))
        data.values.insert(entry.attribute(Attr::Key), entry.attribute(Attr::Value));
}

// Uses one map twice: to add the data of the streams and as the template kept beside them. The
// audio quality in it is still the preset's text; addExtAudioQuality() sets the index later.
void KaProfileManager::addExtAudioData(KamProfileData &data, const QDomDocument &doc, int streamCount) const
{
    const QDomElement root = doc.documentElement();
    QMap<QString, QVariant> values;
    genExtAudioTplDataMap(root.firstChildElement(Tag::AudioStream), values, root);
    genExtAudioListDataMap(data, values, streamCount);
    data.extAu.setAuTplDataMap(values);
}

void KaProfileManager::genExtAudioTplDataMap(const QDomElement &start, QMap<QString, QVariant> &values,
                                             const QDomElement &root) const
{
    const auto collect = [&values](const QString &id, const QDomElement &item) {
        if (!id.isEmpty())
            values.insert(id, valueOf(Dom::text(item)));
    };

    // A null start skips the loop. Ids lose their stream suffix here, so the values are keyed by
    // the plain id.
    for (QDomElement element = start; !element.isNull(); element = Dom::next(element))
        collect(KamProfileUtils::removeAudioStreamSuffix(element.attribute(Attr::Id)), element);
    // Collected last, so on an equal id this value replaces the one from the loop.
    const QDomElement quality = Dom::descend(root, {Tag::Simple, Tag::AudioQuality});
    collect(quality.attribute(Attr::Id), quality);
}

void KaProfileManager::genExtAudioListDataMap(KamProfileData &data, const QMap<QString, QVariant> &values,
                                              int streamCount) const
{
    data.extAu.addExtAusByTpl(values, streamCount);
}

void KaProfileManager::addExtAudioQuality(KamProfileData &data, const QStringList &list,
                                          int streamCount) const
{
    if (data.values.contains(ItemId::AudioQuality)) {
        const QString index = storedText(data.values.value(ItemId::AudioQuality));
        data.extAu.setAuTplValue(ItemId::AudioQuality, index);
        data.extAu.setExtAuQualityTpl(list);
        if (streamCount > 0)
            data.extAu.setExtAusValue(ItemId::AudioQuality, index);
    }
    // Does not depend on a stored index. An empty list is held back from the streams, although the
    // template above does receive it.
    if (streamCount > 0 && !list.isEmpty())
        data.extAu.setExtAusQuality(list);
}
