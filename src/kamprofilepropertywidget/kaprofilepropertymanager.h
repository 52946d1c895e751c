#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QDomDocument>
#include <QVariant>

#include <memory>

class KaBoolPropertyManager;
class KaEnumPropertyManager;
class KaGroupPropertyManager;
class KaIntPropertyManager;
class KaMultiBtnPropertyManager;
class KaProfilePropertyManagerPrivate;
class KaRectPropertyManager;
class KaSizePolicyPropertyManager;
class KaSizePropertyManager;
class KaStringPropertyManager;
class KaTextPropertyManager;
class KaTimePropertyManager;
class KamProfileData;

/// Turns a composed template into a tree of properties, and moves values between that tree and records.
///
/// The manager itself holds only the root: make it with addProperty() and give it a template with setValue().
/// Every property below is named by its item id and lies on one of the typed managers. Deleting the root, as
/// clear() does, deletes the whole tree.
///
/// Changes in the tree are reported through propertyChanged() and the signals below, and a new codec, TV
/// system or group-list entry rebuilds the items that depend on it. None of this happens while the manager is
/// muted, that is while its dynamic property "ignoreSubPropertyChanged" is true.
///
/// All signals are delivered synchronously, whatever their names say. A receiver may replace the tree: the
/// operation that was under way then stops.
///
/// The static operations need no manager object, and change nothing for a null property. Those that walk
/// visit the properties below the given one, depth first, through groups, group nodes and group lists. Their
/// result is always true.
class KAMPROFILE_EXPORT KaProfilePropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaProfilePropertyManager(QObject *parent = nullptr);
    ~KaProfilePropertyManager() override;

    /// @name The typed managers
    /// For binding editor factories. They live as long as this manager.
    /// @{
    KaBoolPropertyManager *boolPropertyManager() const;
    KaIntPropertyManager *intPropertyManager() const;
    KaIntPropertyManager *sliderIntPropertyManager() const;
    KaStringPropertyManager *stringPropertyManager() const;
    KaTextPropertyManager *textPropertyManager() const;
    KaMultiBtnPropertyManager *MultiBtnPropertyManager() const;
    KaSizePropertyManager *sizePropertyManager() const;
    KaRectPropertyManager *rectPropertyManager() const;
    KaSizePolicyPropertyManager *sizePolicyPropertyManager() const;
    KaEnumPropertyManager *enumPropertyManager() const;
    KaEnumPropertyManager *editableEnumPropertyManager() const;
    KaGroupPropertyManager *groupPropertyManager() const;
    KaTimePropertyManager *timePropertyManager() const;
    /// @}

    /// The template element of a root property; null for any other property.
    QDomElement value(const KaProperty *property) const;
    /// The name that a root's template gives itself.
    QString valueText(const KaProperty *property) const override;

    /// The topmost ancestor of @p property; null when it has no parent.
    static KaProperty *rootProperty(const KaProperty *property);

    /// @name The profiles that the tree stands for
    /// Rebuilds take their items from these templates.
    /// @{
    void clearUrls();
    void addUrl(const QString &url);
    /// @}

    /// Rebuilds, muted, each section below @p root for which @p data chooses another codec, TV system or
    /// group-list entry than the section was built for. Call it before the values of @p data are written: a
    /// rebuilt section holds its preset's values. Of this manager's signals it emits only groupChanged().
    void rebuildForChoices(const KaProperty *root, const KamProfileData &data);

    /// Reports @p property as if it had just changed.
    void triggerSlotSubPropertyChanged(KaProperty *property);

    /// The value in the form that a record keeps. It is invalid for a property that is not valid, and the
    /// multi-value marker for a check box in its middle state or a valid list that shows "[Multi-values]". A
    /// codec list gives its entry's codec, or the entry's name when an earlier one has the same codec. The
    /// blank entry of a list that offers nothing else is no value.
    static QVariant propertyValue(const KaProperty *prop);
    /// Shows a record's value. The marker and an invalid value leave the property not valid. A value that the
    /// typed manager refuses leaves the old one in place.
    static void setPropertyValue(KaProperty *property, const QVariant &value);

    /// Adds the values below @p property to @p data, which keeps what it holds for items that are not valid
    /// or differ between profiles. With @p bforsave the quality lists are taken from the tree as well.
    static bool getProfileData(const KaProperty *property, KamProfileData &data, bool bforsave);
    /// Adds the items that getProfileData() leaves out, where @p data lacks them: as the marker when they
    /// show "[Multi-values]", else as an invalid value. setProfileData() then restores that in a new tree.
    static void getUnsetItems(const KaProperty *property, KamProfileData &data);
    /// Writes the values of @p data and of its extra audio streams. Items that it lacks stay as they are.
    static bool setProfileData(const KaProperty *property, const KamProfileData &data);

    /// @name Access by item id
    /// An id may stand in several places. Setters reach all of them. Getters answer for the last, and leave
    /// their argument alone when there is none.
    /// @{
    static bool getIdLabel(const KaProperty *property, const QString &id, QString &label);
    /// With @p plainGroupsOnly, the items inside group lists and group nodes are not written.
    static void setIdValue(const KaProperty *property, const QString &id, const QVariant &value,
                           bool plainGroupsOnly);
    /// In these three, an empty id stands for every item.
    static bool getIdEnable(const KaProperty *property, const QString &id, bool &enable);
    static bool setIdEnable(const KaProperty *property, const QString &id, bool enable);
    static bool setIdVisible(const KaProperty *property, const QString &id, bool visible);
    /// Gives every other property, groups included, the opposite state.
    static bool setIdEnableExclusive(const KaProperty *property, const QString &id, bool enable);
    /// @}

    /// @name The entries that the simple group's quality lists have beyond their three presets
    /// @p qualities is a record's "|"-separated list, whose fourth value is the custom one. Changing a list's
    /// entries selects the first; only refreshBitCalc() restores the selection.
    /// @{
    /// Adds or renames the "Customized" entry of "b/" or of an audio list, given a custom value.
    static void refreshQualityItem(KaProperty *root, const QString &id, const QString &qualities);
    /// Removes the "Customized" entry of an audio list, given exactly three values.
    static void refreshQualityItemForClear(KaProperty *root, const QString &id, const QString &qualities);
    /// Adds or renames the "Customized" entry of "ab/" in its variable-bitrate form.
    static void refreshAudioVBRQualityItem(KaProperty *root, const QString &qualities);
    /// Adds or removes the "Bitrate Calculator..." entry of "b/".
    static void refreshBitCalc(KaProperty *root, bool show);
    /// @}

