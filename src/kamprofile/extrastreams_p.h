#pragma once

#include "kamextauprofiledata.h"

/// Adds empty streams until there is one at @p index. It is no failure if there is one already.
inline void ensureStream(KamExtAuProfileData &streams, int index)
{
    if (!streams.containsExtAuByIndex(index))
        streams.addExtAusByIndex(index);
}
