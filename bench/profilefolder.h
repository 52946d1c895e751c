#pragma once

#include <QStringList>
#include <QTemporaryDir>

/// A temporary application folder whose profiles are the samples, copied over and over under new names.
class ProfileFolder
{
public:
    explicit ProfileFolder(int profileCount);

    /// Makes it the foundation's application folder.
    void install() const;

    QString profilesDir() const { return m_dir.filePath("profiles"); }
    const QStringList &urls() const { return m_urls; }
    /// The first copy of a sample.
    QString url(const QString &sampleStem) const;

private:
    QTemporaryDir m_dir;
    QStringList m_urls;
};
