#pragma once

#include <kamprofile/kamprofiledata.h>
#include <kamprofile_export.h>
#include <kapropertybrowser/kaproperty.h>

#include <QFrame>
#include <QList>
#include <QVariant>

#include <memory>

class KaBrowserItem;
class KaProfilePropertyWidgetPrivate;
class QAction;
class QDomDocument;

/// Shows the parameters of one or several profiles for editing, one group of them at a time.
///
/// A host picks a group with setVisibleGroup(), hands in the records of its selection with putProfileData(),
/// and reads them back with getProfileData() when propertyChanged() tells it of an edit. A value in which the
/// records differ shows as "[Multi-values]" and is not read back until the user sets it.
///
/// An item is addressed by the id that its template gives it. One id can stand in several groups: a change
/// reaches all of them, and the last one answers a question.
///
/// Every signal is delivered before the emitter goes on, those named "async" included. A receiver may load
/// other records, which deletes the property that it was given.
class KAMPROFILE_EXPORT KaProfilePropertyWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString defaultInfoTextColor READ defaultInfoTextColor WRITE setDefaultInfoTextColor)
public:
    /// @param treeMode shows a tree and a tips pane in place of a column of editors, and offers "all".
    /// @param moreButton puts a More button below the editors, in place of the tool bar above them.
    /// @param advVideoOptionsEntry adds "Show Advanced Video Options" to the group menu.
    KaProfilePropertyWidget(QWidget *parent, Qt::WindowFlags f, bool treeMode, bool moreButton,
                            bool advVideoOptionsEntry);
    /// Stores the splitter's state, and the visible group or the width of the tree's first column.
    ~KaProfilePropertyWidget() override;

    bool isTreeMode() const;

    /// The colour of the tips as "red|green|blue"; "0" until one is set.
    QString defaultInfoTextColor() const;
    /// A text that has not three parts is ignored.
    void setDefaultInfoTextColor(const QString &text);

    /// @name The property tree
    /// @{

    /// The root of the tree; null before the first profile, and once an adopted tree has gone.
    KaProperty *rootProp() const;

    /// Shares the tree of another widget; refreshVisibleGroup() then shows it. The other widget goes on
    /// owning the tree, and remains the one that reports its changes.
    void setRootProperty(KaProperty *prop);

    /// Replaces the tree by one built from the completed template @p doc, and emits rootPropertyReplaced().
    /// Returns false, and keeps the tree, when @p doc is no profile template.
    bool setProfileTemplate(QDomDocument *doc);

    /// Adds to @p doc the elements for the extra audio streams of a single record. Several records get none.
    void genExtAudioTpl(QDomDocument &doc, const QList<KamProfileData *> &list);

    /// @}
    /// @name Groups
    /// @{

    /// The tag of a template group, "all", or empty until one is set.
    QString visibleGroup() const;
    /// Shows @p group; with @p force, also when it is the visible group already.
    void setVisibleGroup(const QString &group, bool force);
    /// Shows the visible group anew. Does nothing when the group menu does not offer that group.
    void refreshVisibleGroup();

    /// Whether the user has asked for the advanced options, in this widget or another.
    bool isAdvVideoOptsVisible() const;
    /// Shows or hides the advanced options at and below @p prop.
    void showAdvancedVideoOptions(KaProperty *prop, bool show);
    void showAdvancedVideoOptions(const QList<KaProperty *> &props, bool show);

    /// @}
    /// @name Items
    /// Only setItemValueWithSignal() and setItemVisible() are reported as changes. An empty id means every
    /// item to setItemEnable(), getItemEnable() and setItemVisible().
    /// @{

    void setItemValue(const QString &id, const QVariant &value);
    /// Acts as the user's edit would: a new codec, for instance, brings its own items.
    void setItemValueWithSignal(const QString &id, const QVariant &value);
    void setItemEnable(const QString &id, bool enable);
    /// True for an item that does not exist.
    bool getItemEnable(const QString &id) const;
    void setItemVisible(const QString &id, bool visible);
    /// Gives every other item, and every group, the opposite state.
    void setItemEnableExclusive(const QString &id, bool enable);
    void setAllItemEnable(bool enable);
    /// Empty for an item that does not exist.
    QString getIDLabel(const QString &id) const;

    /// Reports the item whose editor last had the focus as changed.
    /// With @p closeEditor, a tree closes that editor first.
    void refreshFocusProperty(bool closeEditor);

    /// @}
    /// @name Quality and bitrate
    /// A quality index ("b/", "ab/") picks a bitrate ("b", "ab") or a "vbrquality" from a record's quality
    /// list: one of three presets, or the custom entry. To keep the two in step, a host passes each change of
    /// either to refreshItemProfileData() and then to refreshQualityItem().
    /// @{

    /// Writes @p value to the item @p key of each record, along with the values that depend on it. The key is
    /// one of those above or "/cbrorvbr"; an audio key may have the suffix of an extra stream.
    void refreshItemProfileData(const QString &key, const QVariant &value,
                                const QList<KamProfileData *> &records);
    /// Derives each record's video quality index anew from its video bitrate.
    void refreshItemProfileDataByVideoSize(const QList<KamProfileData *> &records);

    /// Shows what the records hold for the item @p id and for those linked to it, with the "Customized" entry
    /// that this needs. An empty id means all quality items. No change is reported.
    void refreshQualityItem(const QString &id, const QList<KamProfileData *> &records);
    /// Offers or withdraws "Bitrate Calculator..." among the video qualities, for later profiles too.
    void refreshVideoQualityForBitCalc(bool show);
    /// The "|"-separated quality list without its custom entry.
    QString ClearCustomQualityData(const QString &list) const;

    /// @}
    /// @name Merging records
    /// Where the records differ, the result holds the multi-value marker.
    /// @{

    /// One record for all of @p list. A record that lacks an item does not count as differing in it.
    KamProfileData mergeMediaItemData(const QList<KamProfileData *> &list) const;
    /// Merges the values of the records' extra audio streams into the streams that @p merged has.
    void mergeExtAudioItemData(const QList<KamProfileData *> &list, KamProfileData &merged) const;
    /// The bitrate @p key ("b", "ab" or a stream's "ab") that the records share.
    QVariant mergeMediaItemData(const QString &key, const QList<KamProfileData *> &records) const;
    /// The quality index @p key ("b/", "ab/" or a stream's "ab/") that the records share. They share the
    /// custom entry only when it holds the same value in all of them.
    QVariant mergeMediaItemQualityData(const QString &key, const QList<KamProfileData *> &records) const;

    /// @}
    /// @name Language
    /// @{

    /// Rebuilds the tree with its values, and renews all texts. Give the language to the template store
    /// first. Does nothing until a profile is shown, or for the language that it was last given.
    void setLang(const QString &lang);
    /// Translates the buttons anew.
    void updateButtonText();
    /// In tree mode, rebuilds the group menu and shows the visible group anew.
    void updateTitleLabel();

    /// @}

