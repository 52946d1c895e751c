// What the store can tell about one profile or source file without composing anything.

#include "kaprofilemanager_p.h"

#include "domutils_p.h"
#include "listattribute_p.h"
#include "profilekeys_p.h"
#include "profileurl_p.h"

#include <algorithm>

namespace {

// Answers questions about a profile from its loaded document, and about a source file from its
// extension alone. Most lookups take the root for a URL and descend by tag, relying on QDom to
// return null elements and empty texts where something is absent. The names of GPU variants are
// worked out from the stems gathered during loading and from the accelerator last given to
// hidenH264ProfileFilter(), which replaceProfileUrl() then uses as well.
struct StreamKind
{
    QLatin1StringView stream;
    // kindOf() requires this element inside the stream, while getProfileType() is content with the
    // stream.
    QLatin1StringView codec;
    KAM_PROFILE_TYPE kind;
    QLatin1StringView fileType;
};

/// A profile with several streams takes its kind from the one that stands first here.
constexpr StreamKind StreamKinds[] = {
    {Tag::VideoStream, Tag::VideoCodec, KAM_PROFILE_VIDEO, FileType::Video},
    {Tag::AudioStream, Tag::AudioCodec, KAM_PROFILE_AUDIO, FileType::Audio},
    {Tag::PictureStream, Tag::PictureCodec, KAM_PROFILE_PICTURE, FileType::Picture},
};

// Entries are lower case without a dot; getFileTypeByExt() compares them ignoring case.
constexpr const char *extAudioArray[] = {"mp3", "wma",  "aac",  "ac3", "mp2", "ra",  "wav",
                                         "m4a", "au",   "aiff", "ogg", "amr", "mid", "dts",
                                         "ape", "flac", "aif",  "cue", "cda"};
constexpr const char *extPictureArray[] = {"bmp", "gif", "jpeg", "png", "jpg", "tiff", "tif", "xpm"};
// getFileTypeByExt() does not consult this list, since video is its answer for whatever the other
// two lack.
constexpr const char *extVideoArray[] = {"mp4",  "wmv",  "rm",   "rmvb", "avi",  "mpeg", "mpg",  "mkv",
                                         "divx", "xvid", "mov",  "m4v",  "vob",  "asf",  "3gp",  "3g2",
                                         "swf",  "ts",   "mts",  "m2ts", "zvmq", "mpv",  "h261", "h264",
                                         "dv",   "dif",  "mjpg", "nut",  "qt",   "yuv",  "dat"};

// The size is deduced from the array, so a table can grow without a count to keep in step.
template <size_t Size>
QStringList toStringList(const char *const (&texts)[Size])
{
    QStringList list;
    for (const char *text : texts)
        list.append(QLatin1StringView(text));
    return list;
}

QStringList simpleGroupList(const QDomDocument &doc, const QString &tag, const QString &attribute)
{
    const QDomElement item = Dom::descend(doc.documentElement(), {Tag::Simple, tag});
    return item.isNull() ? QStringList() : ListAttribute::read(item, attribute);
}

QString withoutVariantSuffix(const QString &url)
{
    // The plain suffix has to come last. A variant's name ends in it too, as replaceProfileUrl()
    // builds it, so testing it first would leave the accelerator's part on the stem.
    for (const QLatin1StringView suffix :
         {FileSuffix::AtiProfile, FileSuffix::CudaProfile, FileSuffix::Profile}) {
        if (url.endsWith(suffix))
            return url.chopped(suffix.size());
    }
    return url;
}

// The endings of the two variants that the given accelerator does not use. With no accelerator the
// plain profile is the one in use, so the CUDA and ATI endings are returned.
std::pair<QLatin1StringView, QLatin1StringView> unusedVariantSuffixes(const QString &accel)
{
    if (accel.isEmpty())
        return {FileSuffix::CudaProfile, FileSuffix::AtiProfile};
    if (accel == GpuAccel::Cuda)
        return {FileSuffix::Profile, FileSuffix::AtiProfile};
    if (accel == GpuAccel::Ati)
        return {FileSuffix::Profile, FileSuffix::CudaProfile};
    return {};
}

} // namespace

QString KaProfileManager::templateTagValue(const QString &url, const QString &tag) const
{
    return tagValue(d->root(url).firstChildElement(tag));
}

QString KaProfileManager::templateName(const QString &url) const
{
    return templateTagValue(url, Tag::Name);
}

QString KaProfileManager::templateFullName(const QString &url) const
{
    return templateTagValue(url, QStringLiteral("full_name"));
}

