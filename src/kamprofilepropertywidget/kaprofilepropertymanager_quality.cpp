// The custom and the calculator entry of the simple group's quality lists.

#include "kaprofilepropertymanager_p.h"

#include "profiletree_p.h"
#include "treewatch_p.h"

#include <kamprofile/profilekeys_p.h>
#include <kamprofile/qualitylist_p.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>

namespace {

using Failure = KaProfilePropertyManagerPrivate::Failure;
using QualityList::CustomIndex;

/// Edits the entries of one list, keeping names and data in step.
class Entries
{
public:
    // The list must have a list manager, which findQualityList() ensures. Entries without data are
    // stored as invalid values, so that both lists keep the same length.
    explicit Entries(KaProperty *list)
        : m_list(list)
        , m_manager(ProfileTree::listManager(list))
        , m_names(m_manager->enumNames(list))
    {
        for (int index = 0; index < count(); ++index)
            m_data.append(m_manager->dataByIndex(list, index));
    }

    int count() const { return int(m_names.size()); }
    /// -1 when no entry has this data.
    int find(const QString &data) const { return int(m_data.indexOf(QVariant(data))); }

    // No position shifts, so the names alone are written and m_data still matches them.
    void rename(int index, const QString &name)
    {
        m_names[index] = name;
        m_manager->setEnumNames(m_list, m_names);
    }

    void insert(int index, const QString &name, const QString &data)
    {
        m_names.insert(index, name);
        m_data.insert(index, data);
        write();
    }

    void remove(int index)
    {
        m_names.removeAt(index);
        m_data.removeAt(index);
        write();
    }

private:
    // Names go first, because the data is keyed by their positions. The watch covers the case that
    // the first step replaces the tree.
    void write()
    {
        QMap<int, QVariant> data;
        // Entries without data get no key: with data at 0 and 2 only, the map holds just these
        // two.
        for (int index = 0; index < count(); ++index) {
            if (m_data.at(index).isValid())
                data.insert(index, m_data.at(index));
        }
        TreeWatch(m_list).run([&] { m_manager->setEnumNames(m_list, m_names); },
                              [&] { m_manager->setEnumData(m_list, data); });
    }

    KaProperty *const m_list;
    KaEnumPropertyManager *const m_manager;
    // Parallel lists: one index means the same entry in both. They are copies from construction,
    // so changes made to the list elsewhere are not seen.
    QStringList m_names;
    QVariantList m_data;
};

/// The list @p id of the simple group, or null. A tree without that group is logged as @p failure.
KaProperty *findQualityList(const KaProperty *root, const QString &id, Failure failure)
{
    // A null root is logged just like a missing group.
    const KaProperty *simple = root ? root->findProperty(ItemId::Simple) : nullptr;
    if (!simple) {
        KaProfilePropertyManagerPrivate::trace(failure);
        return nullptr;
    }
    KaProperty *list = simple->findProperty(id);
    // A missing list, or an item that is not a list, gives null without a log entry.
    return list && ProfileTree::listManager(list) ? list : nullptr;
}

// The value at CustomIndex is the one that follows the presets. With CustomIndex values or fewer
// there is none, and any beyond it are ignored.
std::optional<QString> customValueOf(const QString &qualities)
{
    const QStringList values = QualityList::split(qualities);
    return values.size() > CustomIndex ? std::optional(values.at(CustomIndex)) : std::nullopt;
}

/// Renames the custom entry, or adds it behind the presets. Another shape is logged as @p failure.
bool showCustomEntry(KaProperty *list, const QString &detail, Failure failure)
{
    // Both arguments are filled in by one call, so a percent sign within the detail is not
    // expanded again. Untranslated, a detail of 1500 gives "Customized(1500)".
    const QString name = QStringLiteral("%1(%2)").arg(QObject::tr("Customized"), detail);
    Entries entries(list);
    if (const int index = entries.find(EntryData::CustomQuality); index >= 0) {
        entries.rename(index, name);
        return true;
    }

    // Without a custom entry, the list must hold exactly CustomIndex presets; only the video list
    // may have the calculator right behind them.
    const bool endsInCalculator =
        list->propertyName() == ItemId::VideoQuality && entries.find(EntryData::Calculator) == CustomIndex;
    if (entries.count() != CustomIndex + (endsInCalculator ? 1 : 0)) {
        KaProfilePropertyManagerPrivate::trace(failure);
        return false;
    }
    // A calculator at CustomIndex moves up by one and so stays last.
    entries.insert(CustomIndex, name, EntryData::CustomQuality);
    return true;
}

} // namespace

