#pragma once

#include <kamprofile/kamprofiledata.h>

/// The example host's profiles.
namespace TestSupport {

/// Loads them into the store, in English, unless it holds templates already.
void loadSampleProfiles();

/// The record of the profile @p stem, with @p streams extra audio streams. Loads the profiles if need be.
KamProfileData sampleRecord(const QString &stem, int streams = 0, const QString &fileType = "video");
/// The same with some of its values changed.
KamProfileData sampleRecordWith(const QString &stem, const QVariantMap &changes);

} // namespace TestSupport
