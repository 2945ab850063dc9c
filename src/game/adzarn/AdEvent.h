#pragma once

#include <optional>
#include <string>

namespace game {

/// Something that the ad extension reports.
struct AdEvent {
    enum class Type {
        InitOk,
        InitFail,
        BannerShowOk,
        BannerShowFail,
        BannerLeftApp,
        BannerOpened,
        BannerClosed,
        MediumShowOk,
        MediumShowFail,
        MediumLeftApp,
        MediumOpened,
        MediumClosed,
        InterstitialShowOk,
        InterstitialShowFail,
        InterstitialLeftApp,
        InterstitialCacheOk,
        InterstitialCacheFail,
        InterstitialOpened,
        InterstitialClosed,
        VideoInitFail,
        VideoLoadFail,
        VideoShowFail,
        VideoIsLoadFail,
        VideoOnRewarded,
        VideoAdClosed,
        VideoAdFailedToLoad,
        VideoAdLeftApp,
        VideoAdLoaded,
        VideoAdOpened,
        VideoStarted,
    };

    Type type;
    std::optional<std::string> data; ///< The status level, for the few types that carry it.

    /// None for a code that the extension is not known to send.
    static std::optional<AdEvent> fromStatus(std::string_view code, const std::string& level);
};

} // namespace game
