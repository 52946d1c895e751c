// Access to the items by id, and the items that a rate mode enables.

#include "kaprofilepropertywidget_p.h"

#include "profiletree_p.h"
#include "scopedmute_p.h"

#include <kamprofile/kammultivalue.h>
#include <kamprofile/profilekeys_p.h>
#include <kapropertybrowser/kaabstractpropertybrowser.h>
#include <kapropertybrowser/kaproperty.h>

#include <QSignalBlocker>

using Failure = KaProfilePropertyWidgetPrivate::Failure;

namespace {

/// The entries of a rate-mode list.
enum RateModeIndex { ConstantBitrate, VariableBitrate };

// These ids are switched as a block by slotAsyncEnableVideoVbrQuality(), so an id added here
// becomes editable only in the variable mode. The spelling must match the ids that the templates
// use.
constexpr const char *VideoVbrItems[] = {"qscale", "qmin",   "qmax",  "lmin",  "lmax",
                                         "mbqmin", "mbqmax", "qdiff", "qblur", "qcomp"};

// Guards the two slots below, which compare the index with one mode at a time. An index of 2 would
// match neither mode, and the audio slot would then disable both the quality and the bitrate.
bool checkRateMode(int index)
{
    const bool known = index == ConstantBitrate || index == VariableBitrate;
    if (!known)
        KaProfilePropertyWidgetPrivate::trace(Failure::UnknownRateMode);
    return known;
}

} // namespace

void KaProfilePropertyWidget::setItemValue(const QString &id, const QVariant &value)
{
    // The mute lasts until the function returns, so the value takes the same path as a reported
    // change without being announced.
    const ScopedMute mute(d->manager);
    setItemValueWithSignal(id, value);
}

void KaProfilePropertyWidget::setItemValueWithSignal(const QString &id, const QVariant &value)
{
    KaProfilePropertyManager::setIdValue(d->root, id, value, false);
}

void KaProfilePropertyWidget::setItemEnable(const QString &id, bool enable)
{
    const ScopedMute mute(d->manager);
    KaProfilePropertyManager::setIdEnable(d->root, id, enable);
}

bool KaProfilePropertyWidget::getItemEnable(const QString &id) const
{
    // The initial value is the answer for an id that the lookup does not find.
    bool enabled = true;
    KaProfilePropertyManager::getIdEnable(d->root, id, enabled);
    return enabled;
}

void KaProfilePropertyWidget::setItemVisible(const QString &id, bool visible)
{
    // No mute here, unlike in setItemEnable(): a receiver of the report may load other records, so
    // property pointers held across this call can dangle.
    KaProfilePropertyManager::setIdVisible(d->root, id, visible);
}

void KaProfilePropertyWidget::setItemEnableExclusive(const QString &id, bool enable)
{
    const ScopedMute mute(d->manager);
    KaProfilePropertyManager::setIdEnableExclusive(d->root, id, enable);
}

void KaProfilePropertyWidget::setAllItemEnable(bool enable)
{
    setItemEnable(QString(), enable);
}

QString KaProfilePropertyWidget::getIDLabel(const QString &id) const
{
    QString label;
    if (d->root)
        KaProfilePropertyManager::getIdLabel(d->root, id, label);
    else
        d->trace(Failure::NoTree);
    return label;
}

void KaProfilePropertyWidget::getProfileData(KamProfileData &profiledata, bool bforsave)
{
    // Without a tree, the caller's record stays as it was.
    if (d->root)
        KaProfilePropertyManager::getProfileData(d->root, profiledata, bforsave);
    else
        d->trace(Failure::NoTree);
}

void KaProfilePropertyWidget::getProfileData(KamProfileData &profiledata)
{
    getProfileData(profiledata, false);
}

void KaProfilePropertyWidget::refreshFocusProperty(bool closeEditor)
{
    KaProperty *property = d->browser()->getEditorFocusProperty(closeEditor);
    if (!property)
        return;
    if (!d->manager) {
        d->trace(Failure::NoManager);
        return;
    }
    // The report can lead a receiver to load other records, which deletes the property, so it must
    // not be used after this call.
    d->manager->triggerSlotSubPropertyChanged(property);
    d->browser()->resetEditorFocusProperty();
}

void KaProfilePropertyWidget::slotFileRenamed(const QString &name)
{
    const KaProperty *simple = d->root ? d->root->findProperty(ItemId::Simple) : nullptr;
    if (!simple || !simple->findProperty(ItemId::FileName)) {
        d->trace(d->root ? Failure::NoFileNameItem : Failure::NoTree);
        return;
    }
    // This blocks the widget's own signals, whereas setItemValue() mutes the manager.
    const QSignalBlocker blocker(this);
    setItemValueWithSignal(ItemId::FileName, name.isEmpty() ? multiValueMarker() : QVariant(name));
}

void KaProfilePropertyWidget::slotAsyncEnableAudioVbrQuality(int value)
{
    if (!checkRateMode(value))
        return;
    // One of the two items is enabled and the other disabled: 1 gives the quality, 0 the bitrate.
    setItemEnable(ItemId::AudioVbrQuality, value == VariableBitrate);
    setItemEnable(ItemId::AudioBitrate, value == ConstantBitrate);
}

void KaProfilePropertyWidget::slotAsyncEnableVideoVbrQuality(int value)
{
    if (!checkRateMode(value))
        return;
    // The video bitrate item is left alone in both modes, unlike its audio counterpart.
    for (const char *id : VideoVbrItems)
        setItemEnable(QLatin1StringView(id), value == VariableBitrate);
}

void KaProfilePropertyWidget::refreshForCBR()
{
    // This runs on a timer. Meanwhile the user may have chosen another mode, or the host another record.
    bool constant = false;
    // The id can occur in several groups, and each match overwrites the flag, so the last one
    // visited decides. Without a match the flag stays false and nothing is disabled.
    ProfileTree::walk(d->root, [&constant](const KaProperty *item) {
        if (item->propertyName() == ItemId::VideoRateMode)
            constant = KaProfilePropertyManager::propertyValue(item).toString() == RateMode::Constant;
    });
    if (constant)
        slotAsyncEnableVideoVbrQuality(ConstantBitrate);
}
