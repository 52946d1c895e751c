#include "profilefolder.h"

#include <kafc/kaenvironment.h>

#include <QDir>
#include <QDomDocument>

namespace {

void appendToTexts(const QDomNode &parent, const QString &suffix)
{
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            node.setNodeValue(node.nodeValue() + suffix);
        appendToTexts(node, suffix);
    }
}

void copyProfile(const QString &from, const QString &to, int number)
{
    QFile source(from);
    QFile target(to);
    QDomDocument doc;
    if (!source.open(QIODevice::ReadOnly) || !doc.setContent(&source) || !target.open(QIODevice::WriteOnly))
        qFatal("Cannot copy %s", qPrintable(from));

    QDomElement root = doc.documentElement();
    root.setAttribute("unique_id", QFileInfo(to).baseName());
    appendToTexts(root.firstChildElement("name"), QStringLiteral(" %1").arg(number));
    target.write(doc.toByteArray(4));
}

} // namespace

ProfileFolder::ProfileFolder(int profileCount)
{
    const QDir samples(EXAMPLE_DIR "/profiles");
    const QDir target(profilesDir());
    target.mkpath(".");
    for (const QString &shared : samples.entryList({"*.codec.xml", "*.tmpl.xml"}))
        QFile::copy(samples.filePath(shared), target.filePath(shared));

    QFileInfoList profiles = samples.entryInfoList({"*.format.xml"});
    profiles.removeIf([](const QFileInfo &file) { return file.completeSuffix() != "format.xml"; });
    for (int i = 0; i < profileCount; ++i) {
        const QFileInfo &sample = profiles.at(i % profiles.size());
        const int copy = i / int(profiles.size());
        m_urls.append(target.filePath(
            QStringLiteral("%1-%2.format.xml").arg(sample.baseName(), QString::number(copy))));
        copyProfile(sample.filePath(), m_urls.last(), copy);
    }
}

void ProfileFolder::install() const
{
    KaEnvironment environment;
    environment.appDir = m_dir.path();
    environment.dataDir = m_dir.filePath("data");
    environment.skinDir = EXAMPLE_DIR "/skin";
    environment.appCode = "example";
    environment.language = "en_US";
    environment.install();
}

QString ProfileFolder::url(const QString &sampleStem) const
{
    return QDir(profilesDir()).filePath(sampleStem + "-0.format.xml");
}
