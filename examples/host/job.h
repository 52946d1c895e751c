#pragma once

#include <kamprofile/kamprofiledata.h>

/// A file that a real host would convert, with the settings to convert it by.
struct Job
{
    QString source;
    qint64 durationMs = 0;
    QStringList extraAudioSources;
    KamProfileData record;

    /// Starts the record afresh with the values of a profile. The output file keeps its name.
    void useProfile(const QString &url, const QString &group);

    /// Takes over another job's profile and values, other than those that come from a job's own source.
    void copySettings(const KamProfileData &model);

    /// The record as "id=value" lines.
    QString recordText();
};

QList<Job> exampleJobs();
