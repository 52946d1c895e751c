#pragma once

#include <kamprofile_export.h>

#include <QDomDocument>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

class KamProfileData;
class KaProfileManagerPrivate;

/// The kind of a profile, told by the first codec element that it has.
enum KAM_PROFILE_TYPE {
    KAM_PROFILE_NONE,
    KAM_PROFILE_VIDEO,
    KAM_PROFILE_AUDIO,
    KAM_PROFILE_PICTURE,
    KAM_PROFILE_SCODEC,
};

/// One group of a catalog.
struct _ProfileCatalogItem
{
    QString name;      ///< The key by which profiles name the group.
    QString label;     ///< Translated.
    QString icon;      ///< A file name.
    QString recommend; ///< The file stem of the recommended profile.
};

/// The process-wide store of profile templates: it loads them, answers questions about them, composes the
/// documents that the editor shows, and writes the user's custom profiles. For the GUI thread only.
///
/// A profile's URL is the full path of its file. A URL that is not loaded, or a missing element, gives an
/// empty result unless an operation says otherwise. Returned documents are the caller's and share nothing
/// with the store.
class KAMPROFILE_EXPORT KaProfileManager : public QObject
{
    Q_OBJECT
public:
    /// The store. It lives until the process exits, so it never becomes a child of @p parent.
    ///
    /// If the first call sets @p reducedTemplates, composed documents have no split, file name or time range.
    static KaProfileManager *instance(QObject *parent = nullptr, bool reducedTemplates = false);
    ~KaProfileManager() override;

    /// @name Loading
    /// @{

    /// Only the application profiles with these file stems are loaded; with an empty list, all. Ignores case.
    void setProfileFilter(const QStringList &stems);
    /// The application profiles with these file stems are never loaded. Ignores case.
    void setIngnoreProfileFilter(const QStringList &stems);
    /// Only the property groups with these tags are collected; with an empty list, all. Ignores case.
    void setPropertyGroupFilter(const QStringList &tags);
    /// These groups are left out when a catalog is next read.
    void setProfileGroupFilter(const QStringList &names);

    /// Replaces every loaded document, custom profiles included, by the named @p files of @p dir, or by all
    /// its template files. A file that cannot be used is skipped. Property groups and GPU variants met
    /// earlier stay known.
    void loadTemplates(const QString &dir, const QStringList &files = {});
    /// Adds the custom profiles, converting those of the old layout. Call it after loadTemplates().
    void loadCustomTemplates();
    /// Loads one custom profile, or loads it again.
    void addFormatTemplate(const QString &path);

    /// Every loaded document by URL, shared and codec templates included. It is there to be read: the store
    /// owns the documents, and frees each as soon as it is replaced or removed.
    QMap<QString, QDomDocument *> &templates();
    /// The folder of the application's templates: absolute, with native separators, empty before loading.
    QString templateDir() const;
    /// The folder of the custom profiles, in the same form.
    QString customDir() const;
    /// The first two kinds of profile that loading met.
    QList<KAM_PROFILE_TYPE> profileKinds() const;

    /// The tags that the shared templates declare as "group_list" or "group_node".
    QStringList groupListTags() const;
    /// One translated label for each of groupListTags().
    QStringList groupListLabels() const;
    /// The tags that the shared templates declare as "group".
    QStringList groupTags() const;
    /// One translated label for each of groupTags().
    QStringList groupLabels() const;
    /// @}

    /// @name Language and texts
    /// @{

    /// Sets the language of all texts from now on. Cached catalogs keep theirs until templateCatalogClear().
    void setLang(const QString &lang);
    QString lang() const;

    /// The element's first text child, trimmed.
    QString textValue(const QDomElement &element) const;
    /// Replaces the element's text. Its other children stay.
    void setTextValue(QDomElement &element, const QString &text) const;
    /// Replaces all the element's children by @p text or, if that is empty, by the text that it had.
    void setTextValueEx(QDomElement &element, const QString &text) const;
    /// The text of the element's @p tag child ("tagvalue" by default) in the current language, failing that
    /// in English, failing that the element's own.
    QString tagValue(const QDomElement &element, const QString &tag = {}) const;
    /// @}

    /// @name One profile
    /// @{

