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

QDomDocument parseContent(const QByteArray &content, XmlShape::Verdict *shape = nullptr)
{
    if (!XmlShape::admits(content, shape))
        return {};
    constexpr bool NamespaceProcessing = true;
    QDomDocument doc;
    return doc.setContent(content, NamespaceProcessing) ? doc : QDomDocument();
}

} // namespace

QByteArray read(const QString &path)
{
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? file.readAll()
                                                                                     : QByteArray();
}

QDomDocument parse(const QString &path, XmlShape::Verdict *shape)
{
    return parseContent(read(path), shape);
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
    // QDom can write what it cannot read back, such as an entity without its document type.
    if (parseContent(content).isNull())
        return false;

    QSaveFile file(path);
    // commit() overlooks a failure of its own flush, and would install a cut-off file on a full disk.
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
