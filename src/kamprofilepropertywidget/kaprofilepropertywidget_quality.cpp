// Showing the records' qualities and bitrates in the tree.

#include "kaprofilepropertywidget_p.h"

#include "recorditems_p.h"
#include "scopedmute_p.h"

#include <kamprofile/kammultivalue.h>
#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kamprofileutils.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/qualitylist_p.h>

namespace {

/// Brings the quality items of a widget's tree in line with some records. The first supplies the lists.
///
/// A list's "Customized" entry is always refreshed before its index is written, which may be that entry's.
class QualityItems
{
public:
    // The list must not be empty, since its first record is taken at once; refreshQualityItem()
    // sees to that.
    QualityItems(KaProfilePropertyWidget &widget, const QList<KamProfileData *> &records)
        : m_widget(widget)
        , m_records(records)
        , m_first(*records.first())
        , m_single(records.size() == 1)
        , m_mode(m_single ? RecordItems::audioRateMode(m_first) : QString())
    {
    }

    void showAll() const
    {
        showVideo();
        if (isConstant()) {
            // A source of one record makes both merges return that record's plain values, even
            // when there are several records. When showRecords() is the caller, it writes the
            // merged values afterwards with setProfileData().
            for (int stream = 0; stream < m_first.extAu.extAuCounts(); ++stream)
                showStream(stream, {&m_first});
        }
        showStandardAudio();
    }

    // Refreshes what depends on the edited item. An id that matches no branch leaves the tree as
    // it is.
    void showLinkedTo(const QString &id) const
    {
        const QString baseId = KamProfileUtils::removeAudioStreamSuffix(id);
        const int stream = KamProfileUtils::audioStreamSuffixIndex(id);

        if (id == ItemId::VideoBitrate || id == ItemId::VideoQuality) {
            showVideo();
        } else if (baseId == ItemId::AudioBitrate || baseId == ItemId::AudioQuality) {
            if (KamProfileUtils::audioStreamSuffixValid(stream))
                showStream(stream, m_records);
            else
                showStandardAudio();
        } else if (baseId == ItemId::AudioRateMode && m_single) {
            showNewRateMode();
        } else if (baseId == ItemId::AudioVbrQuality && isVariable()) {
            // A new variable quality also moves the index in the record, possibly to the custom
            // entry, so the entry is brought up to date before the index is shown.
            showVariableEntry();
            showItem(ItemId::AudioQuality);
        }
    }

private:
    bool isVariable() const { return m_mode == RateMode::Variable; }
    // An empty mode counts as constant, which is how several records come to be shown by bitrate.
    // Any other mode is neither constant nor variable, and its standard audio items are then left
    // alone.
    bool isConstant() const { return m_mode == RateMode::Constant || m_mode.isEmpty(); }

    void showItem(const QString &id) const { m_widget.setItemValue(id, m_first.values.value(id)); }

    /// The values shown are those that @p source agrees on.
    void showPair(const QString &bitrateId, const QString &qualityId,
                  const QList<KamProfileData *> &source) const
    {
        // The custom text comes from the first record, so it may be shown only if it holds for all
        // of them. With custom entries 4200 and 4500 the merge gives the marker, and the tree's
        // entry is not touched. The test looks at all records, even where the source is just the
        // first.
        if (m_single || !isMultiValueMarker(m_widget.mergeMediaItemQualityData(qualityId, m_records)))
            showCustomEntry(qualityId);
        m_widget.setItemValue(bitrateId, m_widget.mergeMediaItemData(bitrateId, source));
        m_widget.setItemValue(qualityId, m_widget.mergeMediaItemQualityData(qualityId, source));
    }

    void showVideo() const { showPair(ItemId::VideoBitrate, ItemId::VideoQuality, m_records); }

    void showStream(int stream, const QList<KamProfileData *> &source) const
    {
        showPair(RecordItems::streamId(ItemId::AudioBitrate, stream),
                 RecordItems::streamId(ItemId::AudioQuality, stream), source);
    }

    void showStandardAudio() const
    {
        if (isVariable()) {
            showVariableEntry();
            showItem(ItemId::AudioVbrQuality);
        } else if (isConstant()) {
            showPair(ItemId::AudioBitrate, ItemId::AudioQuality, m_records);
        }
    }

    void showCustomEntry(const QString &qualityId) const
    {
        // A custom entry of the variable list is kept apart from the lists that qualityList()
        // returns, and has its own refresh.
        if (RecordItems::picksCustomVbrQuality(m_first, qualityId)) {
            showVariableEntry();
        } else {
            KaProfilePropertyManager::refreshQualityItem(m_widget.rootProp(), qualityId,
                                                         RecordItems::qualityList(m_first, qualityId));
        }
    }

    void showVariableEntry() const
    {
        KaProfilePropertyManager::refreshAudioVBRQualityItem(m_widget.rootProp(), m_first.vbrItemData);
    }

    /// Drops the "Customized" entry, which belongs to the mode that was left.
    void showNewRateMode() const
    {
        // The mode is already the new one, so the list to clear is the other mode's: the constant
        // list after a change to variable, and the variable list otherwise.
        const QString &leftList = isVariable() ? m_first.audioItemData : m_first.vbrItemData;
        KaProfilePropertyManager::refreshQualityItemForClear(m_widget.rootProp(), ItemId::AudioQuality,
                                                             m_widget.ClearCustomQualityData(leftList));
        // The index goes along with the value because setAudioRateMode() has put it back to the
        // standard quality, 1, in the record.
        showItem(isVariable() ? ItemId::AudioVbrQuality : ItemId::AudioBitrate);
        showItem(ItemId::AudioQuality);
    }

    KaProfilePropertyWidget &m_widget;
    const QList<KamProfileData *> m_records;
    // Refers to the caller's record, which must outlive this object. The members are initialised
    // in the order of declaration, and the mode reads both this one and the flag below, so it has
    // to stay last.
    KamProfileData &m_first;
    const bool m_single;
    /// Several records are shown by their bitrates, whatever their modes.
    const QString m_mode;
};

} // namespace

void KaProfilePropertyWidget::refreshQualityItem(const QString &id, const QList<KamProfileData *> &records)
{
    // The tree may have been deleted by another widget that shares it.
    if (!d->root || records.isEmpty())
        return;

    // Held for the whole update, so that the values written into the tree are not reported as
    // edits.
    const ScopedMute mute(d->manager);
    const QualityItems items(*this, records);
    if (id.isEmpty())
        items.showAll();
    else
        items.showLinkedTo(id);
}

void KaProfilePropertyWidget::refreshVideoQualityForBitCalc(bool show)
{
    if (show == d->offersBitCalc)
        return;
    // The flag is kept because rebuildTree() applies it to each new tree; the call below changes
    // only the present one.
    d->offersBitCalc = show;
    const ScopedMute mute(d->manager);
    KaProfilePropertyManager::refreshBitCalc(d->root, show);
}

QString KaProfilePropertyWidget::ClearCustomQualityData(const QString &list) const
{
    // Keeps the entries in front of the custom one. A list of CustomIndex + 1 entries loses
    // exactly its last, and a shorter list comes back with all its entries.
    return QualityList::join(QualityList::split(list).mid(0, QualityList::CustomIndex));
}