    /// The translated text of the root's child @p tag.
    QString templateTagValue(const QString &url, const QString &tag) const;
    QString templateName(const QString &url) const;
    QString templateFullName(const QString &url) const;
    QString templateDesc(const QString &url) const;
    QString templateIcon(const QString &url) const;
    QString templateUniqueID(const QString &url) const;
    /// The file name without ".format.xml"; empty when it does not end so.
    QString templateFileName(const QString &url) const;
    /// The URL of the loaded profile with that file @p name (without ".format.xml"), a custom one first. With
    /// an empty name, the first loaded profile. The second argument has no effect.
    QString templateUrl(const QString &name, const QString & = {}) const;

    KAM_PROFILE_TYPE profileType(const QString &url) const;
    KAM_PROFILE_TYPE profileType(const QDomDocument *doc) const;
    /// "video", "audio" or "picture": the first of these streams that the profile has.
    QString getProfileType(const QString &url) const;
    /// Whether the container takes several audio streams, going by the file name alone.
    bool bSupportMultiAudio(const QString &url) const;
    bool canWriteMetadata(const QString &url) const;
    /// Whether the profile's metadata has an element @p tag; with an empty tag, any element.
    bool isHaveMetadata(const QString &url, const QString &tag) const;
    /// True unless the profile's own file hides its video quality.
    bool isBitCalcVisible(const QString &url) const;

    /// An attribute of the element at @p path, a list of tags that begins with the root's.
    QString profileItemAttribute(const QString &url, const QStringList &path, const QString &attr) const;
    /// The texts of the "item" elements in the root's child @p tag.
    QStringList templateAdvancedProperties(const QString &tag, const QString &url) const;
    /// The first of them.
    QString templateAdvancedProperty(const QString &tag, const QString &url) const;
    /// The option values of the simple group's child @p tag.
    QStringList getSimpleDefaultDatas(const QString &tag, const QDomDocument &doc) const;
    /// Its option labels.
    QStringList getSimpleDefaultNames(const QString &tag, const QDomDocument &doc) const;
    /// @}

    /// @name Source files
    /// @{

    /// "audio" or "picture" by the extension; everything else is "video".
    QString getFileTypeByExt(const QString &fileName) const;
    /// The extensions of one of those three types, in lower case and without the dot.
    QStringList getExtsByFileType(const QString &type) const;
    /// @}

    /// @name Catalogs and the general template
    /// A catalog's kind is 0 for devices and 1 for media formats. Any other stands for the one that the user
    /// last looked at (the setting "last_profile_tab").
    /// @{

    /// Also takes the kind 2: the media formats, then the devices.
    QList<_ProfileCatalogItem> templateCatalog(int kind) const;
    QList<_ProfileCatalogItem> templateDeviceCatalog() const;
    QList<_ProfileCatalogItem> templateMediaCatalog() const;
    /// Has both catalogs read anew, with the current language and filter, when they are next asked for.
    void templateCatalogClear();
    /// Appends the groups of the general template's element @p tag to @p catalog, bypassing the caches.
    void catalogByAttr(QList<_ProfileCatalogItem> &catalog, const QString &tag) const;

    /// The groups that the profile belongs to.
    QStringList templateCatalogNames(const QString &url, int kind) const;
    /// Its first group in the catalog that the user last looked at.
    QString templateCatalogName(const QString &url) const;
    /// The URL of the profile that @p group (in any letter case) recommends in templateCatalog(@p kind).
    QString recommendProfileUrl(const QString &group, int kind) const;

    /// The "dtype" that the general template gives the item @p id.
    QString profileItemType(const QString &id) const;
    QString timedelayDefaultValue() const;
    /// The texts of the "item" elements under @p tag in the general template of @p dir, read from disk.
    QStringList getFilters(const QString &tag, const QString &dir) const;
    /// @}

    /// @name GPU variants
    /// @{

    /// Chooses the acceleration ("cuda" or "ati"; empty keeps the choice), and returns the file names of the
    /// variants that do not match it.
    QStringList hidenH264ProfileFilter(const QString &accel);
    /// The chosen acceleration; empty for none.
    QString gpuAccel() const;
    /// The URL of the profile's variant for the chosen acceleration. It need not be loaded.
    QString replaceProfileUrl(const QString &url) const;

    /// The host says what the machine can do. Until it does, no profile supports the acceleration.
    void setCudaAvailable(bool available);
    void setAtiAvailable(bool available);
    bool cudaAvailable() const;
    bool atiAvailable() const;
    bool templateCUBASupport(const QString &url) const;
    bool templateATISupport(const QString &url) const;
    /// @}

