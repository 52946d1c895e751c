#pragma once

#include <kamprofile_export.h>

#include <QList>
#include <QSet>
#include <QStringList>
#include <QVariant>

class KaProperty;
class KamExtAuProfileData;
class KamProfileData;
class QDomElement;

/// What the store and the editor share for extra audio streams. No record pointer may be null.
class KAMPROFILE_EXPORT KamProfileUtils
{
public:
    KamProfileUtils() = delete;

    /// @name Stream suffixes
    /// An id that ends in "_" and one digit belongs to the extra stream with that index.
    /// @{

    /// The index in the suffix of @p name; -1 without a suffix.
    static int audioStreamSuffixIndex(const QString &name);
    static QString removeAudioStreamSuffix(const QString &name);
    /// Whether @p index is 0 or more.
    static bool audioStreamSuffixValid(int index);
    /// Whether there are indexes, and all of them valid.
    static bool audioStreamSuffixListValid(const QSet<int> &indexes);
    /// The index in the name of the first sub-property of @p prop; -1 when there is none.
    static int getAudioStreamExIndexByProperty(const KaProperty *prop);
    /// The indexes in the names of all its sub-properties.
    static QSet<int> getAudioStreamExIndexListByProperty(const KaProperty *prop);
    /// @}

    /// @name Records
    /// @{

    /// The number of extra streams that all @p records have; 0 without records.
    static int getMinExtAuStreamNum(const QList<KamProfileData *> &records);

    /// Sets a stream's quality list, first adding the stream if need be.
    static void setAndCreateAudioQualityDataEx(KamProfileData *record, const QStringList &list, int index);
    /// A stream's quality list, whatever @p id; no entries for a negative @p index.
    static QStringList getAudioQualityDataExList(const KamProfileData *record, const QString &id, int index);
    /// Stores the quality index @p value, and the bitrate that it stands for. @p id must be "ab/".
    static void setAudioBitrateDataEx(KamProfileData *record, const QVariant &value, const QString &id,
                                      int index);
    /// Stores the bitrate @p value, and its quality index; an unlisted bitrate becomes the custom entry.
    /// @p id must be "ab/".
    static void setAudioQualityDataEx(KamProfileData *record, const QVariant &value, const QString &id,
                                      int index);

    /// Records @p value as the standard stream's URL if @p id is "/audiostream".
    static void addStandardAuUrl(KamProfileData *record, const QString &id, const QVariant &value);
    /// What to show for an item: @p value, except that next to extra streams "/audiostream" shows the file
    /// name of the standard stream.
    static QVariant getStandardAudioStreamName(const KamExtAuProfileData *streams, const QString &id,
                                               const QVariant &value);

    /// Copies a stream's values as text, other than invalid ones and multi-value markers. Adds the stream to
    /// @p destination if need be.
    static void copyAudioStreamItemValue(KamProfileData *source, KamProfileData *destination, int index);
    /// Copies the values and the quality list of each of the streams.
    static void copyAllAudioStreamItemValue(KamProfileData *source, KamProfileData *destination,
                                            const QSet<int> &indexes);
    /// @}

    /// @name Template elements
    /// @{

    /// Sets @p result to the first child of @p parent with that "id", or to a null element.
    static void findQDomElementByID(const QDomElement &parent, const QString &id, QDomElement &result);
    /// Appends @p suffix ("_2", or just "2") to the non-empty ids of @p element and of its direct children.
    static void addSuffixDomElementTagName(QDomElement &element, QString suffix);
    /// @}
};
