#pragma once

#include <QDir>
#include <QString>

/// A template's URL is the full path of its file, with native separators.
namespace ProfileUrl {

inline QString inFolder(const QString &folder, const QString &fileName)
{
    return QDir::toNativeSeparators(folder + u'/' + fileName);
}

inline QString fileName(const QString &url)
{
    return url.sliced(url.lastIndexOf(QDir::separator()) + 1);
}

/// The file name up to its first dot, which all GPU variants of a profile share.
inline QString stem(const QString &url)
{
    const QString name = fileName(url);
    return name.left(name.indexOf(u'.'));
}

} // namespace ProfileUrl