QString KaProfileManager::templateDesc(const QString &url) const
{
    return templateTagValue(url, Tag::Desc);
}

QString KaProfileManager::templateIcon(const QString &url) const
{
    return templateTagValue(url, QStringLiteral("icon"));
}

QString KaProfileManager::templateUniqueID(const QString &url) const
{
    return d->root(url).attribute(Attr::UniqueId);
}

QString KaProfileManager::templateFileName(const QString &url) const
{
    return d->profileFileName(url);
}

// The name comes without its suffix, and the second argument is ignored. The result is empty when
// no such profile is loaded.
QString KaProfileManager::templateUrl(const QString &name, const QString &) const
{
    if (name.isEmpty()) {
        const auto isProfile = [](const QString &url) { return url.endsWith(FileSuffix::Profile); };
        // The map is ordered by URL, so an empty name yields the profile whose URL sorts first.
        const auto first = std::find_if(d->templateMap.keyBegin(), d->templateMap.keyEnd(), isProfile);
        return first == d->templateMap.keyEnd() ? QString() : *first;
    }
    // The form of the name alone decides which of the two folders is searched.
    const QString &dir = isCustomProfileFileName(name) ? d->customDir : d->templateDir;
    return d->loadedUrl(ProfileUrl::inFolder(dir, name + FileSuffix::Profile));
}

KAM_PROFILE_TYPE KaProfileManagerPrivate::kindOf(const QDomElement &root)
{
    for (const StreamKind &candidate : StreamKinds) {
        // A stream without its codec is passed over: a profile with a bare video stream and a
        // complete audio stream is of the audio kind.
        if (!Dom::descend(root, {candidate.stream, candidate.codec}).isNull())
            return candidate.kind;
    }
    // Looked for directly under the root, and only after all three streams have failed.
    return root.firstChildElement(Tag::SCodec).isNull() ? KAM_PROFILE_NONE : KAM_PROFILE_SCODEC;
}

KAM_PROFILE_TYPE KaProfileManager::profileType(const QString &url) const
{
    return d->kindOf(d->root(url));
}

// The document is dereferenced unchecked, so it must not be null.
KAM_PROFILE_TYPE KaProfileManager::profileType(const QDomDocument *doc) const
{
    return d->kindOf(doc->documentElement());
}

// Judges by the stream alone, so it can differ from profileType(): a video stream without a codec
// is still video here. Empty when there is no stream.
QString KaProfileManager::getProfileType(const QString &url) const
{
    const QDomElement root = d->root(url);
    for (const StreamKind &candidate : StreamKinds) {
        if (!root.firstChildElement(candidate.stream).isNull())
            return candidate.fileType;
    }
    return {};
}

bool KaProfileManager::bSupportMultiAudio(const QString &url) const
{
    // Only the start of the file name counts, in lower case; the profile need not be loaded, and
    // "mkv_hd" qualifies as well as "mkv".
    const QString fileName = ProfileUrl::fileName(url);
    return fileName.startsWith(u"mkv") || fileName.startsWith(u"avi");
}

bool KaProfileManager::canWriteMetadata(const QString &url) const
{
    return !d->root(url).firstChildElement(Tag::Metadata).isNull();
}

bool KaProfileManager::isHaveMetadata(const QString &url, const QString &tag) const
{
    const QDomElement root = d->root(url);
    // The trace does not end the call: the lookup on a null root finds nothing, and the answer is
    // false.
    if (root.isNull())
        d->trace(KaProfileManagerPrivate::Failure::MetadataNoProfile);
    return !Dom::descend(root, {Tag::Metadata, tag}).isNull();
}

bool KaProfileManager::isBitCalcVisible(const QString &url) const
{
    // Only an explicit false hides it. A missing attribute, a missing element or a URL that is not
    // loaded all count as visible.
    return profileItemAttribute(url, {Tag::Format, Tag::Simple, Tag::VideoQuality}, Attr::Visible)
           != AttrValue::False;
}

QString KaProfileManager::profileItemAttribute(const QString &url, const QStringList &path,
                                               const QString &attr) const
{
    const QDomDocument *doc = d->document(url);
    // The descent starts at the document and not at its root, so the path must begin with the
    // root's own tag, as in isBitCalcVisible().
    return doc ? Dom::descend(*doc, path).attribute(attr) : QString();
}

QStringList KaProfileManager::templateAdvancedProperties(const QString &tag, const QString &url) const
{
    return Dom::itemTexts(d->root(url).firstChildElement(tag));
}

