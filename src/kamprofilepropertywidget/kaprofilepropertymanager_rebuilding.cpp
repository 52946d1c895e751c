// Rebuilding a section for a new codec, TV system or group-list entry.

#include "kaprofilepropertymanager_p.h"

#include "profiletree_p.h"
#include "scopedmute_p.h"
#include "treewatch_p.h"

#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kamprofileutils.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/profilekeys_p.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <kapropertybrowser/removalbatch_p.h>

namespace {

int streamIndexOf(const KaProperty *section)
{
    return KamProfileUtils::audioStreamSuffixIndex(section->propertyName());
}

void loadPreset(const KaProperty *section, const QDomDocument &document)
{
    // An extra stream's items are loaded from the record's stream with their index, so it must have one.
    const int stream = streamIndexOf(section);
    KamProfileData preset;
    KaProfileManager::instance()->getPresetData(preset, document, stream + 1);

    // Loading blanks what such a stream lacks, but the items that a preset does not name keep their values.
    if (stream >= 0) {
        QVariantMap &values = preset.extAu.getExtAuDataMap(stream);
        ProfileTree::walk(section, [&](const KaProperty *item) {
            if (const QString id = ProfileTree::baseId(item); !values.contains(id))
                values.insert(id, KaProfilePropertyManager::propertyValue(item));
        });
    }
    KaProfilePropertyManager::setProfileData(section, preset);
}

/// In a section with TV systems, those are the presets. Its codec list only names their common codec.
bool yieldsToTvSystem(const KaProperty *list)
{
    const KaProperty *tvSystem = ProfileTree::parentOf(list)->findProperty(ItemId::TvSystem);
    return tvSystem && tvSystem != list;
}

} // namespace

void KaProfilePropertyManager::rebuildForChoices(const KaProperty *root, const KamProfileData &data)
{
    const ScopedMute mute(this);
    const TreeWatch tree(this);
    KamExtAuProfileData streams = data.extAu;

    // A rebuild may bring lists of its own, such as the TV systems of a codec; the next round sees those.
    QSet<QString> rebuilt;
    qsizetype rebuiltBefore = 0;
    do {
        rebuiltBefore = rebuilt.size();
        ProfileTree::walk(root, [&](KaProperty *list) {
            if (!d->treeState->builtFor.contains(list) || rebuilt.contains(list->propertyName()))
                return;
            const auto value = KaProfilePropertyManagerPrivate::recordValue(list, data, streams);
            if (const int index = d->pendingChoice(list, value.value_or(QVariant())); index >= 0) {
                rebuilt.insert(list->propertyName());
                d->rebuildForEntry(list, index);
            }
        });
    } while (tree.intact() && rebuilt.size() > rebuiltBefore);
}

int KaProfilePropertyManagerPrivate::pendingChoice(const KaProperty *list, const QVariant &value) const
{
    const int index = ProfileTree::chosenPreset(list, value);
    if (index < 0 || (isRootChangeList(list) && yieldsToTvSystem(list)))
        return -1;

    const KaEnumPropertyManager *manager = ProfileTree::listManager(list);
    const QString builtFor = treeState->builtFor.value(list);
    const bool isBuilt = builtFor == manager->nameByIndex(list, index)
                         || builtFor == manager->dataByIndex(list, index).toString();
    return isBuilt ? -1 : index;
}

bool KaProfilePropertyManagerPrivate::isRootChangeList(const KaProperty *list)
{
    const QString id = list->propertyName();
    return id == ItemId::TvSystem || id.startsWith(ItemId::AudioCodec) || id.startsWith(ItemId::VideoCodec);
}

bool KaProfilePropertyManagerPrivate::isPresetEntry(const KaProperty *list, int index) const
{
    return enumManager->enumDataType(list).value(index) == PresetEntryType;
}

