#pragma once

// The vocabulary of the template files and of the settings, for this layer and those above it.

#include <QString>

/// Item ids with a fixed meaning. They are also the names of the editor's properties.
namespace ItemId {
inline constexpr QLatin1StringView AudioBitrate("ab");
inline constexpr QLatin1StringView AudioCodec("/acodec");
inline constexpr QLatin1StringView AudioQuality("ab/");
inline constexpr QLatin1StringView AudioRateMode("/cbrorvbr");
inline constexpr QLatin1StringView AudioStream("/audiostream");
inline constexpr QLatin1StringView AudioVbrQuality("vbrquality");
inline constexpr QLatin1StringView Channels("ac");
inline constexpr QLatin1StringView Duration("t");
inline constexpr QLatin1StringView FileName("/filename");
inline constexpr QLatin1StringView FrameRate("r");
inline constexpr QLatin1StringView Simple("/simple");
inline constexpr QLatin1StringView Split("vs");
inline constexpr QLatin1StringView StartTime("ss");
inline constexpr QLatin1StringView TimeDelay("timedelay");
inline constexpr QLatin1StringView TvSystem("/tv_system");
inline constexpr QLatin1StringView VbrQuality("vbrquality/");
inline constexpr QLatin1StringView VideoBitrate("b");
inline constexpr QLatin1StringView VideoCodec("/vcodec");
inline constexpr QLatin1StringView VideoQuality("b/");
inline constexpr QLatin1StringView VideoRateMode("/video_cbrorvbr");
inline constexpr QLatin1StringView VideoSize("s");
inline constexpr QLatin1StringView VideoStream("/videostream");
inline constexpr QLatin1StringView Volume("vol");
} // namespace ItemId

namespace Tag {
inline constexpr QLatin1StringView AudioCodec("acodec");
inline constexpr QLatin1StringView AudioQuality("audio_quality");
inline constexpr QLatin1StringView AudioStream("audiostream");
inline constexpr QLatin1StringView Catalog("catalog");
inline constexpr QLatin1StringView Codec("codec");
inline constexpr QLatin1StringView CustomData("customdata");
inline constexpr QLatin1StringView Customs("customs");
inline constexpr QLatin1StringView Desc("desc");
inline constexpr QLatin1StringView Duration("duration");
inline constexpr QLatin1StringView Format("format");
inline constexpr QLatin1StringView Item("item");
inline constexpr QLatin1StringView Label("label");
inline constexpr QLatin1StringView MediaCatalog("media_catalog");
inline constexpr QLatin1StringView Metadata("metadata");
inline constexpr QLatin1StringView Name("name");
inline constexpr QLatin1StringView PictureCodec("pcodec");
inline constexpr QLatin1StringView PictureStream("picturestream");
inline constexpr QLatin1StringView Preset("preset");
inline constexpr QLatin1StringView SCodec("scodec");
inline constexpr QLatin1StringView Simple("simple");
inline constexpr QLatin1StringView StartTime("start_time");
inline constexpr QLatin1StringView TagValue("tagvalue");
inline constexpr QLatin1StringView TimeDelay("timedelay");
inline constexpr QLatin1StringView VideoCodec("vcodec");
inline constexpr QLatin1StringView VideoQuality("video_quality");
inline constexpr QLatin1StringView VideoStream("videostream");

inline constexpr QLatin1StringView Catalogs[] = {Catalog, MediaCatalog};
inline constexpr QLatin1StringView Streams[] = {VideoStream, AudioStream, PictureStream};
} // namespace Tag

namespace Attr {
inline constexpr QLatin1StringView AdvancedOption("adv_opt");
inline constexpr QLatin1StringView Default("default");
inline constexpr QLatin1StringView Desc("desc");
inline constexpr QLatin1StringView DType("dtype");
inline constexpr QLatin1StringView DvCodec("dv_codec");
inline constexpr QLatin1StringView Href("href");
inline constexpr QLatin1StringView Id("id");
inline constexpr QLatin1StringView ItemData("item_data"); ///< The values of an item's options.
inline constexpr QLatin1StringView Items("items");        ///< Their labels.
inline constexpr QLatin1StringView Key("key");
inline constexpr QLatin1StringView Label("label");
inline constexpr QLatin1StringView Lang("lang");
inline constexpr QLatin1StringView ListSep("list_sep");
inline constexpr QLatin1StringView Name("name");
inline constexpr QLatin1StringView Templates("templates");
inline constexpr QLatin1StringView UniqueId("unique_id");
inline constexpr QLatin1StringView Value("value");
inline constexpr QLatin1StringView Visible("visible");
} // namespace Attr

namespace AttrValue {
inline constexpr QLatin1StringView False("false");
inline constexpr QLatin1StringView True("true");
} // namespace AttrValue

/// The kinds of element that hold items.
namespace DType {
inline constexpr QLatin1StringView Group("group");
inline constexpr QLatin1StringView GroupList("group_list");
inline constexpr QLatin1StringView GroupNode("group_node");

/// Whether a group of this kind takes its content from one of several presets.
inline bool isGroupList(const QString &dtype)
{
    return dtype == GroupList || dtype == GroupNode;
}

inline bool isContainer(const QString &dtype)
{
    return dtype == Group || isGroupList(dtype);
}
} // namespace DType

/// The values of the audio and the video rate mode.
namespace RateMode {
inline constexpr QLatin1StringView Constant("CBR");
inline constexpr QLatin1StringView Variable("VBR");
} // namespace RateMode

/// The profile groups that the library itself knows. These are keys, never shown as they are.
namespace GroupKey {
inline constexpr QLatin1StringView AllProfiles("All Profiles");
inline constexpr QLatin1StringView Recent("Recent");
inline constexpr QLatin1StringView UserDefined("User Defined");
} // namespace GroupKey

/// The editor's group that stands for all property groups at once.
inline constexpr QLatin1StringView AllGroups("all");

/// Stands between the name and the full name of an application profile, where the user sees both.
inline constexpr QLatin1StringView FullNameSeparator(" - ");

/// The types of source file.
namespace FileType {
inline constexpr QLatin1StringView Audio("audio");
inline constexpr QLatin1StringView Picture("picture");
inline constexpr QLatin1StringView Pictures("pictures");
inline constexpr QLatin1StringView Video("video");
} // namespace FileType

namespace FileSuffix {
inline constexpr QLatin1StringView AtiProfile(".ati.format.xml");
inline constexpr QLatin1StringView CudaProfile(".cuda.format.xml");
inline constexpr QLatin1StringView Profile(".format.xml");
} // namespace FileSuffix

namespace GpuAccel {
inline constexpr QLatin1StringView Ati("ati");
inline constexpr QLatin1StringView Cuda("cuda");
} // namespace GpuAccel

/// The settings that one layer writes and another reads.
namespace SettingKey {
/// The CatalogKind that the user last looked at.
inline constexpr QLatin1StringView LastProfileTab("last_profile_tab");
inline constexpr QLatin1StringView RecentProfiles("recent_profiles");
inline constexpr QLatin1StringView WidgetVisibleGroup("property_widget_visible_group");
inline constexpr QLatin1StringView WindowVisibleGroup("property_window_visible_group");
} // namespace SettingKey

/// The children that one layer names and another looks for.
namespace ObjectName {
inline constexpr QLatin1StringView FloatButton("makePropFloatBtn");
} // namespace ObjectName

namespace CatalogKind {
inline constexpr int LastUsed = -1;
inline constexpr int Device = 0;
inline constexpr int Media = 1;
inline constexpr int Both = 2;
} // namespace CatalogKind
