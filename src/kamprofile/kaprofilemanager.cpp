/*
 * Owns the loaded template documents and answers the basic questions about them: which are loaded,
 * which are custom, and what an element's text is in the current language. Documents sit in
 * templateMap under their path with native separators, so each lookup converts its URL first.
 * insert(), remove() and clear() keep customUrls, the index of custom profiles by file stem, in
 * step with that map. The public methods here mostly store or hand out state of the private
 * object; the filters and the language are kept there for other methods to read.
 */
#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "listattribute_p.h"
#include "profilekeys_p.h"
#include "profileurl_p.h"
#include "tracelog_p.h"

#include <QDir>

void KaProfileManagerPrivate::trace(Failure failure, const char *message)
{
    logFailure("kamprofile/kaprofilemanager", int(failure), message);
}

KaProfileManagerPrivate::KaProfileManagerPrivate(bool reduced)
    : reducedTemplates(reduced)
{
}

KaProfileManagerPrivate::~KaProfileManagerPrivate()
{
    // The map holds raw pointers, so its own destructor would not free the documents.
    clear();
}

QString KaProfileManagerPrivate::profileFileName(const QString &url)
{
    if (!url.endsWith(FileSuffix::Profile))
        return {};
    // With the suffix ".format.xml", "/p/a.format.xml" gives "a".
    return ProfileUrl::fileName(QDir::toNativeSeparators(url)).chopped(FileSuffix::Profile.size());
}

bool KaProfileManagerPrivate::isCustom(const QString &url) const
{
    // Letter case is ignored here, whereas the keys of templateMap are case-sensitive.
    return QDir::toNativeSeparators(url).contains(customDir, Qt::CaseInsensitive);
}

QString KaProfileManagerPrivate::loadedUrl(const QString &url) const
{
    return document(url) ? QDir::toNativeSeparators(url) : QString();
}

QDomDocument *KaProfileManagerPrivate::document(const QString &url) const
{
    // value() gives a null pointer for an unknown key and, unlike operator[], adds no entry.
    return templateMap.value(QDir::toNativeSeparators(url));
}

QDomElement KaProfileManagerPrivate::root(const QString &url) const
{
    const QDomDocument *doc = document(url);
    // The element is a handle into the stored tree: a change made through it changes the store.
    return doc ? doc->documentElement() : QDomElement();
}

QDomElement KaProfileManagerPrivate::generalRoot() const
{
    return root(ProfileUrl::inFolder(templateDir, GeneralTemplate));
}

QStringList KaProfileManagerPrivate::templateNames(const QDomElement &root) const
{
    // The folder's name may hold a "," or a ";", so it hides behind a character that XML cannot contain.
    const QString placeholder(QChar(0xffff));
    const QString prefix = ProfileUrl::inFolder(templateDir, {});
    // With the folder "/a;b", the list "/a;b/x.xml;/a;b/y.xml" splits into two masked names
    // instead of four pieces.
    QStringList names = ListAttribute::split(root.attribute(Attr::Templates).replace(prefix, placeholder));
    return names.replaceInStrings(placeholder, prefix);
}

QString KaProfileManagerPrivate::translatedText(const QDomElement &element, const QString &tag) const
{
    const QString text = Dom::text(Dom::translation(element, tag, lang));
    return text.isEmpty() ? Dom::text(element) : text;
}

void KaProfileManagerPrivate::insert(const QString &url, const QDomDocument &doc)
{
    const QString key = QDir::toNativeSeparators(url);
    // Frees a document already held under this key, which the insertion below would otherwise
    // leak, and drops its index entry, which would otherwise be doubled. So doc must not refer to
    // that stored document.
    remove(key);
    // Copying a QDomDocument copies the handle, not the tree: the caller's doc and the stored one
    // share their nodes.
    templateMap.insert(key, new QDomDocument(doc));
    if (isCustom(key))
        customUrls.insert(profileFileName(key), key);
}

void KaProfileManagerPrivate::remove(const QString &url)
{
    const QString key = QDir::toNativeSeparators(url);
    if (const QDomDocument *doc = templateMap.take(key)) {
        // Removes just this pair, so another custom profile with the same stem stays indexed. For
        // other profiles there is no pair to remove.
        customUrls.remove(profileFileName(key), key);
        delete doc;
    }
}

void KaProfileManagerPrivate::clear()
{
    // Leaves dangling pointers in the map until the next line empties it.
    qDeleteAll(templateMap);
    templateMap.clear();
    customUrls.clear();
}

KaProfileManager::KaProfileManager(bool reducedTemplates)
    : d(std::make_unique<KaProfileManagerPrivate>(reducedTemplates))
{
}

// Defined here because the unique_ptr needs the complete private class, which the header only
// declares.
KaProfileManager::~KaProfileManager() = default;

KaProfileManager *KaProfileManager::instance(QObject *, bool reducedTemplates)
{
    static KaProfileManager store(reducedTemplates);
    return &store;
}

void KaProfileManager::setProfileFilter(const QStringList &stems)
{
    d->profileFilter = stems;
}

void KaProfileManager::setIngnoreProfileFilter(const QStringList &stems)
{
    d->ignoreProfileFilter = stems;
}

void KaProfileManager::setPropertyGroupFilter(const QStringList &tags)
{
    d->propertyGroupFilter = tags;
}

void KaProfileManager::setProfileGroupFilter(const QStringList &names)
{
    d->profileGroupFilter = names;
}

QMap<QString, QDomDocument *> &KaProfileManager::templates()
{
    // Adding or removing entries through this reference would bypass customUrls.
    return d->templateMap;
}

QString KaProfileManager::templateDir() const
{
    return d->templateDir;
}

QString KaProfileManager::customDir() const
{
    return d->customDir;
}

QList<KAM_PROFILE_TYPE> KaProfileManager::profileKinds() const
{
    return d->profileKinds;
}

QStringList KaProfileManager::groupListTags() const
{
    return d->groupLists.tags;
}

QStringList KaProfileManager::groupListLabels() const
{
    return d->groupLists.labels;
}

QStringList KaProfileManager::groupTags() const
{
    return d->groups.tags;
}

QStringList KaProfileManager::groupLabels() const
{
    return d->groups.labels;
}

void KaProfileManager::setLang(const QString &lang)
{
    d->lang = lang;
    if (!d->generalRoot().isNull()) {
        d->relabel(d->groupLists);
        d->relabel(d->groups);
    } else if (!d->templateMap.isEmpty()) {
        // Documents without a general template are worth a trace; an empty store is not, as the
        // language may be set before loading.
        d->trace(KaProfileManagerPrivate::Failure::SetLangNoGeneralTemplate);
    }
}

QString KaProfileManager::lang() const
{
    return d->lang;
}

QString KaProfileManager::textValue(const QDomElement &element) const
{
    return Dom::text(element);
}

void KaProfileManager::setTextValue(QDomElement &element, const QString &text) const
{
    Dom::setText(element, text);
}

void KaProfileManager::setTextValueEx(QDomElement &element, const QString &text) const
{
    QString newText = text;
    while (element.hasChildNodes()) {
        // The handle keeps the removed node alive, so its text can still be read. The first
        // non-empty text child wins, and only if the given text is empty: "" over the children
        // <b/> and "old" leaves "old".
        const QDomNode child = element.removeChild(element.firstChild());
        if (newText.isEmpty() && child.isText())
            newText = child.nodeValue();
    }
    Dom::setText(element, newText);
}

QString KaProfileManager::tagValue(const QDomElement &element, const QString &tag) const
{
    return d->translatedText(element, tag.isEmpty() ? Tag::TagValue : tag);
}
