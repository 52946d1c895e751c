#include "samples.h"

#include "testsupport.h"

#include <kamprofile/kaprofilemanager.h>

#include <QDir>

namespace TestSupport {

void loadSampleProfiles()
{
    KaProfileManager *store = KaProfileManager::instance();
    if (!store->templates().isEmpty())
        return;
    store->setLang("en_US");
    store->loadTemplates(QDir::toNativeSeparators(sourcePath("examples/host/profiles")));
}

KamProfileData sampleRecord(const QString &stem, int streams, const QString &fileType)
{
    loadSampleProfiles();
    KamProfileData record;
    record.url = KaProfileManager::instance()->templateUrl(stem);
    record.fileType = fileType;
    KaProfileManager::instance()->getPresetData(record, streams);
    return record;
}

KamProfileData sampleRecordWith(const QString &stem, const QVariantMap &changes)
{
    KamProfileData record = sampleRecord(stem);
    record.values.insert(changes);
    return record;
}

} // namespace TestSupport
