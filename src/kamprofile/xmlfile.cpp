#include "xmlfile_p.h"

#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>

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
    constexpr bool NamespaceProcessing = true;
    QDomDocument doc;
    return doc.setContent(read(path), NamespaceProcessing) ? doc : QDomDocument();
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

bool write(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // commit() does not notice that its own flush has failed, and would install a cut-off file on a full
    // disk.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush()
           && file.commit();
}

bool move(const QString &from, const QString &to)
{
    // QFile::rename() refuses an existing target, and removing that first would leave a moment without it.
    std::error_code error;
    std::filesystem::rename(QFileInfo(from).filesystemFilePath(), QFileInfo(to).filesystemFilePath(), error);
    return !error;
}

bool remove(const QString &path)
{
    return QFile::remove(path) || !QFileInfo::exists(path);
}

} // namespace XmlFile
