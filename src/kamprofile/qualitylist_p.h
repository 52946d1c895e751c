#pragma once

#include <QStringList>

/// A quality list is kept as one text, its entries joined with "|": three presets, then the custom value.
namespace QualityList {

inline constexpr int CustomIndex = 3;

/// Keeps empty entries, so an empty text is a list of one.
QStringList split(const QString &list);
QString join(const QStringList &entries);

/// Whether @p index is that of a preset or of the custom value.
bool isValidIndex(int index);
/// The position of @p value; CustomIndex when it is not in the list.
int indexOf(const QString &list, const QString &value);
/// Empty when the list has no such entry.
QString entry(const QString &list, int index);
/// Pads a list that is too short with empty entries. @p index must be valid.
void setEntry(QString &list, int index, const QString &value);

} // namespace QualityList
