/*
 * Formats a message into a fixed buffer and appends it to a log named after the executable.
 * logFailure() goes through WriteLog() twice, so each of its two lines is cut on its own. Without
 * an application object nothing is written.
 */
#include "tracelog_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdarg>

namespace {

constexpr size_t MaxTextSize = 1023;
constexpr qint64 CopyFromSize = 8192;

/// The path of the log files without their endings; empty when the executable has no name to lend.
QString logBasePath()
{
    if (!QCoreApplication::instance())
        return {};
    const QString executable = QCoreApplication::applicationFilePath();
    const qsizetype slash = executable.lastIndexOf(u'/');
    // The slash is kept, so "/opt/x/app" gives the temporary folder followed by "/app".
    return slash > 0 ? QDir::tempPath() + executable.mid(slash) : QString();
}

void appendLine(const QByteArray &text)
{
    const QString base = logBasePath();
    if (base.isEmpty())
        return;

    QFile log(base + ".1.log");
    if (!log.open(QIODevice::Append))
        return;
    log.write(text + '\n');
    log.close();

    if (log.size() >= CopyFromSize) {
        const QString copy = base + ".2.log";
        // QFile::copy() does not overwrite, so the older copy has to go first.
        QFile::remove(copy);
        log.copy(copy);
    }
}

} // namespace

bool WriteLog(QString format, ...)
{
    char text[MaxTextSize + 1] = {};
    va_list arguments;
    va_start(arguments, format);
    qvsnprintf(text, sizeof text, format.toLocal8Bit().constData(), arguments);
    va_end(arguments);

    appendLine(text);
    return true;
}

void logFailure(const char *source, int line, const char *message)
{
    const QByteArray now = QDateTime::currentDateTime().toString(u"yyyy/MM/dd hh:mm:ss").toLocal8Bit();
    WriteLog(QStringLiteral("%s(%d) : %s %08x"), source, line, now.constData(), 0);
    // The message is passed as an argument, not as the format, so a "%" in it is printed as it is.
    WriteLog(QStringLiteral("%s"), message);
}
