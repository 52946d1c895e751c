/*
 * Reads and changes a quality list by splitting its text and joining the entries again, so a value
 * that holds "|" would come back as two entries.
 */
#include "qualitylist_p.h"

namespace QualityList {

namespace {
constexpr QChar Separator = u'|';
}

QStringList split(const QString &list)
{
    return list.split(Separator);
}

QString join(const QStringList &entries)
{
    return entries.join(Separator);
}

bool isValidIndex(int index)
{
    return index >= 0 && index <= CustomIndex;
}

int indexOf(const QString &list, const QString &value)
{
    const qsizetype index = split(list).indexOf(value);
    return index < 0 ? CustomIndex : int(index);
}

QString entry(const QString &list, int index)
{
    return split(list).value(index);
}

void setEntry(QString &list, int index, const QString &value)
{
    Q_ASSERT(isValidIndex(index));
    QStringList entries = split(list);
    // With index 3, the list "64" first grows to four entries, and the value "96" then makes it
    // "64|||96".
    if (entries.size() <= index)
        entries.resize(index + 1);
    entries[index] = value;
    list = join(entries);
}

} // namespace QualityList