// The list is looked up before the other checks, so a missing group is logged even when there is
// no custom value to show.
void KaProfilePropertyManager::refreshQualityItem(KaProperty *root, const QString &id,
                                                  const QString &qualities)
{
    KaProperty *list = findQualityList(root, id, Failure::QualityNoSimpleGroup);
    const auto value = customValueOf(qualities);
    const bool isVideo = id == ItemId::VideoQuality;
    if (!list || !value || !(isVideo || id.startsWith(ItemId::AudioQuality)))
        return;

    const TreeWatch tree(list);
    if (showCustomEntry(list, *value, isVideo ? Failure::VideoOddEntries : Failure::AudioOddEntries)
        && tree.intact())
        ProfileTree::setNote(list, CustomQualityNote, *value);
}

// The counterpart for audio lists: it acts when exactly CustomIndex values are given, that is,
// presets and no custom one. Fewer values change nothing.
void KaProfilePropertyManager::refreshQualityItemForClear(KaProperty *root, const QString &id,
                                                          const QString &qualities)
{
    KaProperty *list = findQualityList(root, id, Failure::ClearNoSimpleGroup);
    if (!list || QualityList::split(qualities).size() != CustomIndex || !id.startsWith(ItemId::AudioQuality))
        return;

    Entries entries(list);
    const int index = entries.find(EntryData::CustomQuality);
    if (index < 0)
        return;
    // The presets and the custom entry must be all there is; any other shape is logged and left
    // alone.
    if (entries.count() != CustomIndex + 1) {
        KaProfilePropertyManagerPrivate::trace(Failure::ClearOddEntries);
        return;
    }
    // The note goes with the entry whose value it held.
    TreeWatch(list).run([&] { entries.remove(index); },
                        [&] { ProfileTree::setNote(list, CustomQualityNote, QVariant()); });
}

void KaProfilePropertyManager::refreshAudioVBRQualityItem(KaProperty *root, const QString &qualities)
{
    // The value is not noted: the note ends up in the record's list of bitrates, and this is no bitrate.
    KaProperty *list = findQualityList(root, ItemId::AudioQuality, Failure::VbrNoSimpleGroup);
    // A value of 4 shows, untranslated, as "Customized(VBR Quality 4)".
    if (const auto value = customValueOf(qualities); list && value)
        showCustomEntry(list, QStringLiteral("%1 %2").arg(QObject::tr("VBR Quality"), *value),
                        Failure::VbrOddEntries);
}

void KaProfilePropertyManager::refreshBitCalc(KaProperty *root, bool show)
{
    KaProperty *list = findQualityList(root, ItemId::VideoQuality,
                                       root ? Failure::BitCalcNoSimpleGroup : Failure::BitCalcNoRoot);
    if (!list)
        return;

    Entries entries(list);
    const int calculator = entries.find(EntryData::Calculator);
    // The list is already as wanted, so repeated calls neither add a second calculator nor disturb
    // the selection.
    if (show == (calculator >= 0))
        return;

    KaEnumPropertyManager *manager = ProfileTree::listManager(list);
    // Selection and validity are read before the entries change, as that change may alter both.
    const int selected = manager->value(list);
    const bool valid = list->isValid();

    const auto changeEntries = [&] {
        if (show)
            entries.insert(entries.count(), tr("Bitrate Calculator..."), EntryData::Calculator);
        else
            entries.remove(calculator);
    };
    const auto restoreSelection = [&] {
        // The temporary entry's text and data outlast a change of the names.
        if (selected == KaEnumPropertyManager::TemporaryEntry)
            manager->setValue(list, selected, manager->nameByIndex(list, selected),
                              manager->dataByIndex(list, selected));
        else if (selected != calculator)
            manager->setValue(list, !show && selected > calculator ? selected - 1 : selected);
    };
    // The order matters: the selection can be set only on the new entries, and the validity comes
    // last so that it overrides what the earlier steps did to it.
    TreeWatch(list).run(changeEntries, restoreSelection, [&] { list->setValid(valid); });
}
