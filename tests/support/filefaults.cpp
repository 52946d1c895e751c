#include "filefaults.h"

#include <QDir>
#include <QHash>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/types.h>

const QByteArrayList ExistenceQueries = {"access", "faccessat", "stat", "lstat", "fstatat", "statx"};

FullDisk::FullDisk()
{
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_limit);
    const rlimit tiny = {16, m_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_limit);
}

QString FileCall::text() const
{
    return QString::fromLatin1(name) + ' ' + paths.join(' ') + (failed ? " failed" : "");
}

namespace {

struct Fault
{
    QByteArray name;
    int nth = 0; ///< 0 for every call.
    int error = 0;
};

struct Watch
{
    QByteArray folder;
    std::map<int, QByteArray> descriptors; ///< Those opened in the folder, by path.
    QList<FileCall> calls;
    QHash<QByteArray, int> counts;
    QList<Fault> faults;
    int killAt = 0;
    int stopAt = 0;
};

// Held only while the records change, never during the call itself.
std::mutex mutex;
Watch *watch = nullptr;

/// A path as the *at() functions take it, or a descriptor when the path is empty.
struct Target
{
    int dirfd;
    const char *path;
};

Target at(const char *path)
{
    return {AT_FDCWD, path};
}

Target at(int dirfd, const char *path)
{
    return {dirfd, path};
}

Target on(int fd)
{
    return {fd, ""};
}

QByteArray resolved(const Target &target)
{
    if (!target.path)
        return {};
    if (target.path[0] == '/' || target.dirfd == AT_FDCWD)
        return target.path;
    const auto opened = watch->descriptors.find(target.dirfd);
    if (opened == watch->descriptors.end())
        return {};
    return *target.path ? opened->second + '/' + target.path : opened->second;
}

/// The path relative to the folder, or a null string when it lies outside.
QString relative(const QByteArray &path)
{
    if (path == watch->folder)
        return QStringLiteral(".");
    if (!path.startsWith(watch->folder + '/'))
        return {};
    return QFile::decodeName(path.mid(watch->folder.size() + 1));
}

struct Entry
{
    qsizetype index = -1; ///< In the records; -1 when the call is not watched.
    int error = 0;        ///< The fault to answer with instead of making the call.
    QByteArray path;      ///< The first target, resolved.
};

Entry enter(const QByteArray &name, std::initializer_list<Target> targets)
{
    const std::lock_guard lock(mutex);
    if (!watch)
        return {};

    Entry entry;
    FileCall call{name, 0, {}};
    bool watched = false;
    for (const Target &target : targets) {
        const QByteArray path = resolved(target);
        const QString inFolder = relative(path);
        watched |= !inFolder.isNull();
        call.paths << (inFolder.isNull() ? QFile::decodeName(path) : inFolder);
        if (entry.path.isNull())
            entry.path = path;
    }
    if (!watched)
        return {};

    if (watch->calls.size() + 1 == watch->killAt)
        std::raise(SIGKILL);
    // The test program has no other thread that could wait for the lock meanwhile.
    if (watch->calls.size() + 1 == watch->stopAt)
        std::raise(SIGSTOP);
    call.nth = ++watch->counts[name];
    for (const Fault &fault : std::as_const(watch->faults)) {
        if (fault.name == name && (fault.nth == 0 || fault.nth == call.nth))
            entry.error = fault.error;
    }
    entry.index = watch->calls.size();
    watch->calls.append(call);
    return entry;
}

void leave(const Entry &entry, bool failed)
{
    const std::lock_guard lock(mutex);
    if (watch && entry.index >= 0 && entry.index < watch->calls.size())
        watch->calls[entry.index].failed = failed;
}

/// Makes @p call unless a fault is planned for it, and records how it went.
template <typename Result, typename Call>
Result intercept(const QByteArray &name, std::initializer_list<Target> targets, Call call,
                 const std::function<void(const QByteArray &, Result)> &after = {})
{
    const Entry entry = enter(name, targets);
    if (entry.error) {
        leave(entry, true);
        errno = entry.error;
        return Result(-1);
    }
    const Result result = call();
    if (entry.index >= 0) {
        const int error = errno;
        leave(entry, result < 0);
        if (after)
            after(entry.path, result);
        errno = error;
    }
    return result;
}

template <typename Function>
Function next(const char *symbol)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

bool isUnnamed(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE;
}

/// Notes the file that @p fd is open on. One without a name is told apart from the folder that it lies in.
void noteOpened(const QByteArray &path, int flags, int fd)
{
    const std::lock_guard lock(mutex);
    if (watch && fd >= 0)
        watch->descriptors[fd] = isUnnamed(flags) ? path + "/(unnamed)" : path;
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || isUnnamed(flags) ? mode_t(va_arg(arguments, int)) : 0;
}

using Open = int (*)(const char *, int, ...);
using OpenAt = int (*)(int, const char *, int, ...);
using Stat = int (*)(const char *, void *);
using StatAt = int (*)(int, const char *, void *, int);
using FdCall = int (*)(int);
using FdStat = int (*)(int, void *);

int openFile(Open real, const char *path, int flags, mode_t mode)
{
    return intercept<int>(
        "open", {at(path)}, [&] { return real(path, flags, mode); },
        [flags](const QByteArray &opened, int fd) { noteOpened(opened, flags, fd); });
}

int openFileAt(OpenAt real, int dirfd, const char *path, int flags, mode_t mode)
{
    return intercept<int>(
        "openat", {at(dirfd, path)}, [&] { return real(dirfd, path, flags, mode); },
        [flags](const QByteArray &opened, int fd) { noteOpened(opened, flags, fd); });
}

} // namespace

