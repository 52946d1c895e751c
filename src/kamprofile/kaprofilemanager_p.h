#pragma once

#include "kaprofilemanager.h"

#include <QMultiHash>
#include <QSet>

/// The groups of one kind that the shared templates declare. The three lists pair by position.
struct PropertyGroups
{
    QSet<QString> known; ///< The tags, for telling a new one.
    QStringList tags;
    QStringList labels;
    QList<QDomElement> labelSources; ///< Each group's label in all languages.
};

class KaProfileManagerPrivate
{
public:
    /// The failure points, by the numbers under which the trace log knows them.
    enum class Failure {
        SetLangNoGeneralTemplate = 488,
        TemplateRefused = 1571,
        CustomProfileRefused = 1611,
        ItemTypeNoGeneralTemplate = 2823,
        MetadataNoProfile = 2855,
    };
    static void trace(Failure failure, const char *message = "");

    static constexpr QLatin1StringView GeneralTemplate{"general.tmpl.xml"};
    static constexpr QLatin1StringView ComposedDocType{"template"};

    explicit KaProfileManagerPrivate(bool reduced);
    ~KaProfileManagerPrivate();
    Q_DISABLE_COPY_MOVE(KaProfileManagerPrivate)

    static QString profileFileName(const QString &url);
    bool isCustom(const QString &url) const;

    /// The key under which @p url is loaded; empty when it is not.
    QString loadedUrl(const QString &url) const;
    /// Null when @p url is not loaded.
    QDomDocument *document(const QString &url) const;
    QDomElement root(const QString &url) const;
    QDomElement generalRoot() const;
    /// The shared templates that a document's root names.
    QStringList templateNames(const QDomElement &root) const;
    QString translatedText(const QDomElement &element, const QString &tag) const;

    void insert(const QString &url, const QDomDocument &doc);
    void remove(const QString &url);
    void clear();

    // kaprofilemanager_loading.cpp
    /// The document of a file's @p content, or null; content past the limits of XmlShape also traces
    /// @p failure.
    static QDomDocument parse(const QByteArray &content, Failure failure);
    bool isFilteredOut(const QString &fileName) const;
    void loadTemplate(const QString &fileName);
    /// Loads @p content, read from @p path or written there, as loading a file does.
    void loadCustomProfile(const QString &path, const QByteArray &content);
    QString resolved(const QString &reference) const;
    void resolveReferences(QDomElement &root) const;
    void prepareSharedTemplate(const QDomElement &root);
    void collectGroup(const QDomElement &element, PropertyGroups &collected);
    void relabel(PropertyGroups &collected) const;
    void noteKind(const QDomElement &root);

    // kaprofilemanager_composition.cpp
    /// Puts the presets in place in a copy of a profile, or of some of its elements, and adapts it to the
    /// source.
    void composeCopy(const KaProfileManager &store, QDomElement &root, const QStringList &presets,
                     const QString &fileType) const;

    // kaprofilemanager_queries.cpp
    static KAM_PROFILE_TYPE kindOf(const QDomElement &root);
    bool offersGpuEncoding(const QString &url) const;

    // kaprofilemanager_conversion.cpp
    /// What the custom profile file @p path holds after it has been converted if it is an old one: the
    /// converted content, or @p content as it was read when there was nothing to convert or writing failed.
    QByteArray convertIfOld(const KaProfileManager &store, const QString &path,
                            const QByteArray &content) const;

    // kaprofilemanager_custom.cpp
    /// Puts @p content in place as a new custom profile, or as the profile @p renamedUrl under a new number,
    /// and removes @p replacedUrl. Returns the new URL, or an empty one when nothing changed.
    QString installCustomProfile(const QByteArray &content, const QString &renamedUrl,
                                 const QByteArray &renamedContent, const QString &replacedUrl);

    QString templateDir;
    QString customDir;
    /// Owns the documents. Changed only by insert(), remove() and clear().
    QMap<QString, QDomDocument *> templateMap;
    /// The keys that lie in customDir, by file name: the catalog model asks for them once per profile.
    QMultiHash<QString, QString> customUrls;

    /// Owns the label sources, which outlast the templates that they were copied from.
    QDomDocument labelDocument;
    PropertyGroups groupLists;
    PropertyGroups groups;
    QStringList comparedSections; ///< Fixed by the first comparison that needs them.

    QString lang;
    const bool reducedTemplates;
    bool cudaAvailable = false;
    bool atiAvailable = false;

    QStringList profileFilter;
    QStringList profileGroupFilter;
    QStringList propertyGroupFilter;
    QStringList ignoreProfileFilter;

    QList<KAM_PROFILE_TYPE> profileKinds;
    QList<_ProfileCatalogItem> deviceCatalog;
    QList<_ProfileCatalogItem> mediaCatalog;
    QStringList cudaStems;
    QString gpuAccel;
};
