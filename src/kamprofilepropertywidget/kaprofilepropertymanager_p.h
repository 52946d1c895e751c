#pragma once

#include "kaprofilepropertymanager.h"

#include <QHash>
#include <QSet>

#include <optional>

class KamExtAuProfileData;

/// The entry data by which the lists' special entries are known.
namespace EntryData {
inline constexpr QLatin1StringView Calculator("-1");
inline constexpr QLatin1StringView CustomQuality("/");
} // namespace EntryData

/// The data type of the entries of a group list. Choosing such an entry replaces the list's items.
inline constexpr QLatin1StringView PresetEntryType("url");
/// The note in which a quality list keeps the value behind its custom entry.
inline constexpr QLatin1StringView CustomQualityNote("temp_id_val");

class KaProfilePropertyManagerPrivate
{
public:
    /// The failure points, by the numbers under which the trace log knows them.
    enum class Failure {
        BitCalcNoSimpleGroup = 912,
        BitCalcNoRoot = 915,
        ClearOddEntries = 1197,
        ClearNoSimpleGroup = 1207,
        VbrOddEntries = 1243,
        VbrNoSimpleGroup = 1249,
        VideoOddEntries = 1297,
        AudioOddEntries = 1323,
        QualityNoSimpleGroup = 1333,
        NullProperty = 1890,
    };
    static void trace(Failure failure);

    explicit KaProfilePropertyManagerPrivate(KaProfilePropertyManager *manager);

    QList<KaAbstractPropertyManager *> typedManagers() const;
    bool isMuted() const;

    // Building
    static void unlinkItems(KaProperty *parent);
    void constructTree(KaProperty *parent, const QDomElement &first);
    void constructElement(KaProperty *parent, QDomElement element);
    KaProperty *createProperty(const QDomElement &element) const;
    KaEnumPropertyManager *listManagerFor(const QDomElement &element) const;
    void applyKind(KaProperty *property, const QDomElement &element);
    void setUpList(KaProperty *property, const QDomElement &element) const;
    void setUpGroupList(KaProperty *property, const QDomElement &element) const;
    void setUpSlider(KaProperty *property, const QDomElement &element) const;
    void setUpString(KaProperty *property, const QDomElement &element) const;
    void mirrorIntoSimpleGroup(const KaProperty *parent, const KaProperty *property,
                               const QDomElement &element) const;

    // Values and records
    static bool showsMultiValues(const KaProperty *property);
    /// What @p data holds for @p item. @p streams is a copy of its streams, as reading them adds entries.
    static std::optional<QVariant> recordValue(const KaProperty *item, const KamProfileData &data,
                                               KamExtAuProfileData &streams);

    // Changes
    /// Makes a number or a time valid when @p value is new and not @p blank, which stands for no value.
    void validateEdit(KaProperty *property, const QVariant &value, const QVariant &blank);
    void slotEnumAboutToBeChanged(KaProperty *property, int oldIndex);
    void slotSubPropertyChanged(KaProperty *property);
    void slotEnumChanged(KaProperty *property, int index);
    void slotPropertyValueActivated(KaProperty *property, int index);

    // Rebuilding
    /// Whether the list chooses the preset of the section that it stands in.
    static bool isRootChangeList(const KaProperty *list);
    bool isPresetEntry(const KaProperty *list, int index) const;
    QString snapshotKey(const KaProperty *list, int index) const;
    /// Rebuilds what depends on the list's entry @p index, if anything does.
    void rebuildForEntry(KaProperty *list, int index);
    void slotEnumRootChanged(KaProperty *section, int index, const QString &presetName);
    QDomDocument composeSection(const KaProperty *section, const QString &presetName) const;
    void replaceOrMergeItems(KaProperty *section, const QDomElement &firstItem, bool replace);
    void restoreBitrate(const KaProperty *section, int index) const;
    void announceItems(const KaProperty *section);
    /// The entry that @p value chooses, if the list's section was built for another; else -1.
    int pendingChoice(const KaProperty *list, const QVariant &value) const;

    KaProfilePropertyManager *const q;

    KaBoolPropertyManager *const boolManager;
    KaIntPropertyManager *const intManager;
    KaIntPropertyManager *const sliderManager;
    KaStringPropertyManager *const stringManager;
    KaTextPropertyManager *const textManager;
    KaMultiBtnPropertyManager *const multiBtnManager;
    KaSizePropertyManager *const sizeManager;
    KaRectPropertyManager *const rectManager;
    KaSizePolicyPropertyManager *const sizePolicyManager;
    KaEnumPropertyManager *const enumManager;
    KaEnumPropertyManager *const editableEnumManager;
    KaGroupPropertyManager *const groupManager;
    KaTimePropertyManager *const timeManager;

    QStringList urls;
    /// The same, to look one up: a selection may hold a thousand profiles.
    QSet<QString> knownUrls;
    /// The template of each root.
    QHash<const KaProperty *, QDomElement> elements;

    /// What holds for one tree only. A new tree gets a new state, which is what a TreeWatch notices; so
    /// nobody else may keep this one alive.
    struct TreeState
    {
        /// What a list stood for when it last changed: the index of "b/" and the data of "vs" under their
        /// ids, and the video bitrate of a group-list entry under its snapshotKey().
        QHash<QString, QVariant> snapshots;
        /// For each list that chooses a preset, the entry (by name or data) that its section was built for.
        QHash<const KaProperty *, QString> builtFor;
        /// What each number and time held when it was last reported.
        QHash<const KaProperty *, QVariant> reportedValues;
        bool rootChangeGuard = false;
        /// The ids of the group lists whose rebuild is running.
        QSet<QString> rebuilding;
    };
    std::shared_ptr<TreeState> treeState = std::make_shared<TreeState>();
};
