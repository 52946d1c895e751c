// Reading the application's templates and the user's custom profiles into the store.

#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "listattribute_p.h"
#include "profilekeys_p.h"
#include "profileurl_p.h"
#include "xmlfile_p.h"

#include <kafc/ka.h>

#include <QDir>

#include <algorithm>

namespace {

// Fills the store, first with the application's templates and then with the user's profiles.
// loadTemplates() sets both folders and clears the store, so it has to run before
// loadCustomTemplates() and addFormatTemplate(), whose relative references are resolved against
// templateDir. Each file is read, parsed within the limits of XmlShape, given full paths for its
// references and passed to insert(). On the way, shared templates supply the property groups and
// ordinary profiles the list of profile kinds.
constexpr qsizetype MaxProfileKinds = 2;

QString absoluteNativePath(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(path).absolutePath()));
}

QString userProfileDir()
{
    return absoluteNativePath(Ka::appDataPath() + "/profiles_users");
}

/// The files that end in one of @p suffixes, sorted by name. Case counts for neither.
QStringList listFiles(const QString &dir, const QStringList &suffixes)
{
    // QDir's own name filters are regular expressions, and would add a tenth to the loading time.
    QStringList names = QDir(dir).entryList(QDir::Files, QDir::Unsorted);
    names.removeIf([&suffixes](const QString &name) {
        const auto endsName = [&name](const QString &suffix) {
            return name.endsWith(suffix, Qt::CaseInsensitive);
        };
        return std::none_of(suffixes.begin(), suffixes.end(), endsName);
    });
    // Files are loaded in this order, which decides which shared template is first to declare a
    // group and which kinds noteKind() records.
    names.sort(Qt::CaseInsensitive);
    return names;
}

/// The message of the trace-log entry for a file that is refused.
const char *reasonOf(XmlShape::Verdict shape)
{
    switch (shape) {
    case XmlShape::Verdict::Acceptable:
        break;
    case XmlShape::Verdict::TooDeep:
        return "nested too deeply";
    case XmlShape::Verdict::TooManyElements:
        return "too many elements";
    case XmlShape::Verdict::TooManyAttributes:
        return "too many attributes";
    }
    return "";
}

void addMissingCatalogs(QDomElement &root)
{
    // A catalog that the profile already has is left as it is, even an empty one. A missing one is
    // added hidden, with the user-defined group as its item.
    for (const QLatin1StringView tag : Tag::Catalogs) {
        if (!root.firstChildElement(tag).isNull())
            continue;
        QDomElement catalog = Dom::appendElement(root, tag);
        catalog.setAttribute(Attr::Visible, AttrValue::False);
        Dom::appendItem(catalog, GroupKey::UserDefined);
    }
}

} // namespace

void KaProfileManager::loadTemplates(const QString &dir, const QStringList &files)
{
    // Needed before the loop: loadTemplate() builds its URLs from this folder, and resolved() puts
    // it in front of relative references.
    d->templateDir = absoluteNativePath(dir);
    d->customDir = userProfileDir();
    d->clear();

    const QStringList suffixes = {FileSuffix::Profile, ".codec.xml", ".tmpl.xml"};
    // Names passed in are taken as they are, in their own order and without a check of their
    // suffixes. An empty list means the whole folder.
    const QStringList fileNames = files.isEmpty() ? listFiles(d->templateDir, suffixes) : files;
    for (const QString &fileName : fileNames) {
        // Noted before the filter is asked, so a stem counts as having a CUDA variant even when
        // that variant is not loaded.
        if (fileName.endsWith(FileSuffix::CudaProfile))
            d->cudaStems.append(fileName.chopped(FileSuffix::CudaProfile.size()));
        if (!d->isFilteredOut(fileName))
            d->loadTemplate(fileName);
    }
}

void KaProfileManager::loadCustomTemplates()
{
    const QString dir = userProfileDir();
    // Without the folder there is nothing to list, and the store keeps just the templates.
    if (!XmlFile::makeFolder(dir))
        return;
    // Done before the listing, so that a file removed here is not loaded.
    XmlFile::removeLeftovers(dir, FileSuffix::Profile);
    for (const QString &fileName : listFiles(dir, {FileSuffix::Profile})) {
        const QString path = ProfileUrl::inFolder(dir, fileName);
        d->loadCustomProfile(path, d->convertIfOld(*this, path, XmlFile::read(path)));
    }
}

// Loads a single file as it stands: unlike loadCustomTemplates(), it converts no old profile.
void KaProfileManager::addFormatTemplate(const QString &path)
{
    d->loadCustomProfile(path, XmlFile::read(path));
}

void KaProfileManagerPrivate::loadCustomProfile(const QString &path, const QByteArray &content)
{
    if (!path.endsWith(FileSuffix::Profile))
        return;
    const QDomDocument doc = parse(content, Failure::CustomProfileRefused);
    QDomElement root = doc.documentElement();
    // Content that gave no document leaves the store unchanged.
    if (root.isNull())
        return;
    // QDom handles share their nodes, so what is changed through root is also in doc when it is
    // inserted.
    addMissingCatalogs(root);
    resolveReferences(root);
    insert(path, doc);
}

