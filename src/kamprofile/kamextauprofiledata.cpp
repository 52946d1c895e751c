/*
 * Keeps an ordered list of extra audio streams, each with a URL, a value map and a quality list,
 * beside a template for new streams and the URL of the standard one. Reads and writes by index go
 * through Data::stream(), which logs a missing stream and gives null, so that the caller can fall
 * back to an empty result. Searches by URL go through Data::find(). A quality list is held as one
 * joined text, which the QualityList functions take apart and change in place.
 */
#include "kamextauprofiledata.h"

#include "profilekeys_p.h"
#include "qualitylist_p.h"
#include "tracelog_p.h"

#include <QFileInfo>

#include <algorithm>
#include <list>

namespace {

/// The failure points, by the numbers under which the trace log knows them.
enum class Failure {
    GetUrlNoStream = 34,
    RemoveUnknownUrl = 91,
    GetDataMapNoStream = 130,
    AddExistingStream = 163,
    SetQualityNoStream = 198,
    GetQualityNoStream = 208,
    GetValueNoStream = 234,
    GetFileNameNoStream = 245,
    SetValueNoStream = 263,
    GetQualityIndexNoStream = 293,
    // Logged for a bad quality index as well as for a missing stream, so the number alone does not
    // tell which of the two it was.
    SetQualityIndexOutOfRange = 318,
};

void trace(Failure failure)
{
    logFailure("kamprofile/kamextauprofiledata", int(failure));
}

} // namespace

/// One extra stream.
struct KamExtAuProfileDataPrivate
{
    QString url;
    QMap<QString, QVariant> dataMap;
    QString quality;
};

struct KamExtAuProfileData::Data
{
    // Callers hold references to the value maps, so a stream must not move when others come and go.
    using Streams = std::list<KamExtAuProfileDataPrivate>;

    bool hasStream(int index) const { return index >= 0 && index < int(streams.size()); }

    /// The stream at @p index. Without one, null and a log entry for @p failure.
    KamExtAuProfileDataPrivate *stream(int index, Failure failure)
    {
        // The check must come first, since std::next() past the end of a list is undefined. The
        // walk is linear in the index.
        if (hasStream(index))
            return &*std::next(streams.begin(), index);
        trace(failure);
        return nullptr;
    }

    // Compares the whole URL, case included, and stops at the first match. A later stream with the
    // same URL is not found.
    Streams::const_iterator find(const QString &url) const
    {
        return std::find_if(streams.begin(), streams.end(),
                            [&url](const auto &stream) { return stream.url == url; });
    }

    Streams streams;
    QMap<QString, QVariant> tplDataMap;
    QString qualityTpl;
    QString standardAuUrl;
    QMap<QString, QVariant> scratchMap; ///< Stands in for the map of a stream that does not exist.
};

KamExtAuProfileData::KamExtAuProfileData()
    : d(std::make_unique<Data>())
{
}

KamExtAuProfileData::KamExtAuProfileData(const KamExtAuProfileData &other)
    : d(std::make_unique<Data>(*other.d))
{
}

// The pointer d is const, so the contents are copied into the existing Data.
KamExtAuProfileData &KamExtAuProfileData::operator=(const KamExtAuProfileData &other)
{
    *d = *other.d;
    return *this;
}

// Defined here because std::unique_ptr needs the complete Data to delete it.
KamExtAuProfileData::~KamExtAuProfileData() = default;

int KamExtAuProfileData::extAuCounts() const
{
    return int(d->streams.size());
}

bool KamExtAuProfileData::validIndex(int index) const
{
    return d->hasStream(index);
}

bool KamExtAuProfileData::containsExtAuByIndex(int index) const
{
    return validIndex(index);
}

bool KamExtAuProfileData::containsExtAu(const QString &url) const
{
    return d->find(url) != d->streams.end();
}

QString KamExtAuProfileData::getExtAuUrl(int index) const
{
    const auto *stream = d->stream(index, Failure::GetUrlNoStream);
    return stream ? stream->url : QString();
}

bool KamExtAuProfileData::addExtAu(const QString &url)
{
    if (containsExtAu(url))
        return false;
    // Takes the template as it is now. Later changes to the template do not reach this stream.
    d->streams.push_back({url, d->tplDataMap, d->qualityTpl});
    return true;
}

// Makes no check for duplicates, and a count of 0 or less adds nothing.
void KamExtAuProfileData::addExtAusByTpl(const QMap<QString, QVariant> &values, int count)
{
    for (int i = 0; i < count; ++i)
        d->streams.push_back({QString(), values, QString()});
}

// With one stream, index 3 resizes the list to 4 and so adds three. The new streams are blank and
// do not take the template. A negative index is ignored without a log entry.
void KamExtAuProfileData::addExtAusByIndex(int index)
{
    if (validIndex(index))
        trace(Failure::AddExistingStream);
    else if (index >= 0)
        d->streams.resize(size_t(index) + 1);
}

