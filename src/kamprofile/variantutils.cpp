/*
 * Gives variants one stored text and compares them across types, using that stored form when the
 * first one is text.
 */
#include "variantutils_p.h"

#include "kammultivalue.h"

#include <QTime>

#include <limits>

QString storedText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        // Fifteen digits turn 0.1 + 0.2 into "0.3".
        return QString::number(value.toDouble(), 'g', std::numeric_limits<double>::digits10);
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', std::numeric_limits<float>::digits10 + 1);
    case QMetaType::QTime:
        return value.toTime().toString(u"hh:mm:ss");
    default:
        return value.toString();
    }
}

bool equalsConverted(const QVariant &value, const QVariant &other)
{
    if (value.metaType() == other.metaType())
        return value == other;
    if (!value.isValid() || !other.isValid())
        return false;

    QVariant converted = other;
    if (!converted.convert(value.metaType()))
        return false;
    // The first argument sets the type: the text "1.50" differs from the number 1.5, which is
    // stored as "1.5", but the number 1.5 equals the text "1.50", which converts to it.
    return value.typeId() == QMetaType::QString ? value.toString() == storedText(other) : value == converted;
}

bool isUsable(const QVariant &value)
{
    return value.isValid() && !isMultiValueMarker(value);
}
