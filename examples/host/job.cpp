/*
 * Builds a job's record and prints it. useProfile() loads a profile's values first and then lays
 * the job's own file names over them. copySettings() uses it to switch profiles, then takes the
 * other job's values and puts its own source, name and extra audio back. exampleJobs() returns
 * jobs whose records are still empty, so useProfile() has to run before they hold any values.
 */
#include "job.h"

#include <kamprofile/kaprofilemanager.h>

#include <QFileInfo>

namespace {

// Lines follow the map's key order. A valid but empty value still gets its line.
QString lines(const QMap<QString, QVariant> &values, const QString &idSuffix = {})
{
    QString text;
    for (const auto &[id, value] : values.asKeyValueRange()) {
        if (value.isValid())
            text += id + idSuffix + u'=' + value.toString() + u'\n';
    }
    return text;
}

} // namespace

// Neither argument may refer into this job's own record, which is emptied before they are read.
void Job::useProfile(const QString &url, const QString &group)
{
    const KaProfileManager *store = KaProfileManager::instance();
    // Must be read before the reset below. A job without a name yet takes its source's, so "Summer
    // concert.avi" gives "Summer concert".
    const QVariant fileName = record.values.value("/filename", QFileInfo(source).completeBaseName());
    record = {};
    record.url = url;
    record.group = group;
    record.fileType = store->getFileTypeByExt(source);
    store->getPresetData(record, store->bSupportMultiAudio(url) ? int(extraAudioSources.size()) : 0);

    record.values["/filename"] = fileName;
    record.values["/videostream"] = record.values["/audiostream"] = source;
    record.extAu.addStandardAuUrl(source);
    for (int stream = 0; stream < record.extAu.extAuCounts(); ++stream)
        record.extAu.setExtAuValue("/audiostream", extraAudioSources.at(stream), stream);
}

void Job::copySettings(const KamProfileData &model)
{
    // Switching first gives this job extra audio streams made for the new profile, which are then
    // kept below.
    if (record.url != model.url)
        useProfile(model.url, model.group);
    const KamProfileData own = std::exchange(record, model);
    record.fileType = own.fileType;
    record.extAu = own.extAu;
    for (const char *id : {"/filename", "/videostream", "/audiostream"})
        record.values[id] = own.values[id];
}

QString Job::recordText()
{
    QString text = lines(record.values);
    // The suffix keeps streams apart: an id of the first extra stream ends in "_0".
    for (int stream = 0; stream < record.extAu.extAuCounts(); ++stream)
        text += lines(record.extAu.getExtAuDataMap(stream), QStringLiteral("_%1").arg(stream));
    return text;
}

QList<Job> exampleJobs()
{
    constexpr qint64 Minute = 60 * 1000;
    return {
        {"Harbour at dawn.mov", 12 * Minute, {}, {}},
        {"Summer concert.avi", 90 * Minute, {}, {}},
        {"Lecture in three languages.mkv", 45 * Minute, {"German.ac3", "French.ac3"}, {}},
        {"Lighthouse.jpg", Minute, {}, {}},
    };
}
