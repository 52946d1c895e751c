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

    /// Writes a profile whose metadata group, which both the editor and the property window can show, holds
    /// @p groups groups side by side, each with a list, a number and a text. Returns its URL.
    QString addWideProfile(const QString &stem, int groups) const;

private:
    QTemporaryDir m_dir;
    QStringList m_urls;
};