FileCalls::FileCalls(const QString &folder)
{
    const std::lock_guard lock(mutex);
    Q_ASSERT(!watch);
    watch = new Watch;
    watch->folder = QFile::encodeName(QDir::cleanPath(folder));
}

FileCalls::~FileCalls()
{
    const std::lock_guard lock(mutex);
    delete std::exchange(watch, nullptr);
}

void FileCalls::fail(const QByteArray &name, int nth, int error)
{
    const std::lock_guard lock(mutex);
    watch->faults.append({name, nth, error});
}

void FileCalls::failAll(const QByteArrayList &names, int error)
{
    const std::lock_guard lock(mutex);
    for (const QByteArray &name : names)
        watch->faults.append({name, 0, error});
}

void FileCalls::killAt(int nth)
{
    const std::lock_guard lock(mutex);
    watch->killAt = nth;
}

void FileCalls::stopAt(int nth)
{
    const std::lock_guard lock(mutex);
    watch->stopAt = nth;
}

QList<FileCall> FileCalls::calls() const
{
    const std::lock_guard lock(mutex);
    return watch->calls;
}

// The dynamic linker gives these to Qt, the library and the standard library in place of the C library's.
// Their C++ names differ from the C library's, so that its headers can declare its own functions as usual.

extern "C" Q_DECL_EXPORT int interposedOpen(const char *path, int flags, ...) __asm__("open");
int interposedOpen(const char *path, int flags, ...)
{
    static const auto real = next<Open>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFile(real, path, flags, mode);
}

extern "C" Q_DECL_EXPORT int interposedOpen64(const char *path, int flags, ...) __asm__("open64");
int interposedOpen64(const char *path, int flags, ...)
{
    static const auto real = next<Open>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFile(real, path, flags, mode);
}

extern "C" Q_DECL_EXPORT int interposedOpenAt(int dirfd, const char *path, int flags, ...) __asm__("openat");
int interposedOpenAt(int dirfd, const char *path, int flags, ...)
{
    static const auto real = next<OpenAt>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFileAt(real, dirfd, path, flags, mode);
}

extern "C" Q_DECL_EXPORT int interposedOpenAt64(int dirfd, const char *path, int flags,
                                                ...) __asm__("openat64");
int interposedOpenAt64(int dirfd, const char *path, int flags, ...)
{
    static const auto real = next<OpenAt>("openat64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openFileAt(real, dirfd, path, flags, mode);
}

extern "C" Q_DECL_EXPORT int interposedClose(int fd) __asm__("close");
int interposedClose(int fd)
{
    static const auto real = next<FdCall>("close");
    const Entry entry = enter("close", {on(fd)});
    // A close that fails has closed the descriptor all the same.
    const int result = real(fd);
    if (entry.index >= 0) {
        const int error = entry.error ? entry.error : errno;
        leave(entry, result < 0 || entry.error);
        const std::lock_guard lock(mutex);
        if (watch)
            watch->descriptors.erase(fd);
        errno = error;
    }
    return entry.error ? -1 : result;
}

extern "C" Q_DECL_EXPORT ssize_t interposedRead(int fd, void *buffer, size_t size) __asm__("read");
ssize_t interposedRead(int fd, void *buffer, size_t size)
{
    static const auto real = next<ssize_t (*)(int, void *, size_t)>("read");
    return intercept<ssize_t>("read", {on(fd)}, [&] { return real(fd, buffer, size); });
}

extern "C" Q_DECL_EXPORT ssize_t interposedWrite(int fd, const void *buffer, size_t size) __asm__("write");
ssize_t interposedWrite(int fd, const void *buffer, size_t size)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    return intercept<ssize_t>("write", {on(fd)}, [&] { return real(fd, buffer, size); });
}

