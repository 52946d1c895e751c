#pragma once

#include <kafc/kapref.h>

/// The skin's folder of the selector's images: group and profile icons, badges and the search icon.
inline QString selectorImageDir()
{
    return KaPref::skinDir() + QLatin1String("/app_") + KaPref::appCode() + QLatin1String("/profile");
}

inline QString selectorImagePath(const char *fileName)
{
    return selectorImageDir() + u'/' + QLatin1String(fileName);
}