bool KamExtAuProfileData::removeExtAu(const QString &url)
{
    const auto stream = d->find(url);
    if (stream == d->streams.end()) {
        trace(Failure::RemoveUnknownUrl);
        return false;
    }
    // Erasing a list node does not move the others in memory, so references to their maps stay
    // good even where their indexes drop by one.
    d->streams.erase(stream);
    return true;
}

void KamExtAuProfileData::setAuTplDataMap(const QMap<QString, QVariant> &values)
{
    d->tplDataMap = values;
}

QMap<QString, QVariant> &KamExtAuProfileData::getAuTplDataMap()
{
    return d->tplDataMap;
}

void KamExtAuProfileData::setAuTplValue(const QString &id, const QString &value)
{
    d->tplDataMap.insert(id, value);
}

QVariant KamExtAuProfileData::getAuTplValue(const QString &id)
{
    return d->tplDataMap[id];
}

void KamExtAuProfileData::setExtAuQualityTpl(const QStringList &list)
{
    d->qualityTpl = QualityList::join(list);
}

void KamExtAuProfileData::addStandardAuUrl(const QString &url)
{
    d->standardAuUrl = url;
}

QString KamExtAuProfileData::getStandardAuUrl() const
{
    return d->standardAuUrl;
}

QMap<QString, QVariant> &KamExtAuProfileData::getExtAuDataMap(int index)
{
    if (auto *stream = d->stream(index, Failure::GetDataMapNoStream))
        return stream->dataMap;
    // Every failed call hands out this same map. Clearing it keeps what one caller wrote there
    // from showing up for the next.
    d->scratchMap.clear();
    return d->scratchMap;
}

QVariant KamExtAuProfileData::getExtAuValue(const QString &id, int index)
{
    // Worked out from the URL, whatever the value map holds under this id: "/music/a.ac3" gives
    // "a.ac3".
    if (id == ItemId::AudioStream) {
        const auto *stream = d->stream(index, Failure::GetFileNameNoStream);
        return stream ? QVariant(QFileInfo(stream->url).fileName()) : QVariant();
    }
    auto *stream = d->stream(index, Failure::GetValueNoStream);
    return stream ? stream->dataMap[id] : QVariant();
}

void KamExtAuProfileData::setExtAuValue(const QString &id, const QString &value, int index)
{
    auto *stream = d->stream(index, Failure::SetValueNoStream);
    if (!stream)
        return;
    stream->dataMap.insert(id, value);
    // An empty value reaches the map but leaves the URL alone, so getExtAuValue() goes on giving
    // the old file name. Unlike addExtAu(), this does not check whether another stream has the
    // URL.
    if (id == ItemId::AudioStream && !value.isEmpty())
        stream->url = value;
}

void KamExtAuProfileData::setExtAusValue(const QString &id, const QString &value)
{
    for (auto &stream : d->streams)
        stream.dataMap.insert(id, value);
}

void KamExtAuProfileData::copyDataMap(QMap<QString, QVariant> &target, const QMap<QString, QVariant> &source)
{
    for (const auto &[id, value] : source.asKeyValueRange())
        target.insert(id, value);
}

QString KamExtAuProfileData::getExtAuQuality(int index) const
{
    const auto *stream = d->stream(index, Failure::GetQualityNoStream);
    return stream ? stream->quality : QString();
}

// Without such a stream the inner call logs it and passes on an empty list.
QString KamExtAuProfileData::getExtAuQuality(int index, int qualityIndex) const
{
    return QualityList::entry(getExtAuQuality(index), qualityIndex);
}

void KamExtAuProfileData::setExtAuQuality(const QStringList &list, int index)
{
    if (auto *stream = d->stream(index, Failure::SetQualityNoStream))
        stream->quality = QualityList::join(list);
}

void KamExtAuProfileData::setExtAusQuality(const QStringList &list)
{
    const QString quality = QualityList::join(list);
    for (auto &stream : d->streams)
        stream.quality = quality;
}

// Callers must tell -1, no stream, from 3, a value outside the list, because only the latter can
// be used as a position.
int KamExtAuProfileData::getExtAuQualityIndex(const QString &value, int index) const
{
    const auto *stream = d->stream(index, Failure::GetQualityIndexNoStream);
    return stream ? QualityList::indexOf(stream->quality, value) : -1;
}

void KamExtAuProfileData::setExtAuQualityIndex(const QString &value, int index, int qualityIndex)
{
    // The quality index is checked first, so a bad one is logged once and the stream is not looked
    // up.
    if (!QualityList::isValidIndex(qualityIndex))
        trace(Failure::SetQualityIndexOutOfRange);
    else if (auto *stream = d->stream(index, Failure::SetQualityIndexOutOfRange))
        QualityList::setEntry(stream->quality, qualityIndex, value);
}
