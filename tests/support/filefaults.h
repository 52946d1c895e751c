#pragma once

#include <QByteArrayList>
#include <QList>
#include <QString>

#include <memory>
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

/// One call of the C library that reached into the watched folder.
struct FileCall
{
    QByteArray name;   ///< The function, its 64-bit twin counted as the same: "open", "renameat2", "fsync".
    int nth = 0;       ///< Among the calls of that name, from 1.
    QStringList paths; ///< Relative to the folder, which is "."; of a call on a descriptor, its file.
    bool failed = false;

    /// Such as "renameat2 1.format.xml.kQzTbW 1.format.xml", with " failed" after a failed call.
    QString text() const;
};

/// While this lives, the calls of the C library that reach into @p folder, by a path or a descriptor opened
/// there, are recorded, and chosen ones fail or stop the process. Only one can live at a time.
///
/// The test program itself provides these functions, so they stand in for the C library's in Qt and the
/// library too.
class FileCalls
{
public:
    explicit FileCalls(const QString &folder);
    ~FileCalls();
    Q_DISABLE_COPY_MOVE(FileCalls)

    /// The @p nth (from 1) call named @p name fails with @p error, and is not made.
    void fail(const QByteArray &name, int nth, int error);
    /// Every call named one of @p names fails with @p error.
    void failAll(const QByteArrayList &names, int error);
    /// The process is killed with SIGKILL at its @p nth (from 1) call of any name, before the call is made.
    void killAt(int nth);
    /// The process stops itself with SIGSTOP at its @p nth (from 1) call of any name, before the call is
    /// made, and goes on with it when it is continued.
    void stopAt(int nth);

    QList<FileCall> calls() const;
};

/// The names of the calls that ask whether a file exists.
extern const QByteArrayList ExistenceQueries;
