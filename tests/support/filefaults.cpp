#include "filefaults.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::function<bool()> gate;

bool refused()
{
    if (!gate || gate())
        return false;
    errno = EIO;
    return true;
}

} // namespace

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

FileChangeGate::FileChangeGate(std::function<bool()> allow)
{
    gate = std::move(allow);
}

FileChangeGate::~FileChangeGate()
{
    gate = nullptr;
}

// The dynamic linker gives these to Qt and the standard library in place of the C library's.

extern "C" Q_DECL_EXPORT int unlink(const char *path) noexcept
{
    return refused() ? -1 : unlinkat(AT_FDCWD, path, 0);
}

extern "C" Q_DECL_EXPORT int rename(const char *from, const char *to) noexcept
{
    return refused() ? -1 : renameat(AT_FDCWD, from, AT_FDCWD, to);
}
