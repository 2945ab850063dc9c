#pragma once

#include <string_view>

/// What the ad networks know this build by. These are placeholders of the right form.
namespace game::AdMgrConst {

inline constexpr const char* admob_app_id = "sample-0000000000005817~0000000001";
inline constexpr const char* admob_id = "sample-0000000000005817/0000000002"; ///< The bottom banner.
inline constexpr const char* admob_full_id = "sample-0000000000005817/0000000003";
inline constexpr const char* admob_exit_id = "sample-0000000000005817/0000000004";
inline constexpr const char* admob_video_id = "sample-0000000000005817/0000000005";
inline constexpr const char* unity_ads_id = "0005817";

/// A feature of another offerwall that this game does not use: only "true" would switch it on.
inline constexpr std::string_view vantor_active = "false";
inline constexpr bool vantorActive() {
    return vantor_active == "true";
}

} // namespace game::AdMgrConst