QDomDocument KaProfileManagerPrivate::parse(const QByteArray &content, Failure failure)
{
    XmlShape::Verdict shape = XmlShape::Verdict::Acceptable;
    const QDomDocument doc = XmlFile::parsed(content, &shape);
    if (shape != XmlShape::Verdict::Acceptable)
        trace(failure, reasonOf(shape));
    return doc;
}

// Applies to profiles alone; shared and codec templates pass whatever the filters say. The ignore
// list wins: with "mp4" and "avi" wanted and "avi" ignored, only "mp4" is loaded.
bool KaProfileManagerPrivate::isFilteredOut(const QString &fileName) const
{
    if (!fileName.endsWith(FileSuffix::Profile))
        return false;
    // The stem ends at the first dot, so "a.b.xml" is filtered as "a" and variants of a profile
    // share its fate.
    const QStringView stem = QStringView(fileName).first(fileName.indexOf(u'.'));
    const bool wanted = profileFilter.isEmpty() || profileFilter.contains(stem, Qt::CaseInsensitive);
    return !wanted || ignoreProfileFilter.contains(stem, Qt::CaseInsensitive);
}

void KaProfileManagerPrivate::loadTemplate(const QString &fileName)
{
    const QString url = ProfileUrl::inFolder(templateDir, fileName);
    const QDomDocument doc = parse(XmlFile::read(url), Failure::TemplateRefused);
    QDomElement root = doc.documentElement();
    // A null root has an empty tag name, so a file that could not be read or parsed also ends
    // here.
    if (root.tagName() != Tag::Format && root.tagName() != Tag::Preset)
        return;

    resolveReferences(root);
    if (fileName.endsWith(u"tmpl.xml"))
        prepareSharedTemplate(root);
    else if (fileName.endsWith(FileSuffix::Profile))
        noteKind(root);
    insert(url, doc);
}

QString KaProfileManagerPrivate::resolved(const QString &reference) const
{
    // Absolute references stay untouched. While no template folder is set, a relative one stays
    // relative and only its separators change.
    if (!QDir::isRelativePath(reference))
        return reference;
    return templateDir.isEmpty() ? QDir::toNativeSeparators(reference)
                                 : ProfileUrl::inFolder(templateDir, reference);
}

void KaProfileManagerPrivate::resolveReferences(QDomElement &root) const
{
    // A list of templates counts as one path here, so only its first name gets the folder.
    const QString names = root.attribute(Attr::Templates);
    // A document that names no shared template gets the general one.
    root.setAttribute(Attr::Templates, resolved(names.isEmpty() ? GeneralTemplate : names));

    const QString href = Attr::Href;
    // The walk starts at the root, so its own reference is resolved too. Elements without a
    // reference do not gain an empty attribute.
    for (QDomElement element = root; !element.isNull(); element = Dom::next(element)) {
        const QString reference = element.attribute(href);
        if (!reference.isEmpty())
            element.setAttribute(href, resolved(reference));
    }
}

void KaProfileManagerPrivate::prepareSharedTemplate(const QDomElement &root)
{
    for (QDomElement element = Dom::next(root); !element.isNull(); element = Dom::next(element)) {
        const QString dtype = element.attribute(Attr::DType);
        if (DType::isContainer(dtype))
            collectGroup(element, DType::isGroupList(dtype) ? groupLists : groups);
        ListAttribute::mirrorOptionsUnlessDerived(element);
    }
}

void KaProfileManagerPrivate::collectGroup(const QDomElement &element, PropertyGroups &collected)
{
    const QString tag = element.tagName();
    const bool wanted =
        propertyGroupFilter.isEmpty() || propertyGroupFilter.contains(tag, Qt::CaseInsensitive);
    // The first declaration of a tag wins; later templates that repeat it change neither its label
    // nor its position.
    if (!wanted || collected.known.contains(tag))
        return;

    // The copy takes the labels of all languages, so relabel() can choose again without the
    // template.
    QDomElement source = labelDocument.createElement(tag);
    Dom::copyText(source, element);
    for (const QDomElement &label : Dom::children(element, Tag::Label))
        Dom::appendCopy(source, label);

    // These four grow together. Skipping one would shift every later label against its tag.
    collected.known.insert(tag);
    collected.tags.append(tag);
    collected.labels.append(translatedText(source, Tag::Label));
    collected.labelSources.append(source);
}

// Goes through the sources in their stored order, so the new labels still pair with the tags by
// position.
void KaProfileManagerPrivate::relabel(PropertyGroups &collected) const
{
    collected.labels.clear();
    for (const QDomElement &source : std::as_const(collected.labelSources))
        collected.labels.append(translatedText(source, Tag::Label));
}

void KaProfileManagerPrivate::noteKind(const QDomElement &root)
{
    // Once two different kinds are known, further profiles are not examined: video, video, audio,
    // picture leaves video and audio.
    if (profileKinds.size() >= MaxProfileKinds)
        return;
    const KAM_PROFILE_TYPE kind = kindOf(root);
    if (!profileKinds.contains(kind))
        profileKinds.append(kind);
}
