/*
 * Builds a folder of profiles for the benchmarks out of the example's samples, or out of generated
 * XML. The constructor copies the shared files once and the samples in rotation, giving each copy
 * its own id and name. install() then points the library's environment at the folder, which
 * vanishes with the object, so the object must outlive everything that reads from it.
 */
#include "profilefolder.h"

#include <kafc/kaenvironment.h>

#include <QDir>
#include <QDomDocument>

namespace {

// The walk goes through all levels, so nested texts get the suffix too. A null parent has no
// children, and nothing happens.
void appendToTexts(const QDomNode &parent, const QString &suffix)
{
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            node.setNodeValue(node.nodeValue() + suffix);
        appendToTexts(node, suffix);
    }
}

// The target is opened last, so a sample that cannot be read or parsed leaves no empty file. The
// id is the file name up to its first dot: mp4-3.format.xml gets mp4-3.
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
    // The wildcard also lets through names with further dots, such as a.b.format.xml, whose
    // complete suffix is b.format.xml.
    profiles.removeIf([](const QFileInfo &file) { return file.completeSuffix() != "format.xml"; });
    for (int i = 0; i < profileCount; ++i) {
        // With three samples, i = 7 takes sample 7 % 3 = 1 as copy 7 / 3 = 2. A count of 0 never
        // gets here, while any other needs at least one sample.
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

QString ProfileFolder::addWideProfile(const QString &stem, int groups) const
{
    QDomDocument doc;
    QDomElement root = doc.appendChild(doc.createElement("format")).toElement();
    root.setAttribute("version", "1.0");
    root.setAttribute("unique_id", stem);
    // A QDomElement is a handle to a shared node, so the parent passed by value still changes the
    // document.
    const auto addText = [&doc](QDomElement parent, const QString &tag, const QString &text) {
        parent.appendChild(doc.createElement(tag)).appendChild(doc.createTextNode(text));
    };
    addText(root, "name", stem);
    addText(root.appendChild(doc.createElement("catalog")).toElement(), "item", "Computer");
    addText(root, "container", "mp4");
    addText(root, "extension", "mp4");

    QDomElement metadata = root.appendChild(doc.createElement("metadata")).toElement();
    const struct
    {
        const char *tag;
        const char *dtype;
    } items[] = {{"choice", "list"}, {"number", "int"}, {"note", "string"}};
    for (int group = 0; group < groups; ++group) {
        const QString id = QStringLiteral("group%1").arg(group);
        QDomElement section = metadata.appendChild(doc.createElement(id)).toElement();
        section.setAttribute("id", id);
        section.setAttribute("dtype", "group");
        for (const auto &item : items) {
            QDomElement element = section.appendChild(doc.createElement(item.tag)).toElement();
            // The tags repeat in every group, and the group's id in front keeps the items apart,
            // as in group7/choice.
            element.setAttribute("id", id + '/' + item.tag);
            element.setAttribute("dtype", item.dtype);
            if (QLatin1StringView(item.dtype) == QLatin1StringView("list"))
                element.setAttribute("items", "one,two,three");
        }
    }

    const QString path = QDir(profilesDir()).filePath(stem + ".format.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(doc.toByteArray(4)) < 0)
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

// The file is not checked for. Copy 0 exists only if the constructor's count reached that sample.
QString ProfileFolder::url(const QString &sampleStem) const
{
    return QDir(profilesDir()).filePath(sampleStem + "-0.format.xml");
}
