#include "xmlfile_p.h"

#include "xmlencoding_p.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace XmlFile {

namespace {

bool isLegal(char16_t unit)
{
    if (unit < 0x20)
        return unit == u'\t' || unit == u'\n' || unit == u'\r';
    return unit < 0xfffe && !QChar::isSurrogate(unit);
}

} // namespace

QByteArray read(const QString &path)
{
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? file.readAll()
                                                                                     : QByteArray();
}

QDomDocument parse(const QString &path)
{
    return parsed(read(path));
}

QString legalText(const QString &text)
{
    QString legal;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            legal.append(QStringView(text).sliced(i++, 2));
        else if (isLegal(text[i].unicode()))
            legal.append(text[i]);
    }
    return legal;
}

namespace {

// QSaveFile, which earlier releases wrote with, names its temporary files so too.
constexpr int TemporarySuffixLength = 6;
// Another file has a random temporary name only by a rare chance.
constexpr int TemporaryNameAttempts = 8;
// A load elsewhere takes a new file away only in the moment before it is locked.
constexpr int CreateAttempts = 4;

/// Whether @p letters are cased as a person writes a word, as in "1.format.xml.backup" or ".Before": such a
/// file is someone's copy. Of the random names that Qt gave temporary files, the few of this form stay
/// behind; they are never loaded.
bool isWord(QStringView letters)
{
    const QStringView rest = letters.sliced(1);
    const bool restLower = std::none_of(rest.begin(), rest.end(), [](QChar c) { return c.isUpper(); });
    const bool restUpper = std::none_of(rest.begin(), rest.end(), [](QChar c) { return c.isLower(); });
    return restLower || (restUpper && letters.front().isUpper());
}

/// Syncs the folder of @p path, so that the names in it are on the disk.
Change synced(const QString &path)
{
    const int folder = ::open(QFile::encodeName(QFileInfo(path).path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Change::Unsynced;
    const bool wasSynced = ::fsync(folder) == 0;
    return ::close(folder) == 0 && wasSynced ? Change::Done : Change::Unsynced;
}

Change failure(int error)
{
    switch (error) {
    case EEXIST:
        return Change::Taken;
    case ENOENT:
        return Change::Absent;
    default:
        return Change::Failed;
    }
}

bool writeAll(int fd, const QByteArray &content)
{
    for (qsizetype written = 0; written < content.size();) {
        const ssize_t result = ::write(fd, content.constData() + written, size_t(content.size() - written));
        if (result < 0 && errno == EINTR)
            continue;
        // A full disk, or a file-size limit, first cuts a write short and then refuses the next.
        if (result <= 0)
            return false;
        written += result;
    }
    return true;
}

enum class Locking { Taken, Held, Unsupported };

Locking lockNow(int fd)
{
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return errno == EWOULDBLOCK ? Locking::Held : Locking::Unsupported;
    }
    return Locking::Taken;
}

/// Gives the file @p fd the @p mode, if any, unless it has it already: a file system without modes, such as
/// FAT, cannot set one, and gives every file the same. The mode that new files get would widen a file that
/// the user has made private.
bool hasMode(int fd, std::optional<mode_t> mode)
{
    struct stat status = {};
    if (!mode || (::fstat(fd, &status) == 0 && (status.st_mode & 07777) == *mode))
        return true;
    return ::fchmod(fd, *mode) == 0;
}

/// Creates the file @p name, which nothing may have yet, and locks it. A load elsewhere that found it in
/// the moment before the lock may have removed it, which the lock then shows by a file without a name; so
/// the lock leaves no moment in which such a load can take the file away unseen. -1 with errno EEXIST when
/// the name is another's.
int createLocked(const QByteArray &name, mode_t mode)
{
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0)
            return -1;
        struct stat status = {};
        if (lockNow(fd) != Locking::Held && (::fstat(fd, &status) != 0 || status.st_nlink > 0))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

bool refusesNoReplaceFlag(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

bool refusesLinks(int error)
{
    return error == EPERM || error == ENOSYS || error == ENOTSUP;
}

/// The second step of a move by link and unlink, once the file has its second name: the first name goes.
Change unlinkFirstName(const QString &from, const QString &to)
{
    if (synced(to) == Change::Done && ::unlink(QFile::encodeName(from)) == 0)
        return synced(to);
    ::unlink(QFile::encodeName(to));
    return Change::Failed;
}

/// A rename over an empty file that claims the name @p to, made and locked by this move alone, so that the
/// rename replaces only that.
Change renameOverClaim(const QString &from, const QString &to)
{
    const int claim = createLocked(QFile::encodeName(to), 0666);
    if (claim < 0)
        return failure(errno);
    const Lock lock(claim);
    if (synced(to) == Change::Done && ::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0)
        return synced(to);
    ::unlink(QFile::encodeName(to));
    return Change::Failed;
}

/// Tells the names of one file after the first. A file has a second name in its folder only where a move
/// by link and unlink was stopped between the two, so that the second name is a leftover too; and taking it
/// away costs no content.
class SecondNames
{
public:
    bool isSecond(const QString &path)
    {
        struct stat status = {};
        if (::lstat(QFile::encodeName(path), &status) != 0 || status.st_nlink < 2)
            return false;
        return !m_files.insert({status.st_dev, status.st_ino}).second;
    }

private:
    std::set<std::pair<dev_t, ino_t>> m_files;
};

/// Whether @p path is a symbolic link, or the system cannot tell.
bool mayBeSymbolicLink(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path), &status) != 0 || S_ISLNK(status.st_mode);
}

Change renameUnlessTaken(const QString &from, const QString &to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, QFile::encodeName(from), AT_FDCWD, QFile::encodeName(to), RENAME_NOREPLACE)
        == 0)
        return synced(to);
    if (!refusesNoReplaceFlag(errno))
        return failure(errno);
