#pragma once

#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kaprofilemanager.h>

#include <QDomNode>
#include <QMap>

/// The template store, and the example host's profiles as its samples.
namespace TestSupport {

KaProfileManager &store();

/// The folder of the samples.
QString sampleDir();

/// The URL of the sample with the file name @p name, which is without ".format.xml". It need not exist.
QString sampleUrl(const QString &name);

/// Replaces what the store holds by the samples, in English.
void loadSampleProfiles();

/// The record of the loaded profile @p url, with the values that the profile prescribes.
KamProfileData presetRecord(const QString &url);

/// The record of the profile @p stem, with @p streams extra audio streams. An empty store gets the samples.
KamProfileData sampleRecord(const QString &stem, int streams = 0, const QString &fileType = "video");

/// The same with some of its values changed.
KamProfileData sampleRecordWith(const QString &stem, const QVariantMap &changes);

/// A node on one line, with sorted attributes, such as "size[id=s](640x480)". Equal trees give equal texts.
QString outline(const QDomNode &node);

/// What the store holds: the outline of each template, by its URL.
QMap<QString, QString> heldTemplates();

} // namespace TestSupport
