#pragma once

/// The ids of the native extensions: settings that the game shares with their native sides.
namespace game::extensionId {

// The maker's own.
inline constexpr const char* ADS = "com.zarn.AdZarnBridge";
inline constexpr const char* TNK = "com.zarn.TnkBridge";
inline constexpr const char* CONTACT = "com.zarn.ContactMgr";

// Those of other firms.
inline constexpr const char* VIDEO_NETWORK = "partner.video";
inline constexpr const char* ANALYTICS = "partner.analytics";
inline constexpr const char* ADPOP = "partner.adpop";
inline constexpr const char* NAS = "partner.nas";

} // namespace game::extensionId