#endif
    // A load takes back the second name that a stopped move by link leaves only where it can lock the file,
    // which a symbolic link is not: of a link it would keep both names, and the user would see the profile
    // twice. The empty file that claims a name is taken back whatever is moved.
    if (!mayBeSymbolicLink(from)) {
        if (::link(QFile::encodeName(from), QFile::encodeName(to)) == 0)
            return unlinkFirstName(from, to);
        if (!refusesLinks(errno))
            return failure(errno);
    }
    return renameOverClaim(from, to);
}

/// The mode of the file @p name, asked of the open file, which answers also where questions about names
/// fail. False when it cannot be opened, with errno.
bool modeOf(const QByteArray &name, int flags, std::optional<mode_t> &mode)
{
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd < 0)
        return false;
    struct stat status = {};
    const bool known = ::fstat(fd, &status) == 0;
    const int error = errno;
    ::close(fd);
    errno = known ? 0 : error;
    if (known)
        mode = status.st_mode & 07777;
    return known;
}

/// The file that an in-place write of @p path replaces, which a symbolic link points to, and its mode,
/// empty for a file that is not there. False when the system cannot tell.
bool replacedFile(const QString &path, QString &target, std::optional<mode_t> &mode)
{
    target = path;
    if (modeOf(QFile::encodeName(path), O_NOFOLLOW, mode) || errno == ENOENT)
        return true;
    if (errno != ELOOP)
        return false;
    char *resolved = ::realpath(QFile::encodeName(path), nullptr);
    if (!resolved)
        return false;
    target = QFile::decodeName(resolved);
    std::free(resolved);
    return modeOf(QFile::encodeName(target), 0, mode);
}

/// Locks @p name, just made a second name of a file. False when a load elsewhere holds it, or has taken it
/// away in the moment before, which leaves the file a name fewer. A symbolic link, which no load takes away,
/// stays unlocked.
bool lockSecondName(const QByteArray &name, Lock &lock)
{
    const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP;
    lock = Lock(fd);
    struct stat status = {};
    return lockNow(fd) != Locking::Held && ::fstat(fd, &status) == 0 && status.st_nlink >= 2;
}

/// Removes the leftover @p path unless a live writer holds it, or it has become another file since it was
/// listed; @p ifEmpty removes it only when it holds nothing.
void removeUnlessHeld(const QString &path, bool ifEmpty)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    const Lock lock(fd);
    struct stat held = {};
    struct stat named = {};
    if (lockNow(fd) != Locking::Taken || ::fstat(fd, &held) != 0 || ::lstat(name, &named) != 0)
        return;
    if (held.st_dev == named.st_dev && held.st_ino == named.st_ino && (!ifEmpty || held.st_size == 0))
        std::ignore = remove(path);
}

} // namespace

Lock::Lock(Lock &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

Lock &Lock::operator=(Lock &&other) noexcept
{
    std::swap(m_fd, other.m_fd);
    return *this;
}

Lock::~Lock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool Lock::acquire(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return true;
    Lock taken(fd);
    switch (lockNow(fd)) {
    case Locking::Taken:
        *this = std::move(taken);
        return true;
    case Locking::Held:
        return false;
    case Locking::Unsupported:
        break;
    }
    return true;
}

QDomDocument parsed(const QByteArray &content, XmlShape::Verdict *shape)
{
    if (shape)
        *shape = XmlShape::Verdict::Acceptable;
    // QDom takes a text as it is, whatever its declaration names, so it reads what the check counted.
    const std::optional<QString> text = XmlEncoding::decoded(content);
    if (!text || !XmlShape::admits(*text, shape))
        return {};
    constexpr bool NamespaceProcessing = true;
    QDomDocument doc;
    return doc.setContent(*text, NamespaceProcessing) ? doc : QDomDocument();
}

Existence exists(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path), &status) == 0)
        return Existence::Exists;
    return errno == ENOENT ? Existence::Absent : Existence::Unknown;
}

