#pragma once

#include <QtGlobal>

#include <functional>
#include <sys/resource.h>

// Faults that work for root too, whom permissions do not stop.

/// While this lives, files cannot grow beyond a few bytes.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_limit = {};
};

/// While this lives, a function is asked before any file is removed or renamed.
/// If it says no, the call fails.
class FileChangeGate
{
public:
    explicit FileChangeGate(std::function<bool()> allow);
    ~FileChangeGate();
    Q_DISABLE_COPY_MOVE(FileChangeGate)
};
