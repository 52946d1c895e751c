// The only members of this layer that know the property browser's nodes.

#include "kamextauprofiledata.h"
#include "kamprofileutils.h"

#include <kapropertybrowser/kaproperty.h>

namespace {

int streamIndex(const KaProperty *property)
{
    return property ? KamProfileUtils::audioStreamSuffixIndex(property->propertyName()) : -1;
}

QList<KaProperty *> childrenOf(const KaProperty *property)
{
    return property ? property->subProperties() : QList<KaProperty *>();
}

} // namespace

int KamProfileUtils::getAudioStreamExIndexByProperty(const KaProperty *prop)
{
    // value(0) is null for an empty list, so a null property and one without children both end as
    // -1. Only the first child is asked.
    return streamIndex(childrenOf(prop).value(0));
}

QSet<int> KamProfileUtils::getAudioStreamExIndexListByProperty(const KaProperty *prop)
{
    // Children that share a stream add one entry, and a null property leaves the set empty.
    QSet<int> indexes;
    for (const KaProperty *child : childrenOf(prop)) {
        if (const int index = streamIndex(child); audioStreamSuffixValid(index))
            indexes.insert(index);
    }
    return indexes;
}

int KamExtAuProfileData::extAuIndex(const KaProperty *prop) const
{
    // Asks the property itself, not its children as the functions above do.
    return streamIndex(prop);
}