public Q_SLOTS:
    /// Builds the tree below the root @p prop from @p val, unless that is its element already. List elements
    /// without a "dtype" are given one. @p doc is not read, but must outlive the root's use of @p val.
    void setValue(KaProperty *prop, QDomElement &val, const QDomDocument &doc);

Q_SIGNALS:
    /// The root @p prop has been built from a new element.
    void valueChanged(KaProperty *prop, const QDomElement &val);
    /// The items below @p prop have been rebuilt for a new choice.
    void groupChanged(KaProperty *prop);
    /// A list has a new index. Comes after everything else that the change causes.
    void enumValueChanged(KaProperty *prop, int value);
    /// Never emitted: lists report indexes only.
    void enumValueChanged(KaProperty *prop, const QString &val);
    /// The calculator entry was chosen; @p srcValue is the quality index before that.
    void asyncShowBitCalcDialog(KaProperty *prop, const QString &srcValue);
    /// The audio rate mode changed: 0 is constant, 1 variable bitrate.
    void asyncEnableAudioVbrQuality(int value);
    /// The video rate mode changed: 0 is constant, 1 variable bitrate.
    void asyncEnableVideoVbrQuality(int value);
    /// A custom split size (@p type -2) or time (-3) was asked for; @p srcValue is the split before that.
    void asyncShowSplitDialog(int type, KaProperty *prop, const QString &srcValue);
    /// A value that may need checking changed. Setting @p ignoreSignal withholds propertyChanged() for it.
    void asyncVerifyPropertyValue(KaProperty *prop, const QString &id, bool &ignoreSignal);
    /// A value that other values follow changed.
    void asyncLinkedPropertyValue(KaProperty *prop, const QString &id);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    friend class TreeWatch;

    const std::unique_ptr<KaProfilePropertyManagerPrivate> d;
};