QString KaProfileManager::templateAdvancedProperty(const QString &tag, const QString &url) const
{
    // Gives an empty string when the list has no entries.
    return templateAdvancedProperties(tag, url).value(0);
}

QStringList KaProfileManager::getSimpleDefaultDatas(const QString &tag, const QDomDocument &doc) const
{
    return simpleGroupList(doc, tag, Attr::ItemData);
}

QStringList KaProfileManager::getSimpleDefaultNames(const QString &tag, const QDomDocument &doc) const
{
    return simpleGroupList(doc, tag, Attr::Items);
}

QString KaProfileManager::getFileTypeByExt(const QString &fileName) const
{
    // A name without a dot is taken whole, so "mp3" counts as audio just as "song.MP3" does, while
    // "readme" falls through to video.
    const QString extension = fileName.section(u'.', -1);
    for (const QLatin1StringView type : {FileType::Audio, FileType::Picture}) {
        if (getExtsByFileType(type).contains(extension, Qt::CaseInsensitive))
            return type;
    }
    return FileType::Video;
}

QStringList KaProfileManager::getExtsByFileType(const QString &type) const
{
    if (type == FileType::Audio)
        return toStringList(extAudioArray);
    if (type == FileType::Picture)
        return toStringList(extPictureArray);
    if (type == FileType::Video)
        return toStringList(extVideoArray);
    // An unknown type gives an empty list, not the video fallback of getFileTypeByExt().
    return {};
}

QStringList KaProfileManager::hidenH264ProfileFilter(const QString &accel)
{
    // An empty argument keeps the accelerator chosen earlier, so the call can also be used just to
    // fetch the list.
    if (!accel.isEmpty())
        d->gpuAccel = accel;

    const auto [first, second] = unusedVariantSuffixes(d->gpuAccel);
    QStringList fileNames;
    // Two names for each stem: stems "a" and "b" give four, each pair leaving out the variant in
    // use.
    for (const QString &stem : std::as_const(d->cudaStems))
        fileNames << stem + first << stem + second;
    return fileNames;
}

QString KaProfileManager::gpuAccel() const
{
    return d->gpuAccel;
}

QString KaProfileManager::replaceProfileUrl(const QString &url) const
{
    // Removing the old variant first lets a URL of any variant be switched to the current one, or
    // back to the plain profile.
    QString variant = withoutVariantSuffix(url);
    // The stems are bare file names, so the folder is cut off for the comparison but stays in the
    // result. The CUDA stems decide for either accelerator.
    if (!d->gpuAccel.isEmpty() && d->cudaStems.contains(ProfileUrl::fileName(variant)))
        variant += u'.' + d->gpuAccel;
    return variant + FileSuffix::Profile;
}

void KaProfileManager::setCudaAvailable(bool available)
{
    d->cudaAvailable = available;
}

void KaProfileManager::setAtiAvailable(bool available)
{
    d->atiAvailable = available;
}

bool KaProfileManager::cudaAvailable() const
{
    return d->cudaAvailable;
}

bool KaProfileManager::atiAvailable() const
{
    return d->atiAvailable;
}

bool KaProfileManagerPrivate::offersGpuEncoding(const QString &url) const
{
    const QDomElement profile = root(url);
    const QStringList devices = Dom::itemTexts(profile.firstChildElement(QStringLiteral("device")));
    // Profiles for these devices are ruled out whatever presets they offer. The whole text of an
    // entry has to match, ignoring case.
    if (devices.contains(u"PSP", Qt::CaseInsensitive) || devices.contains(u"PS3", Qt::CaseInsensitive))
        return false;

    const QList<QDomElement> presets =
        Dom::children(profile.firstChildElement(Tag::VideoStream), Tag::Preset);
    // One preset of this name is enough, wherever it stands among the video presets; a profile
    // without presets gives false.
    return std::any_of(presets.begin(), presets.end(), [](const QDomElement &preset) {
        return preset.attribute(Attr::Name).compare(u"H.264/MPEG-4 AVC", Qt::CaseInsensitive) == 0;
    });
}

bool KaProfileManager::templateCUBASupport(const QString &url) const
{
    // The flag is whatever setCudaAvailable() was last told. It is tested first, so the profile is
    // not searched when the hardware is absent.
    return d->cudaAvailable && d->offersGpuEncoding(url);
}

bool KaProfileManager::templateATISupport(const QString &url) const
{
    return d->atiAvailable && d->offersGpuEncoding(url);
}
