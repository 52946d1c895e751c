#pragma once

#include <kafc/kapref.h>

/// The images that both popups draw.
namespace BadgeImage {
inline constexpr char Ati[] = "ati.png";
inline constexpr char AtiGrey[] = "ati_gray.png";
inline constexpr char Cuda[] = "cuba.png";
inline constexpr char CudaGrey[] = "cuba_gray.png";
} // namespace BadgeImage

/// The skin's folder of the selector's images: group and profile icons, badges and the search icon.
inline QString selectorImageDir()
{
    return KaPref::skinDir() + QLatin1StringView("/app_") + KaPref::appCode() + QLatin1StringView("/profile");
}

inline QString selectorImagePath(const char *fileName)
{
    return selectorImageDir() + u'/' + QLatin1StringView(fileName);
}
