#include "xmlfile_p.h"

#include "xmlencoding_p.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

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

/// A second name first, then the first name gone: the same as a rename that replaces nothing, in two
/// steps, for file systems that refuse to be asked for that.
Change linkAndUnlink(const QString &from, const QString &to)
{
    if (::link(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        return failure(errno);
    if (synced(to) == Change::Done && ::unlink(QFile::encodeName(from)) == 0)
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

Change renameUnlessTaken(const QString &from, const QString &to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, QFile::encodeName(from), AT_FDCWD, QFile::encodeName(to), RENAME_NOREPLACE)
        == 0)
        return synced(to);
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return failure(errno);
#endif
    return linkAndUnlink(from, to);
}

} // namespace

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

QString writeTemporary(const QString &path, const QByteArray &content)
{
    QString temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < TemporaryNameAttempts; ++attempt) {
        temporary = temporaryPath(path);
        fd = ::open(QFile::encodeName(temporary), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return {};
    }
    if (fd < 0)
        return {};
    const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    if (::close(fd) == 0 && written)
        return temporary;
    ::unlink(QFile::encodeName(temporary));
    return {};
}

bool makeFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name, 0777) != 0) {
        struct stat status = {};
        if (errno == EEXIST)
            return ::stat(name, &status) == 0 && S_ISDIR(status.st_mode);
        const QString parent = QFileInfo(path).path();
        if (errno != ENOENT || parent == path || !makeFolder(parent) || ::mkdir(name, 0777) != 0)
            return false;
    }
    return synced(path) == Change::Done;
}

Change replace(const QString &path, const QByteArray &content)
{
    const QString temporary = writeTemporary(path, content);
    if (temporary.isEmpty())
        return Change::Failed;
    if (::rename(QFile::encodeName(temporary), QFile::encodeName(path)) != 0) {
        ::unlink(QFile::encodeName(temporary));
        return Change::Failed;
    }
    return synced(path);
}

Change move(const QString &from, const QString &to)
{
    return renameUnlessTaken(from, to);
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
    // Without QDir::System, Files means regular files.
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        const QRegularExpressionMatch match = leftover.match(file.fileName());
        const bool isTemporary = match.hasMatch() && !isWord(match.capturedView(1));
        if (isTemporary || (file.fileName().endsWith(suffix) && secondNames.isSecond(file.filePath())))
            std::ignore = remove(file.filePath());
    }
}

} // namespace XmlFile
