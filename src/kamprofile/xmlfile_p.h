#pragma once

#include "xmlshape_p.h"

#include <kamprofile_export.h>

#include <QDomDocument>

#include <optional>
#include <sys/types.h>

/// The store's only way to the files. The operations that change one do all of it or nothing.
namespace XmlFile {

/// Empty when the file cannot be read.
QByteArray read(const QString &path);
/// A null document when the file cannot be read, or parsed() refuses its content.
QDomDocument parse(const QString &path);

/// Drops the characters that XML forbids. QDom writes them as they are, and the file would never parse again.
QString legalText(const QString &text);

/// A null document when XmlEncoding::decoded() gives no text of @p content, or when that text is not
/// well-formed or is past the limits of XmlShape; @p shape, when given, tells whether it is the last.
KAMPROFILE_TEST_EXPORT QDomDocument parsed(const QByteArray &content, XmlShape::Verdict *shape = nullptr);

enum class Existence { Exists, Absent, Unknown };
/// Unknown when the system cannot tell.
Existence exists(const QString &path);

/// What became of a change to a folder.
enum class Change {
    Done,     ///< Made, and on the disk.
    Unsynced, ///< Made, but the folder could not be synced, so that a power cut may take it back.
    Taken,    ///< Not made: the new name is another file's.
    Absent,   ///< Not made: there is no file of that name.
    Failed,   ///< Not made, for any other reason.
};

/// Whether the change can be seen in the folder.
inline bool tookEffect(Change change)
{
    return change == Change::Done || change == Change::Unsynced;
}

// A file gets its name only once its content is on the disk, and the folder is synced after each rename, link
// and unlink, and its own folder after it is made. A process that dies during a change leaves the folder as
// it was before it or after it, and at worst a temporary file, a second name of a file or an empty file under
// a name that it had claimed, which removeLeftovers() knows.
//
// Another process may load the same folder at any time. What a change has made and not yet put in its place
// is locked (flock) while the change runs, and removeLeftovers() leaves what it cannot lock.

/// An exclusive lock on a file, held until this is destroyed.
class Lock
{
public:
    Lock() = default;
    explicit Lock(int fd)
        : m_fd(fd)
    {
    }
    Lock(Lock &&other) noexcept;
    Lock &operator=(Lock &&other) noexcept;
    ~Lock();
    Q_DISABLE_COPY(Lock)

    /// Locks the file that @p path names. False only when another process holds it. A file that cannot be
    /// locked (a symbolic link, a file on a file system without locks) stays unlocked; removeLeftovers()
    /// leaves such a file alone, though not a link under a temporary name.
    [[nodiscard]] bool acquire(const QString &path);

private:
    int m_fd = -1;
};

/// A new file named as temporaryPath(@p path) that holds @p content, locked by @p lock; empty after a
/// failure. It gets @p mode, or else the one that new files get.
QString writeTemporary(const QString &path, const QByteArray &content, Lock &lock,
                       std::optional<mode_t> mode = {});
/// A second name for the file @p path, as temporaryPath(@p path) names it, which keeps the file as it is (a
/// symbolic link stays one, the mode stays) once another file takes its name; locked by @p lock. Where the
/// file system has no links, a new file holding @p content, with the mode of the file. Empty after a
/// failure.
QString keepCopy(const QString &path, const QByteArray &content, Lock &lock);
/// Makes the folder @p path, and those that it lies in, unless it is there.
[[nodiscard]] bool makeFolder(const QString &path);
/// Gives the file @p path the new @p content in one step, and keeps its mode. Through a symbolic link it
/// writes the file that the link points to, and the link stays.
[[nodiscard]] Change replace(const QString &path, const QByteArray &content);
/// Renames a file within its folder unless something has the name @p to already. Where the file system
/// cannot be asked for that, a link and an unlink do it; where it has no links either, or the file is a
/// symbolic link, an empty file created under @p to claims the name and the rename then replaces that. A
/// process that dies in between leaves the file under both names, or the empty file, and removeLeftovers()
/// takes either back.
[[nodiscard]] Change move(const QString &from, const QString &to);
/// Renames a file within its folder, replacing whatever has the name @p to.
[[nodiscard]] Change moveOver(const QString &from, const QString &to);
/// A file that is not there counts as removed.
[[nodiscard]] Change remove(const QString &path);

/// A new name for a file that stands in for @p path for a while.
QString temporaryPath(const QString &path);
/// Removes what writers of the files in @p folder whose names end in @p suffix left when they were stopped:
/// of regular files only the temporary ones, named as temporaryPath() names them, the second names that
/// move() gave a file, and empty files of such names; of symbolic links, which point to what stays, those of
/// temporary names. Of a file's names the one that sorts first stays. A file that a live writer holds locked
/// stays too; a link cannot be locked, so that a live writer elsewhere may find its link gone.
void removeLeftovers(const QString &folder, const QString &suffix);

} // namespace XmlFile
