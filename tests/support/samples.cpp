#include "samples.h"

#include "testsupport.h"

#include <QDir>

namespace TestSupport {

KaProfileManager &store()
{
    return *KaProfileManager::instance();
}

QString sampleDir()
{
    return QDir::toNativeSeparators(sourcePath("examples/host/profiles"));
}

QString sampleUrl(const QString &name)
{
    return QDir::toNativeSeparators(sampleDir() + '/' + name + ".format.xml");
}

void loadSampleProfiles()
{
    store().setLang("en_US");
    store().templateCatalogClear();
    store().loadTemplates(sampleDir());
}

KamProfileData presetRecord(const QString &url)
{
    KamProfileData record;
    record.url = url;
    store().getPresetData(record);
    return record;
}

KamProfileData sampleRecord(const QString &stem, int streams, const QString &fileType)
{
    if (store().templates().isEmpty())
        loadSampleProfiles();
    KamProfileData record;
    record.url = store().templateUrl(stem);
    record.fileType = fileType;
    store().getPresetData(record, streams);
    return record;
}

KamProfileData sampleRecordWith(const QString &stem, const QVariantMap &changes)
{
    KamProfileData record = sampleRecord(stem);
    record.values.insert(changes);
    return record;
}

} // namespace TestSupport
