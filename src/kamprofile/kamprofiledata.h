#pragma once

#include "kamextauprofiledata.h"

#include <kamprofile_export.h>

#include <QMap>
#include <QStringList>
#include <QVariant>

/// One chosen profile and its values, as they travel between the host, the store and the editor.
///
/// A plain value: a copy shares nothing that can be changed with its source.
class KAMPROFILE_EXPORT KamProfileData
{
public:
    /// The milliseconds of "[[hours:]minutes:]seconds[.fraction]". A field that is no number counts as 0, and
    /// a time too large for the result gives 0.
    static qint64 timeValue(const QString &text);

    /// Item "ss", in milliseconds.
    qint64 startTime() const;
    /// Item "t", in milliseconds.
    qint64 duration() const;
    qint64 endTime() const;

    /// @name Quality lists
    /// The ids "b/", "ab/" and "vbrquality/" each have a list: three presets, then the custom value.
    /// @{

    /// The position of @p value in the list of @p id; 3, the custom position, when it is not there.
    int getQualityDataIndex(const QString &id, const QString &value) const;
    /// The entry at @p index; empty when there is none.
    QString getQualityData(const QString &id, int index) const;
    /// Sets the entry at @p index (0 to 3), padding a shorter list with empty entries.
    void setQualityData(const QString &id, int index, const QString &value);
    /// Whether "Apply to All" may change the lists, which a video size of "ignore_me" forbids.
    bool changeQualityDatasWithApplyToAll() const;
    /// @}

    /// For each tag, the preset chosen for it: the entry "value" that groupValues holds under the tag.
    QStringList groupListTagValues(const QStringList &tags) const;
    /// A text that is equal for records with the same profile and the same presets for @p tags.
    QString genKey(const QStringList &tags) const;

    QString url;                    ///< The profile's file, as a full path with native separators.
    QString group;                  ///< The group that the profile was chosen from.
    QString fileType;               ///< Of the source: "video", "audio", "picture" or "pictures".
    QMap<QString, QVariant> values; ///< By item id.
    QMap<QString, QMap<QString, QVariant>> groupValues;

    QString videoItemData;                         ///< The quality list of "b/", joined with "|".
    QString audioItemData;                         ///< The quality list of "ab/".
    QString vbrItemData = QStringLiteral("8|5|2"); ///< The quality list of "vbrquality/".

    KamExtAuProfileData extAu;
};
