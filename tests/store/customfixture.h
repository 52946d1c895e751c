#pragma once

#include "storefixture.h"

#include <support/samples.h>

#include <optional>

// Custom profiles made from one small base profile, and what the tests look at in them.

namespace CustomFixture {

const QMap<QString, QByteArray> Files = {
    {"general.tmpl.xml", "<format/>"},
    {"base.format.xml",
     "<?xml version='1.0' encoding='ISO-8859-1'?><!-- note --><format unique_id='base'>"
     "<name>Base<tagvalue lang='de'>Basis</tagvalue></name><desc>Vid\xe9o</desc>"
     "<catalog visible='x'><head/><item>Phones</item><item>Tablets</item></catalog>"
     "<simple><video_quality item_data='1,2,3'/><audio_quality item_data='4,5,6'/></simple>"
     "<videostream><preset name='A' href='a.codec.xml'/></videostream></format>"},
};

const QByteArray OldProfile = R"(<old unique_id='base'><name>Мой</name><customs>
    <customdata key='/vcodec' value='/opt/elsewhere/a.codec.xml'/>
    <customdata key='/acodec' value='a.codec.xml'/>
    <customdata key='b' value='2'/>
</customs></old>)";

inline QString customUrl(int number)
{
    return TestSupport::store().customDir() + QString("/%1.format.xml").arg(number);
}

inline QString baseUrl()
{
    return TestSupport::store().templateDir() + "/base.format.xml";
}

/// Every file of the custom folder, hidden ones included, by name.
inline QMap<QString, QByteArray> filesOnDisk()
{
    QMap<QString, QByteArray> files;
    const QDir folder(TestSupport::store().customDir());
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        files.insert(file.fileName(), TestSupport::readFile(file.filePath()));
    return files;
}

inline QStringList loadedUrls()
{
    QStringList urls = TestSupport::store().templates().keys();
    urls.removeIf([](const QString &url) { return !TestSupport::store().isCustomProfile(url); });
    return urls;
}

/// The loaded custom profiles, such as "1:Mine 2:Yours".
inline QString loadedProfiles()
{
    QStringList profiles;
    for (const QString &url : loadedUrls())
        profiles << TestSupport::store().templateFileName(url) + ':' + TestSupport::store().templateName(url);
    return profiles.join(' ');
}

/// What the store holds of each loaded custom profile, by file name.
inline QMap<QString, QString> storedProfiles()
{
    QMap<QString, QString> profiles;
    for (const QString &url : loadedUrls())
        profiles.insert(QFileInfo(url).fileName(),
                        outline(TestSupport::store().templates().value(url)->documentElement()));
    return profiles;
}

/// Loads everything again, as the next start of the host would.
inline void restart()
{
    TestSupport::store().loadTemplates(TestSupport::store().templateDir());
    TestSupport::store().loadCustomTemplates();
}

inline QVariantMap savedValues(const QString &url)
{
    KamProfileData record = recordOf(url);
    TestSupport::store().getCustomPresetData(record);
    return record.values;
}

inline QString saveAs(const QString &name, const QVariantMap &values = {}, const QString &replacedUrl = {})
{
    return TestSupport::store().saveasCustomProfile(name, recordOf(baseUrl(), values), replacedUrl);
}

/// Starts afresh with one profile for each of @p names, numbered by position; a "-" leaves a gap. Each
/// keeps its name as the value "origin", which tells the profiles apart whatever becomes of their names.
inline void arrange(std::optional<TemplateFolder> &folder, const QString &names)
{
    folder.emplace(Files);
    for (const QString &name : names.split(' '))
        saveAs(name, {{"origin", name}});
    while (TestSupport::store().deleteCustomProfile(TestSupport::store().getCustomProfileUrl("-"))) {}
}

} // namespace CustomFixture
