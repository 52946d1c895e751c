// From the typed managers' notifications to this manager's signals.
//
// One choice in a list arrives as slotEnumAboutToBeChanged(), slotSubPropertyChanged() and slotEnumChanged(),
// in this order; slotPropertyValueActivated() follows when the user made it.

#include "kaprofilepropertymanager_p.h"

#include "profiletree_p.h"
#include "treewatch_p.h"

#include <kamprofile/kamprofiledata.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/variantutils_p.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>

#include <algorithm>
#include <utility>

namespace {

/// The entries of the split list that ask for a dialog have its type as their data.
constexpr int SplitDialogTypes[] = {-2, -3};

bool isCalculatorEntry(const KaEnumPropertyManager *manager, const KaProperty *list, int index)
{
    // The temporary entry's index is also the answer for "not found".
    return index >= 0 && index == manager->findData(list, QString(EntryData::Calculator));
}

bool showsCalculator(const KaProperty *property)
{
    const KaEnumPropertyManager *manager = ProfileTree::listManager(property);
    return manager && property->isValid() && isCalculatorEntry(manager, property, manager->value(property));
}

bool isInVideoStream(const KaProperty *property)
{
    return ProfileTree::parentName(property).startsWith(ItemId::VideoStream);
}

bool needsVerifying(const KaProperty *property, const QString &baseId)
{
    static constexpr QLatin1StringView verifyList[] = {
        ItemId::VideoSize, ItemId::StartTime,       ItemId::Duration,      QLatin1StringView("itsoffset"),
        ItemId::Volume,    ItemId::AudioQuality,    ItemId::VideoBitrate,  ItemId::AudioBitrate,
        ItemId::TimeDelay, ItemId::AudioVbrQuality, ItemId::AudioRateMode,
    };
    if (baseId == ItemId::VideoQuality)
        return !showsCalculator(property);
    if (baseId == ItemId::FrameRate)
        return isInVideoStream(property);
    return std::find(std::begin(verifyList), std::end(verifyList), baseId) != std::end(verifyList);
}

bool isLinked(const KaProperty *property, const QString &baseId)
{
    if (baseId == ItemId::Duration)
        return ProfileTree::parentName(property) != ProfileTree::RootName;
    if (baseId == ItemId::FrameRate)
        return !isInVideoStream(property);
    return baseId == ItemId::Channels;
}

} // namespace

void KaProfilePropertyManager::triggerSlotSubPropertyChanged(KaProperty *property)
{
    if (!property)
        d->trace(KaProfilePropertyManagerPrivate::Failure::NullProperty);
    else if (!d->isMuted())
        d->slotSubPropertyChanged(property);
}

void KaProfilePropertyManagerPrivate::validateEdit(KaProperty *property, const QVariant &value,
                                                   const QVariant &blank)
{
    // Sliders, scroll bars and time edits set the flag only after the change has been reported. A host that
    // collects on being told would miss the first edit of an item that had no value, or differing ones.
    const QVariant before = std::exchange(treeState->reportedValues[property], value);
    if (before.isValid() && value != before && value != blank && !isMuted())
        property->setValid(true);
}

void KaProfilePropertyManagerPrivate::slotEnumAboutToBeChanged(KaProperty *property, int oldIndex)
{
    const QString id = property->propertyName();
    if (isPresetEntry(property, oldIndex)) {
        KamProfileData section;
        KaProfilePropertyManager::getProfileData(property, section, false);
        treeState->snapshots.insert(snapshotKey(property, oldIndex),
                                    section.values.value(ItemId::VideoBitrate));
    } else if (id == ItemId::VideoQuality) {
        treeState->snapshots.insert(id, oldIndex);
    } else if (id == ItemId::Split) {
        treeState->snapshots.insert(id, enumManager->dataByIndex(property, oldIndex));
    }
}

void KaProfilePropertyManagerPrivate::slotSubPropertyChanged(KaProperty *property)
{
    const QString id = property->propertyName();
    const QString baseId = ProfileTree::baseId(property);
    const TreeWatch tree(q);

    bool ignoreSignal = false;
    if (needsVerifying(property, baseId))
        Q_EMIT q->asyncVerifyPropertyValue(property, id, ignoreSignal);
    if (tree.intact() && isLinked(property, baseId))
        Q_EMIT q->asyncLinkedPropertyValue(property, id);
    if (tree.intact() && baseId == ItemId::AudioRateMode) {
        const bool variable =
            KaProfilePropertyManager::propertyValue(property).toString() == RateMode::Variable;
        Q_EMIT q->asyncEnableAudioVbrQuality(variable ? 1 : 0);
    }
    if (tree.intact() && !ignoreSignal)
        Q_EMIT q->propertyChanged(property);
}

void KaProfilePropertyManagerPrivate::slotEnumChanged(KaProperty *property, int index)
{
    const QString id = property->propertyName();
    const TreeWatch tree(q);

    if (id == ItemId::VideoQuality) {
        if (isCalculatorEntry(enumManager, property, index))
            Q_EMIT q->asyncShowBitCalcDialog(property, storedText(treeState->snapshots.value(id)));
    } else if (id == ItemId::AudioRateMode) {
        Q_EMIT q->asyncEnableAudioVbrQuality(index);
    } else if (id == ItemId::VideoRateMode) {
        Q_EMIT q->asyncEnableVideoVbrQuality(index);
    } else {
        rebuildForEntry(property, index);
    }

    if (tree.intact())
        Q_EMIT q->enumValueChanged(property, index);
}

void KaProfilePropertyManagerPrivate::slotPropertyValueActivated(KaProperty *property, int index)
{
    // activated() passes on whatever it is given, and the choice before it may have replaced the tree.
    if (index < 0 || enumManager->value(property) == KaEnumPropertyManager::NoEntry
        || property->propertyName() != ItemId::Split)
        return;

    for (const int type : SplitDialogTypes) {
        if (index == enumManager->findData(property, QString::number(type))) {
            Q_EMIT q->asyncShowSplitDialog(type, property,
                                           storedText(treeState->snapshots.value(ItemId::Split)));
            return;
        }
    }
}