extern "C" Q_DECL_EXPORT int interposedFsync(int fd) __asm__("fsync");
int interposedFsync(int fd)
{
    static const auto real = next<FdCall>("fsync");
    return intercept<int>("fsync", {on(fd)}, [&] { return real(fd); });
}

extern "C" Q_DECL_EXPORT int interposedFdatasync(int fd) __asm__("fdatasync");
int interposedFdatasync(int fd)
{
    static const auto real = next<FdCall>("fdatasync");
    return intercept<int>("fdatasync", {on(fd)}, [&] { return real(fd); });
}

extern "C" Q_DECL_EXPORT int interposedFchmod(int fd, mode_t mode) __asm__("fchmod");
int interposedFchmod(int fd, mode_t mode)
{
    static const auto real = next<int (*)(int, mode_t)>("fchmod");
    return intercept<int>("fchmod", {on(fd)}, [&] { return real(fd, mode); });
}

extern "C" Q_DECL_EXPORT int interposedFlock(int fd, int operation) __asm__("flock");
int interposedFlock(int fd, int operation)
{
    static const auto real = next<int (*)(int, int)>("flock");
    return intercept<int>("flock", {on(fd)}, [&] { return real(fd, operation); });
}

extern "C" Q_DECL_EXPORT int interposedFstat(int fd, void *buffer) __asm__("fstat");
int interposedFstat(int fd, void *buffer)
{
    static const auto real = next<FdStat>("fstat");
    return intercept<int>("fstat", {on(fd)}, [&] { return real(fd, buffer); });
}

extern "C" Q_DECL_EXPORT int interposedFstat64(int fd, void *buffer) __asm__("fstat64");
int interposedFstat64(int fd, void *buffer)
{
    static const auto real = next<FdStat>("fstat64");
    return intercept<int>("fstat", {on(fd)}, [&] { return real(fd, buffer); });
}

extern "C" Q_DECL_EXPORT int interposedStat(const char *path, void *buffer) __asm__("stat");
int interposedStat(const char *path, void *buffer)
{
    static const auto real = next<Stat>("stat");
    return intercept<int>("stat", {at(path)}, [&] { return real(path, buffer); });
}

extern "C" Q_DECL_EXPORT int interposedStat64(const char *path, void *buffer) __asm__("stat64");
int interposedStat64(const char *path, void *buffer)
{
    static const auto real = next<Stat>("stat64");
    return intercept<int>("stat", {at(path)}, [&] { return real(path, buffer); });
}

extern "C" Q_DECL_EXPORT int interposedLstat(const char *path, void *buffer) __asm__("lstat");
int interposedLstat(const char *path, void *buffer)
{
    static const auto real = next<Stat>("lstat");
    return intercept<int>("lstat", {at(path)}, [&] { return real(path, buffer); });
}

extern "C" Q_DECL_EXPORT int interposedLstat64(const char *path, void *buffer) __asm__("lstat64");
int interposedLstat64(const char *path, void *buffer)
{
    static const auto real = next<Stat>("lstat64");
    return intercept<int>("lstat", {at(path)}, [&] { return real(path, buffer); });
}

extern "C" Q_DECL_EXPORT int interposedFstatAt(int dirfd, const char *path, void *buffer,
                                               int flags) __asm__("fstatat");
int interposedFstatAt(int dirfd, const char *path, void *buffer, int flags)
{
    static const auto real = next<StatAt>("fstatat");
    return intercept<int>("fstatat", {at(dirfd, path)}, [&] { return real(dirfd, path, buffer, flags); });
}

extern "C" Q_DECL_EXPORT int interposedFstatAt64(int dirfd, const char *path, void *buffer,
                                                 int flags) __asm__("fstatat64");