QString KaProfilePropertyManagerPrivate::snapshotKey(const KaProperty *list, int index) const
{
    return list->propertyName() + u'/' + enumManager->dataByIndex(list, index).toString();
}

void KaProfilePropertyManagerPrivate::rebuildForEntry(KaProperty *list, int index)
{
    // A blank name stands for the default preset, so the first profile's values would replace everyone's.
    if (ProfileTree::offersNoChoice(list))
        return;

    // Loading a preset writes into lists, which leads back here: the two guards end that recursion. A new
    // tree comes with guards of its own.
    const QString id = list->propertyName();
    const QString name = ProfileTree::listManager(list)->nameByIndex(list, index);
    const TreeWatch tree(q);

    if (isRootChangeList(list)) {
        KaProperty *section = ProfileTree::parentOf(list);
        if (!section || treeState->rootChangeGuard)
            return;
        treeState->rootChangeGuard = true;
        tree.run([&] { slotEnumRootChanged(section, index, name); },
                 [&] { treeState->rootChangeGuard = false; });
    } else {
        if (!isPresetEntry(list, index) || treeState->rebuilding.contains(id))
            return;
        treeState->rebuilding.insert(id);
        tree.run([&] { slotEnumRootChanged(list, index, QString()); },
                 [&] { treeState->rebuilding.remove(id); });
    }

    if (tree.intact())
        treeState->builtFor.insert(list, name);
}

void KaProfilePropertyManagerPrivate::slotEnumRootChanged(KaProperty *section, int index,
                                                          const QString &presetName)
{
    const bool replace = presetName.isEmpty();
    const QDomDocument document =
        composeSection(section, replace ? enumManager->nameByIndex(section, index) : presetName);
    const QDomElement firstItem = document.documentElement().firstChildElement().firstChildElement();
    if (firstItem.isNull())
        return;

    TreeWatch(q).run([&] { replaceOrMergeItems(section, firstItem, replace); },
                     [&] { loadPreset(section, document); }, [&] { restoreBitrate(section, index); },
                     [&] { announceItems(section); }, [&] { Q_EMIT q->groupChanged(section); });
}

QDomDocument KaProfilePropertyManagerPrivate::composeSection(const KaProperty *section,
                                                             const QString &presetName) const
{
    const QString id = ProfileTree::baseId(section);
    const QString tag = id.startsWith(u'/') ? id.mid(1) : id;

    const KaProfileManager *store = KaProfileManager::instance();
    QDomDocument document = store->mergeGroupList(urls, tag, presetName);
    if (document.documentElement().isNull())
        return {};
    store->applyTemplates(document);

    if (const int stream = streamIndexOf(section); stream >= 0) {
        QDomElement element = document.documentElement().firstChildElement(tag);
        KamProfileUtils::addSuffixDomElementTagName(element, QString::number(stream));
    }
    return document;
}

void KaProfilePropertyManagerPrivate::replaceOrMergeItems(KaProperty *section, const QDomElement &firstItem,
                                                          bool replace)
{
    const TreeWatch tree(q);
    // The browsers drop the rows of the old items all together once the new ones are in.
    const RemovalBatch batch;
    if (replace)
        unlinkItems(section);
    if (tree.intact()) {
        const ScopedMute mute(q);
        constructTree(section, firstItem);
    }
}

void KaProfilePropertyManagerPrivate::restoreBitrate(const KaProperty *section, int index) const
{
    const QVariant bitrate = treeState->snapshots.value(snapshotKey(section, index));
    if (bitrate.isValid()) {
        KaProfilePropertyManager::setIdValue(KaProfilePropertyManager::rootProperty(section),
                                             ItemId::VideoBitrate, bitrate, false);
    }
}

void KaProfilePropertyManagerPrivate::announceItems(const KaProperty *section)
{
    const TreeWatch tree(q);
    for (KaProperty *item : section->subProperties())
        tree.run([&] { q->triggerSlotSubPropertyChanged(item); });
}
