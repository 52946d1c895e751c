#pragma once

#include <kamprofile/kamprofiledata.h>
#include <support/samples.h>
#include <support/testsupport.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

/// A folder of templates that the store has loaded, next to an empty data folder.
class TemplateFolder
{
public:
    /// @p files maps file names to their content.
    explicit TemplateFolder(const QMap<QString, QByteArray> &files, const QString &folderName = "profiles")
        : m_path(m_parent.filePath(folderName))
    {
        for (const auto &[name, content] : files.asKeyValueRange())
            TestSupport::writeFile(url(name), content);
        TestSupport::useFreshDataDir();
        TestSupport::store().loadTemplates(m_path);
        TestSupport::store().templateCatalogClear();
    }

    QString path() const { return m_path; }
    QString url(const QString &fileName) const { return m_path + '/' + fileName; }

private:
    QTemporaryDir m_parent;
    QString m_path;
};

inline KamProfileData recordOf(const QString &url, const QVariantMap &values = {})
{
    KamProfileData record;
    record.url = url;
    record.values = values;
    return record;
}

inline QDomDocument parsed(const QByteArray &xml)
{
    QDomDocument doc;
    if (!doc.setContent(xml))
        qFatal("Not well-formed: %s", xml.constData());
    return doc;
}

/// The element at a path such as "simple/size", counted from the root.
inline QDomElement elementAt(const QDomDocument &doc, const QString &path)
{
    QDomElement element = doc.documentElement();
    for (const QString &tag : path.split('/'))
        element = element.firstChildElement(tag);
    return element;
}

using TestSupport::outline;

/// The children's tags or, given an @p attribute, its values, joined with blanks.
inline QString childList(const QDomElement &parent, const QString &attribute = {})
{
    QStringList entries;
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        entries << (attribute.isEmpty() ? child.tagName() : child.attribute(attribute));
    return entries.join(' ');
}

/// The failure points logged since the last call, such as "kamprofiledata(114) kamprofiledata(157)".
inline QString takeLogPoints()
{
    static const QRegularExpression header(R"(^kamprofile/(\w+\(\d+\)) : )",
                                           QRegularExpression::MultilineOption);
    QStringList points;
    for (const QRegularExpressionMatch &match : header.globalMatch(TestSupport::takeTraceLog()))
        points << match.captured(1);
    return points.join(' ');
}