public Q_SLOTS:
    /// Adds the values shown to @p profiledata, which keeps what it holds for items without one value. With
    /// @p bforsave, the quality lists are collected too.
    void getProfileData(KamProfileData &profiledata, bool bforsave);
    void getProfileData(KamProfileData &profiledata);

    /// Shows what the profiles of the records have in common, with the records' values. The records stay the
    /// caller's, and are not looked at again.
    void putProfileData(const QList<KamProfileData *> &datalist);

    /// Shows @p name as the file name, without reporting a change. An empty name stands for several names.
    void slotFileRenamed(const QString &name);

Q_SIGNALS:
    /// The user asks for the property window to be shown or hidden.
    void showFloatWindow(bool show);

    /// The user chose "Bitrate Calculator..."; @p srcValue is the quality index before that.
    void asyncShowBitCalcDialog(KaProperty *prop, const QString &srcValue);
    /// The user asks for a custom split size (@p type -2) or time (-3); @p srcValue is the split before that.
    void asyncShowSplitDialog(int type, KaProperty *prop, const QString &srcValue);
    /// An item that the host may want to check has changed.
    /// Setting @p ignoreSignal holds back propertyChanged().
    void asyncVerifyPropertyValue(KaProperty *prop, const QString &id, bool &ignoreSignal);
    /// An item has changed that others may have to follow.
    void asyncLinkedPropertyValue(KaProperty *prop, const QString &id);

    /// A new tree was built, and the old one deleted. The new one does not hold the records' values yet.
    void rootPropertyReplaced(KaProperty *newProp);

    /// The group was shown, for the first time or anew.
    void visibleGroupChanged(const QString &newGroup);
    /// The user picked another group from the menu.
    void visibleGroupChangedForTQZ(const QString &newGroup);

    /// The value or the state of an item has changed.
    void propertyChanged(KaProperty *prop);

    /// The column has new editors. @p list is their tab order, led by the menu button and the float button,
    /// which are null in a widget with the More button.
    void rearrangeTabOrder(const QList<QWidget *> &list);

protected Q_SLOTS:
    void slotTreePropertyBrowserCurrentItemChanged(KaBrowserItem *item);
    void slotButtonAdvancedClicked();
    void slotFloatBtnClick(bool checked);
    void slotGroupActionTriggered(QAction *action);
    void slotGroupMenuAboutToShow();
    void slotGroupValueChanged(KaProperty *prop);
    void slotShowAdvancedVideoOptions(bool show);
    /// Enables the audio items of a rate mode: 0 is the constant bitrate, 1 the variable one.
    void slotAsyncEnableAudioVbrQuality(int value);
    /// The same for the video items.
    void slotAsyncEnableVideoVbrQuality(int value);
    /// Disables the video items of the variable bitrate, provided that the rate mode shown is "CBR".
    void refreshForCBR();

private:
    friend class KaProfilePropertyWidgetPrivate;
    const std::unique_ptr<KaProfilePropertyWidgetPrivate> d;
};
