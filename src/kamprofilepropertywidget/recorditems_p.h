#pragma once

#include <QVariant>

class KamProfileData;

/// Reads a record by the ids that the tree uses, where a stream suffix stands for that extra stream.
namespace RecordItems {

/// @p id with the suffix of the extra stream @p stream.
QString streamId(const QString &id, int stream);

/// Invalid when the record lacks the item. A stream that is asked for an item it lacks gains it, as invalid.
QVariant value(KamProfileData &record, const QString &id);

/// The "|"-separated list that the quality index @p id picks from at a constant bitrate.
QString qualityList(const KamProfileData &record, const QString &id);

/// Whether the quality index @p id stands for the custom entry of the variable-bitrate list.
bool picksCustomVbrQuality(const KamProfileData &record, const QString &id);

/// "CBR", "VBR", or empty for a codec that offers no choice.
QString audioRateMode(const KamProfileData &record);

} // namespace RecordItems