int interposedFstatAt64(int dirfd, const char *path, void *buffer, int flags)
{
    static const auto real = next<StatAt>("fstatat64");
    return intercept<int>("fstatat", {at(dirfd, path)}, [&] { return real(dirfd, path, buffer, flags); });
}

extern "C" Q_DECL_EXPORT int interposedStatx(int dirfd, const char *path, int flags, unsigned mask,
                                             void *buffer) __asm__("statx");
int interposedStatx(int dirfd, const char *path, int flags, unsigned mask, void *buffer)
{
    static const auto real = next<int (*)(int, const char *, int, unsigned, void *)>("statx");
    return intercept<int>("statx", {at(dirfd, path)}, [&] { return real(dirfd, path, flags, mask, buffer); });
}

extern "C" Q_DECL_EXPORT int interposedAccess(const char *path, int mode) __asm__("access");
int interposedAccess(const char *path, int mode)
{
    static const auto real = next<int (*)(const char *, int)>("access");
    return intercept<int>("access", {at(path)}, [&] { return real(path, mode); });
}

extern "C" Q_DECL_EXPORT int interposedFaccessAt(int dirfd, const char *path, int mode,
                                                 int flags) __asm__("faccessat");
int interposedFaccessAt(int dirfd, const char *path, int mode, int flags)
{
    static const auto real = next<int (*)(int, const char *, int, int)>("faccessat");
    return intercept<int>("faccessat", {at(dirfd, path)}, [&] { return real(dirfd, path, mode, flags); });
}

extern "C" Q_DECL_EXPORT int interposedMkdir(const char *path, mode_t mode) __asm__("mkdir");
int interposedMkdir(const char *path, mode_t mode)
{
    static const auto real = next<int (*)(const char *, mode_t)>("mkdir");
    return intercept<int>("mkdir", {at(path)}, [&] { return real(path, mode); });
}

extern "C" Q_DECL_EXPORT int interposedLink(const char *from, const char *to) __asm__("link");
int interposedLink(const char *from, const char *to)
{
    static const auto real = next<int (*)(const char *, const char *)>("link");
    return intercept<int>("link", {at(from), at(to)}, [&] { return real(from, to); });
}

extern "C" Q_DECL_EXPORT int interposedLinkAt(int fromDir, const char *from, int toDir, const char *to,
                                              int flags) __asm__("linkat");
int interposedLinkAt(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    return intercept<int>("linkat", {at(fromDir, from), at(toDir, to)},
                          [&] { return real(fromDir, from, toDir, to, flags); });
}

extern "C" Q_DECL_EXPORT int interposedRename(const char *from, const char *to) __asm__("rename");
int interposedRename(const char *from, const char *to)
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    return intercept<int>("rename", {at(from), at(to)}, [&] { return real(from, to); });
}

extern "C" Q_DECL_EXPORT int interposedRenameAt(int fromDir, const char *from, int toDir,
                                                const char *to) __asm__("renameat");
int interposedRenameAt(int fromDir, const char *from, int toDir, const char *to)
{
    static const auto real = next<int (*)(int, const char *, int, const char *)>("renameat");
    return intercept<int>("renameat", {at(fromDir, from), at(toDir, to)},
                          [&] { return real(fromDir, from, toDir, to); });
}

extern "C" Q_DECL_EXPORT int interposedRenameAt2(int fromDir, const char *from, int toDir, const char *to,
                                                 unsigned flags) __asm__("renameat2");
int interposedRenameAt2(int fromDir, const char *from, int toDir, const char *to, unsigned flags)
{
    static const auto real = next<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return intercept<int>("renameat2", {at(fromDir, from), at(toDir, to)},
                          [&] { return real(fromDir, from, toDir, to, flags); });
}

extern "C" Q_DECL_EXPORT int interposedUnlink(const char *path) __asm__("unlink");
int interposedUnlink(const char *path)
{
    static const auto real = next<int (*)(const char *)>("unlink");
    return intercept<int>("unlink", {at(path)}, [&] { return real(path); });
}

extern "C" Q_DECL_EXPORT int interposedUnlinkAt(int dirfd, const char *path, int flags) __asm__("unlinkat");
int interposedUnlinkAt(int dirfd, const char *path, int flags)
{
    static const auto real = next<int (*)(int, const char *, int)>("unlinkat");
    return intercept<int>("unlinkat", {at(dirfd, path)}, [&] { return real(dirfd, path, flags); });
}
