#pragma once

#include "xmlfile_p.h"

#include <QHash>
#include <QList>
#include <QMap>

#include <functional>
#include <map>

class KaProfileManagerPrivate;

/// The changes that one operation makes to the custom profile folder, made as steps that can be taken back,
/// and what they leave under each path. The store follows from that, so it never reads a file that it has
/// just written, and it holds what a fresh load of the folder would give, whether the operation succeeded
/// or not.
class FolderEdit
{
public:
    using Change = XmlFile::Change;

    struct Step
    {
        std::function<Change()> make;
        std::function<Change()> takeBack;
    };

    /// Makes the steps in order. After a failure it takes back those that took effect, last first.
    bool run(const QList<Step> &steps);

    // The changes that steps are made of. Each notes what it leaves as soon as it takes effect.

    /// Makes a temporary file for @p path, and names it in @p temporary.
    Change writeTemporary(const QString &path, const QByteArray &content, QString &temporary);
    Change replace(const QString &path, const QByteArray &content);
    /// Gives the file @p path a second name, in @p copy, that keeps it as it is once another file takes its
    /// name: XmlFile::keepCopy().
    Change keepCopy(const QString &path, const QByteArray &content, QString &copy);
    Change move(const QString &from, const QString &to);
    /// Moves the file @p from to @p to, replacing the file there.
    Change moveOver(const QString &from, const QString &to);
    Change remove(const QString &path);
    /// Moves the file under a temporary name, where discardSetAside() removes it once the operation has
    /// succeeded. A file that is not there counts as set aside.
    Change setAside(const QString &path);
    Change putBack(const QString &path);
    /// A file that stays is a temporary one, which the next loading removes.
    void discardSetAside();

    /// Notes what the file @p path holds, as the operation has read it.
    void note(const QString &path, const QByteArray &content);

    /// Gives the store what the profile files that the steps touched hold now.
    void applyTo(KaProfileManagerPrivate &store) const;

private:
    /// What a path holds, as far as the operation knows.
    struct Holding
    {
        enum Kind { Former, Content, Nothing };
        Kind kind = Former;
        QString formerPath; ///< Of Former: the path whose file it is.
        QByteArray content; ///< Of Content.
    };

    Holding holding(const QString &path) const;
    /// Locks the file @p path until the operation ends, unless it is locked already.
    bool hold(const QString &path);
    /// Notes that @p change moved the file @p from to @p to.
    Change moved(const QString &from, const QString &to, Change change);

    QMap<QString, Holding> m_holdings;
    QHash<QString, QString> m_asides; ///< The temporary names of the files set aside.
    /// The files that the operation has made or moved, by the paths that they have now. A load elsewhere
    /// leaves them alone while they are locked: a temporary file, a file set aside, the second name of a
    /// file that is moved by link and unlink.
    std::map<QString, XmlFile::Lock> m_locks;
};
