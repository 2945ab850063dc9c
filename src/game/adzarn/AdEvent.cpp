/*
 * Turns a status code sent by the ad extension into a typed event by searching a fixed table. The
 * matching row gives the type and decides whether the status level travels along as the event's
 * data. A code without a row gives no event, and AdZarnBridge then emits nothing.
 */
#include "game/adzarn/AdEvent.h"

#include <array>

namespace game {

namespace {

using enum AdEvent::Type;

struct Code {
    std::string_view text;
    AdEvent::Type type;
    // Stays false unless a row sets it: BANNER_CLOSED leaves data empty whatever the level was,
    // while INIT_FAIL with level "3" gives data "3".
    bool carriesLevel = false;
};

// Keep the count equal to the rows. Too many rows do not compile, but a spare element would have
// an empty text and type InitOk, so an empty code would match it.
constexpr std::array<Code, 30> CODES{{
    {"INIT_OK", InitOk},
    {"INIT_FAIL", InitFail, true},
    {"BANNER_SHOW_OK", BannerShowOk},
    {"BANNER_SHOW_FAIL", BannerShowFail, true},
    {"BANNER_LEFT_APP", BannerLeftApp},
    {"BANNER_OPENED", BannerOpened, true},
    {"BANNER_CLOSED", BannerClosed},
    {"MEDIUM_SHOW_OK", MediumShowOk},
    {"MEDIUM_SHOW_FAIL", MediumShowFail, true},
    {"MEDIUM_LEFT_APP", MediumLeftApp},
    {"MEDIUM_OPENED", MediumOpened, true},
    {"MEDIUM_CLOSED", MediumClosed},
    {"INTERSTITIAL_SHOW_OK", InterstitialShowOk},
    {"INTERSTITIAL_SHOW_FAIL", InterstitialShowFail, true},
    {"INTERSTITIAL_LEFT_APP", InterstitialLeftApp},
    {"INTERSTITIAL_CACHE_OK", InterstitialCacheOk},
    {"INTERSTITIAL_CACHE_FAIL", InterstitialCacheFail, true},
    {"INTERSTITIAL_OPENED", InterstitialOpened},
    {"INTERSTITIAL_CLOSED", InterstitialClosed},
    {"VIDEO_INIT_FAIL", VideoInitFail},
    {"VIDEO_LOAD_FAIL", VideoLoadFail},
    {"VIDEO_SHOW_FAIL", VideoShowFail},
    {"VIDEO_ISLOAD_FAIL", VideoIsLoadFail},
    {"VIDEO_ON_REWARDED", VideoOnRewarded},
    {"VIDEO_AD_CLOSED", VideoAdClosed},
    {"VIDEO_AD_FAILED_TO_LOAD", VideoAdFailedToLoad},
    {"VIDEO_AD_LEFT_APP", VideoAdLeftApp},
    {"VIDEO_AD_LOADED", VideoAdLoaded},
    {"VIDEO_AD_OPENED", VideoAdOpened},
    {"VIDEO_STARTED", VideoStarted},
}};

} // namespace

std::optional<AdEvent> AdEvent::fromStatus(std::string_view code, const std::string& level) {
    for (const Code& known : CODES)
        if (known.text == code)
            return AdEvent{known.type, known.carriesLevel ? std::optional{level} : std::nullopt};
    return std::nullopt;
}

} // namespace game