QString writeTemporary(const QString &path, const QByteArray &content, Lock &lock, std::optional<mode_t> mode)
{
    QString temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < TemporaryNameAttempts; ++attempt) {
        temporary = temporaryPath(path);
        fd = createLocked(QFile::encodeName(temporary), mode.value_or(0666));
        if (fd < 0 && errno != EEXIST)
            return {};
    }
    if (fd < 0)
        return {};
    const bool written = hasMode(fd, mode) && writeAll(fd, content) && ::fsync(fd) == 0;
    if (written) {
        lock = Lock(fd);
        return temporary;
    }
    ::unlink(QFile::encodeName(temporary));
    ::close(fd);
    return {};
}

QString keepCopy(const QString &path, const QByteArray &content, Lock &lock)
{
    const QByteArray name = QFile::encodeName(path);
    int error = EEXIST;
    for (int attempt = 0; attempt < TemporaryNameAttempts && error == EEXIST; ++attempt) {
        const QString copy = temporaryPath(path);
        const QByteArray copyName = QFile::encodeName(copy);
        if (::link(name, copyName) != 0) {
            error = errno;
            continue;
        }
        // A load elsewhere that found the new name before it was locked takes it away, and another is made.
        if (!lockSecondName(copyName, lock)) {
            ::unlink(copyName);
            continue;
        }
        if (synced(copy) == Change::Done)
            return copy;
        ::unlink(copyName);
        return {};
    }
    std::optional<mode_t> mode;
    if (!refusesLinks(error) || !modeOf(name, 0, mode))
        return {};
    return writeTemporary(path, content, lock, mode);
}

bool makeFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name, 0777) != 0) {
        // Opening it tells a folder also where questions about files fail.
        if (errno == EEXIST) {
            const int folder = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            return folder >= 0 && ::close(folder) == 0;
        }
        const QString parent = QFileInfo(path).path();
        if (errno != ENOENT || parent == path || !makeFolder(parent) || ::mkdir(name, 0777) != 0)
            return false;
    }
    return synced(path) == Change::Done;
}

Change replace(const QString &path, const QByteArray &content)
{
    QString target;
    std::optional<mode_t> mode;
    if (!replacedFile(path, target, mode))
        return Change::Failed;
    // Beside the target, so that the rename stays within one folder.
    Lock lock;
    const QString temporary = writeTemporary(target, content, lock, mode);
    if (temporary.isEmpty())
        return Change::Failed;
    if (::rename(QFile::encodeName(temporary), QFile::encodeName(target)) != 0) {
        ::unlink(QFile::encodeName(temporary));
        return Change::Failed;
    }
    return synced(target);
}

Change move(const QString &from, const QString &to)
{
    return renameUnlessTaken(from, to);
}

Change moveOver(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        return failure(errno);
    return synced(to);
}

Change remove(const QString &path)
{
    // Only a file that is not there counts as removed already.
    if (::unlink(QFile::encodeName(path)) != 0 && errno != ENOENT)
        return Change::Failed;
    return synced(path);
}

QString temporaryPath(const QString &path)
{
    static constexpr QLatin1StringView Letters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    QString suffix;
    while (suffix.isEmpty() || isWord(suffix)) {
        suffix.clear();
        for (int i = 0; i < TemporarySuffixLength; ++i)
            suffix += Letters[QRandomGenerator::global()->bounded(int(Letters.size()))];
    }
    return path + u'.' + suffix;
}

void removeLeftovers(const QString &folder, const QString &suffix)
{
    const QRegularExpression leftover(
        QRegularExpression::anchoredPattern(
            QString(".+%1\\.([A-Za-z]{%2})")
                .arg(QRegularExpression::escape(suffix), QString::number(TemporarySuffixLength))),
        QRegularExpression::CaseInsensitiveOption);
    SecondNames secondNames;
    // With QDir::System, Files lists also links that point nowhere, and sockets and the like.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::System)) {
        const QRegularExpressionMatch match = leftover.match(file.fileName());
        const bool isTemporary = match.hasMatch() && !isWord(match.capturedView(1));
        // A linked profile that was set aside, or kept to be given back, stays a link under a temporary
        // name. It holds nothing: the file that it points to is the user's, and stays.
        if (file.isSymLink()) {
            if (isTemporary)
                std::ignore = remove(file.filePath());
            continue;
        }
        if (!file.isFile())
            continue;
        const bool isNamed = file.fileName().endsWith(suffix);
        // An empty file under a file's name holds nothing: a move that claimed the name left it.
        const bool isClaim = isNamed && file.size() == 0;
        if (isTemporary || isClaim || (isNamed && secondNames.isSecond(file.filePath())))
            removeUnlessHeld(file.filePath(), isClaim);
    }
}

} // namespace XmlFile
