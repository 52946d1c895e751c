#pragma once

#include <kamprofile_export.h>

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <memory>

class KaProperty;

/// The audio streams that a conversion carries besides the profile's standard one.
///
/// A stream's index is its position, and its item ids carry no stream suffix. An operation that is given an
/// index without a stream writes to the trace log, changes nothing and gives an empty result.
/// Copies are exact and deep.
class KAMPROFILE_EXPORT KamExtAuProfileData
{
public:
    KamExtAuProfileData();
    KamExtAuProfileData(const KamExtAuProfileData &other);
    KamExtAuProfileData &operator=(const KamExtAuProfileData &other);
    ~KamExtAuProfileData();

    /// @name Streams
    /// @{
    int extAuCounts() const;
    bool validIndex(int index) const;
    bool containsExtAuByIndex(int index) const;
    bool containsExtAu(const QString &url) const;
    QString getExtAuUrl(int index) const;
    /// The index in the property's name, whether or not there is such a stream; -1 without a stream suffix.
    int extAuIndex(const KaProperty *prop) const;

    /// Appends a stream with the template's values and quality list. False when @p url has a stream already.
    bool addExtAu(const QString &url);
    /// Appends @p count streams that hold @p values, and neither a URL nor a quality list.
    void addExtAusByTpl(const QMap<QString, QVariant> &values, int count);
    /// Appends empty streams until there is one at @p index.
    void addExtAusByIndex(int index);
    /// Removes the first stream with @p url. Those after it move down.
    bool removeExtAu(const QString &url);
    /// @}

    /// @name The template that addExtAu() copies
    /// @{
    void setAuTplDataMap(const QMap<QString, QVariant> &values);
    QMap<QString, QVariant> &getAuTplDataMap();
    void setAuTplValue(const QString &id, const QString &value);
    /// Enters an unknown @p id with an invalid value.
    QVariant getAuTplValue(const QString &id);
    void setExtAuQualityTpl(const QStringList &list);
    /// @}

    /// @name The standard stream
    /// @{
    void addStandardAuUrl(const QString &url);
    QString getStandardAuUrl() const;
    /// @}

    /// @name Item values
    /// @{

    /// The stream's own map. The reference stays good until the stream is removed or this record assigned.
    QMap<QString, QVariant> &getExtAuDataMap(int index);
    /// For "/audiostream", the file name of the stream's URL.
    /// Enters any other unknown @p id with an invalid value.
    QVariant getExtAuValue(const QString &id, int index);
    /// A non-empty value for "/audiostream" also becomes the stream's URL.
    void setExtAuValue(const QString &id, const QString &value, int index);
    /// Sets the item in every stream. The URLs stay.
    void setExtAusValue(const QString &id, const QString &value);
    /// Writes every entry of @p source into @p target, whose other entries stay.
    static void copyDataMap(QMap<QString, QVariant> &target, const QMap<QString, QVariant> &source);
    /// @}

    /// @name Quality lists
    /// Three presets, then the custom value.
    /// @{

    /// The whole list, joined with "|".
    QString getExtAuQuality(int index) const;
    /// One entry; empty when there is none.
    QString getExtAuQuality(int index, int qualityIndex) const;
    void setExtAuQuality(const QStringList &list, int index);
    void setExtAusQuality(const QStringList &list);
    /// The position of @p value; 3 when it is not in the list, -1 when there is no such stream.
    int getExtAuQualityIndex(const QString &value, int index) const;
    /// Sets the entry at @p qualityIndex (0 to 3), padding a shorter list with empty entries.
    void setExtAuQualityIndex(const QString &value, int index, int qualityIndex);
    /// @}

private:
    struct Data;
    const std::unique_ptr<Data> d;
};
