/*
 * Marks differing values with a QVariant of an empty type, recognised by its meta type alone.
 */
#include "kammultivalue.h"

struct KamMultiValue
{
    bool operator==(const KamMultiValue &) const { return true; }
};

QVariant multiValueMarker()
{
    return QVariant::fromValue(KamMultiValue());
}

bool isMultiValueMarker(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<KamMultiValue>();
}
