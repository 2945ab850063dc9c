#pragma once

#include "game/adzarn/AdEvent.h"
#include "game/adzarn/AdParams.h"
#include "game/base/Single.h"
#include "game/extensions/ExtensionContext.h"

namespace game {

/// The game's side of the maker's ad extension, whose native side draws the banner, the medium rectangle,
/// interstitials and rewarded videos above the game.
class AdZarnBridge : public Single<AdZarnBridge> {
public:
    static constexpr const char* SECOND_INSTANCE = SECOND_WRAPPER;

    AdZarnBridge();

    engine::Signal<const AdEvent&> happened;

    /// With no extension to call, `InitFail` is reported at once.
    void init(const std::string& appId) const;

    void show(const std::string& adId, AdParams::Size size, AdParams::HAlign halign, AdParams::VAlign valign,
              const std::string& testDevice = {}) const {
        _context.call("show", {adId, int{size}, int{halign}, int{valign}, textOrNone(testDevice)});
    }
    void hide() const { _context.call("hide"); }

    /// Prepares the rectangle, hidden.
    void initMedium(const std::string& adId, AdParams::Size size, AdParams::HAlign halign, AdParams::VAlign valign,
                    const std::string& testDevice = {}) const {
        _context.call("initMedium", {adId, int{size}, int{halign}, int{valign}, textOrNone(testDevice)});
    }
    void showMedium(AdParams::HAlign halign, AdParams::VAlign valign) const {
        _context.call("showMedium", {int{halign}, int{valign}});
    }
    void hideMedium() const { _context.call("hideMedium"); }

    /// Ends in `InterstitialCacheOk` or `InterstitialCacheFail`.
    void cacheInterstitial(const std::string& adId, const std::string& testDevice = {}) const {
        _context.call("cacheInterstitial", {adId, textOrNone(testDevice)});
    }
    [[nodiscard]] bool isInterstitial() const { return affirms("isInterstitial"); }
    void showInterstitial() const { _context.call("showInterstitial"); }

    void initVideo() const { _context.call("initVideo"); }
    void loadVideo(const std::string& adId) const { _context.call("loadVideo", {adId}); }
    [[nodiscard]] bool isVideo() const { return affirms("isVideo"); }
    /// `VideoOnRewarded` comes when the reward is earned, and `VideoAdClosed` in any case.
    void showVideo() const { _context.call("showVideo"); }

    void dispose();

private:
    [[nodiscard]] bool affirms(std::string_view question) const {
        return _context.call(question).as<std::string>() == "TRUE";
    }

    ExtensionContext _context;
};

} // namespace game