    /// @name Composition
    /// @{

    /// A copy of the profile, adapted to @p fileType, with @p presets (one for each of groupListTags(); empty
    /// for the default) in place. applyTemplates() completes it.
    QDomDocument genDocumentTemplate(const QString &url, const QStringList &presets,
                                     const QString &fileType) const;
    /// Rebuilds a group-list element for the preset @p name, or for its default.
    /// Afterwards @p element is the rebuilt one.
    void replacePreset(QDomElement &element, const QString &name) const;

    /// Orders, completes and translates @p doc by the shared templates that its root names. It adds and
    /// removes no element, and may be repeated after a change of language.
    void applyTemplates(QDomDocument &doc) const;
    /// The same by @p templates, of which the first one wins, leaving the extra audio streams as they are.
    void applyTemplates(QDomDocument &doc, const QList<QDomDocument *> &templates) const;
    /// The same for the counterparts of one element of a template and of the items in it.
    void applyTemplates(QDomDocument &doc, const QDomElement &definition,
                        const QList<QDomDocument *> &templates) const;
    /// The element of @p doc that is reached by the same tags as @p element.
    /// Extra audio streams are passed over.
    QDomElement findElementByTagPath(const QDomElement &element, const QDomDocument &doc) const;
    /// Completes and translates one element from the first of @p templates that defines it.
    void translateElement(QDomElement &element, const QList<QDomDocument *> &templates) const;

    /// Gives the simple group's size and channels the options that the stream sections offer.
    void refreshSimpleGroup(QDomDocument &doc) const;
    /// Whether an editor that shows @p second can show @p first without being rebuilt. It errs towards false:
    /// sections with elements but no text never count as the same.
    bool sameTemplates(const QDomDocument &first, const QDomDocument &second) const;
    /// @}

    /// @name Extra audio streams in a composed document
    /// @{

    /// Does retranslateExtAudioStream(), then retranslateExtSimpleAudioQuality().
    void retranslateExtAudioTpl(QDomDocument &doc) const;
    /// Moves the extra streams to the end and gives them the standard stream's texts.
    void retranslateExtAudioStream(QDomDocument &doc) const;
    /// Moves their quality items behind the standard one and gives them its texts.
    void retranslateExtSimpleAudioQuality(QDomDocument &doc) const;
    /// Copies the shown texts of an element and of its children, which pair by position.
    void retranslateExtAudioTpl(QDomElement &target, const QDomElement &source) const;
    /// Copies one attribute, unless it is empty.
    void retranslateExtAudioTpl(QDomElement &target, const QDomElement &source,
                                const QString &attribute) const;
    /// @}

    /// @name Several profiles at once
    /// @{

    /// The document to edit @p records with: their own if they are composed alike, else one with the items
    /// and options that all have. Null when they begin with different shared templates.
    /// applyTemplates() completes it.
    QDomDocument mergeTemplates(const QList<KamProfileData *> &records) const;
    /// A document that holds only the section @p tag, as the profiles share it with the preset @p name in
    /// place. The texts are the first profile's.
    /// It has no root when no URL is loaded, or no shared template is common.
    QDomDocument mergeGroupList(const QStringList &urls, const QString &tag, const QString &name) const;

    /// A section for @p target, not yet inserted, with the children that the section @p tag has in all
    /// @p docs; null when there are none. It takes the quality items out of the first document.
    QDomElement mergeElements(const QList<QDomDocument *> &docs, QDomDocument &target,
                              const QString &tag) const;
    /// The options that the element @p tag (in the section @p groupTag, if given) has in all @p docs where it
    /// has any. False when it has none anywhere.
    /// An element with only one of the two lists is given the other.
    bool mergeItemData(const QList<QDomDocument *> &docs, const QString &groupTag, const QString &tag,
                       QString &items, QString &itemData) const;
    /// Keeps the options that the new lists have too, ignoring case. Empty lists take the new ones whole.
    void mergeItemItemData(QStringList &items, QStringList &itemData, const QStringList &newItems,
                           const QStringList &newItemData) const;
    /// @}

    /// @name Filling a record
    /// The record is not cleared first. @p streamCount extra audio streams are appended to it.
    /// @{

