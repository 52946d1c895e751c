/*
 * Turns the time items of a record into milliseconds and gives access to its quality lists by item
 * id. qualityField() maps an id to the member that holds its list, so the getters and the setter
 * share one lookup. The preset texts of the groups, joined to the URL, form the comparison key.
 */
#include "kamprofiledata.h"

#include "profilekeys_p.h"
#include "qualitylist_p.h"
#include "tracelog_p.h"

#include <QDebug>
#include <QtNumeric>

namespace {

/// The failure points, by the numbers under which the trace log knows them.
enum class Failure {
    GetIndexUnknownId = 114,
    SetUnknownId = 135,
    SetIndexOutOfRange = 157,
};

void trace(Failure failure)
{
    logFailure("kamprofile/kamprofiledata", int(failure));
}

/// The field that holds the quality list of an item; null for an item without one.
QString KamProfileData::*qualityField(const QString &id)
{
    if (id == ItemId::VideoQuality)
        return &KamProfileData::videoItemData;
    if (id == ItemId::AudioQuality)
        return &KamProfileData::audioItemData;
    if (id == ItemId::VbrQuality)
        return &KamProfileData::vbrItemData;
    return nullptr;
}

// Pads or cuts to three digits, so "5" gives 500 and "1234" gives 123.
qint64 fractionInMilliseconds(const QString &digits)
{
    return digits.trimmed().leftJustified(3, u'0', true).toLongLong();
}

} // namespace

qint64 KamProfileData::timeValue(const QString &text)
{
    const QStringList fields = text.split(u':');
    if (fields.size() > 3)
        qDebug().nospace() << "wrong time format: " << text;

    const QStringList seconds = fields.last().split(u'.');
    // Fields are counted from the end, and value() gives an empty text, hence 0, for one that is
    // not there. "1:02:03.5" adds 3000, 120000, 3600000 and the fraction 500 to 3723500. Of more
    // than three fields, the last three count.
    const std::pair<QString, qint64> terms[] = {
        {seconds.first(), 1000},
        {fields.value(fields.size() - 2), 60 * 1000},
        {fields.value(fields.size() - 3), 60 * 60 * 1000},
    };

    // A second dot makes more than two parts, and the fraction is then dropped: "1.2.3" gives
    // 1000.
    qint64 total = seconds.size() == 2 ? fractionInMilliseconds(seconds.last()) : 0;
    for (const auto &[count, unit] : terms) {
        qint64 term = 0;
        if (qMulOverflow(count.toLongLong(), unit, &term) || qAddOverflow(total, term, &total))
            return 0;
    }
    return total;
}

qint64 KamProfileData::startTime() const
{
    return timeValue(values.value(ItemId::StartTime).toString());
}

qint64 KamProfileData::duration() const
{
    return timeValue(values.value(ItemId::Duration).toString());
}

// A missing item counts as 0, so without a duration the end equals the start. A sum that overflows
// gives 0.
qint64 KamProfileData::endTime() const
{
    qint64 end = 0;
    return qAddOverflow(startTime(), duration(), &end) ? 0 : end;
}

int KamProfileData::getQualityDataIndex(const QString &id, const QString &value) const
{
    if (const auto field = qualityField(id))
        return QualityList::indexOf(this->*field, value);
    trace(Failure::GetIndexUnknownId);
    return QualityList::CustomIndex;
}

// Unlike getQualityDataIndex(), an unknown id is not logged here.
QString KamProfileData::getQualityData(const QString &id, int index) const
{
    const auto field = qualityField(id);
    return field ? QualityList::entry(this->*field, index) : QString();
}

void KamProfileData::setQualityData(const QString &id, int index, const QString &value)
{
    if (!QualityList::isValidIndex(index))
        trace(Failure::SetIndexOutOfRange);
    else if (const auto field = qualityField(id))
        QualityList::setEntry(this->*field, index, value);
    else
        trace(Failure::SetUnknownId);
}

bool KamProfileData::changeQualityDatasWithApplyToAll() const
{
    // A record without a video size compares as empty text and so allows the change.
    return values.value(ItemId::VideoSize).toString() != u"ignore_me";
}

QStringList KamProfileData::groupListTagValues(const QStringList &tags) const
{
    QStringList presets;
    // A tag without a preset still adds an empty entry, which keeps the others at the positions of
    // their tags in genKey().
    for (const QString &tag : tags)
        presets.append(groupValues.value(tag).value(QStringLiteral("value")).toString());
    return presets;
}

// The order of the tags shapes the key, so compare only keys made from the same list.
QString KamProfileData::genKey(const QStringList &tags) const
{
    return url + u'\t' + groupListTagValues(tags).join(u'\t');
}