    /// Fills in the values and quality lists of the record's profile, for its file type.
    void getPresetData(KamProfileData &data, int streamCount = 0) const;
    /// The same from a completed document.
    /// A custom profile takes its saved values instead, and no extra streams.
    void getPresetData(KamProfileData &data, const QDomDocument &doc, int streamCount = 0) const;
    /// Copies in the values that a custom profile was saved with.
    void getCustomPresetData(KamProfileData &data) const;

    /// Takes the record's template for extra streams from @p doc, and appends streams made from it.
    void addExtAudioData(KamProfileData &data, const QDomDocument &doc, int streamCount) const;
    /// Adds the values from @p start to the end of its document, and the simple group's audio quality.
    void genExtAudioTplDataMap(const QDomElement &start, QMap<QString, QVariant> &values,
                               const QDomElement &root) const;
    void genExtAudioListDataMap(KamProfileData &data, const QMap<QString, QVariant> &values,
                                int streamCount) const;
    /// Gives that template the record's audio quality and @p list; with a count above 0, every stream too.
    void addExtAudioQuality(KamProfileData &data, const QStringList &list, int streamCount) const;
    /// @}

    /// @name Custom profiles
    /// Neither a failure nor a crash while writing costs the user a profile.
    /// @{

    /// Whether @p url lies in customDir(), loaded or not.
    bool isCustomProfile(const QString &url) const;
    /// Whether it lies in templateDir() instead.
    bool isPresetProfile(const QString &url) const;
    /// Whether a loaded custom profile has this templateFileName().
    bool isCustomProfileFileName(const QString &name) const;
    bool isPresetProfileFileName(const QString &name) const;
    /// Whether a loaded custom profile has this templateName().
    bool isCustomProfileName(const QString &name) const;
    /// Whether @p text is "<name> - <full name>" of an application profile.
    bool isPresetProfileName(const QString &text) const;
    /// The URL of the custom profile with this templateName(); of several, the last.
    QString getCustomProfileUrl(const QString &name) const;
    /// The path of the lowest-numbered custom profile file that neither exists nor belongs to a loaded
    /// profile; empty when the system cannot tell whether one exists. It is not reserved.
    static QString getAvailableCustomProfileName();

    /// Writes the record's values into its profile's file, which must be a custom one.
    /// False when nothing was saved.
    bool saveCustomProfile(const KamProfileData &data);
    /// Makes a custom profile from the record's profile and values. Returns its URL, or an empty one after a
    /// failure, which leaves the profiles as they were.
    ///
    /// The loaded custom profile @p replacedUrl, if given, goes once the new one is safely written. Its
    /// number counts as free, so the result may equal it.
    QString saveasCustomProfile(const QString &name, const KamProfileData &data,
                                const QString &replacedUrl = {});
    /// Gives a custom profile a new name and, with it, a new URL.
    /// The result and @p replacedUrl are as for saveasCustomProfile().
    QString renameCustomProfile(const QString &url, const QString &name, const QString &replacedUrl = {});
    /// Deletes a loaded profile's file, and then forgets the profile.
    /// False when it is not loaded or the file stays.
    bool deleteCustomProfile(const QString &url);
    /// @}

    /// @name Custom profiles of the old layout
    /// They hold a name, values and the id of their base profile, but no streams.
    /// @{

    /// Rewrites the file as a copy of its base with the user's name and values. It stays as it is unless it
    /// is old, holds values and has a base that is loaded.
    void convertOldCustomProfile(const QString &path) const;
    bool identifyOldCustomProfile(const QDomElement &root) const;
    /// Turns the codec files that @p customs names into the names of the presets of @p base.
    void replaceOldCustomCodec(QDomElement &customs, const QDomDocument *base) const;
    /// Sets the value of @p entry to the name of the last preset of @p streamTag that refers to @p codecPath.
    void resetOldCustomValue(const QDomElement &baseRoot, QDomElement &entry, const QString &streamTag,
                             const QString &codecPath) const;
    /// Makes the references into templateDir() relative again.
    void removeOldCustomPrefix(QDomElement &root) const;
    /// Turns the first group of each catalog into "User Defined".
    void changeOldCustomCatalog(QDomElement &root) const;
    /// Gives @p newRoot the name of @p oldRoot, in every language.
    void copyOldCustomProfileName(QDomElement &newRoot, const QDomElement &oldRoot) const;
    /// @}

private:
    explicit KaProfileManager(bool reducedTemplates);

    const std::unique_ptr<KaProfileManagerPrivate> d;
};
