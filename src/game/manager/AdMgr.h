#pragma once

#include "game/base/AdSettings.h"
#include "game/base/GameLayer.h"
#include "game/base/Single.h"
#include "game/manager/RewardedVideos.h"

namespace game {

/// The exit dialog, as the ad manager sees it.
class ExitView {
public:
    virtual ~ExitView() = default;

    /// Opens the dialog, or closes it when it is open.
    virtual void init() = 0;
    virtual void loadIcon(const std::vector<ExitIconData>& rows) = 0;
};

/// The one place through which the game shows advertising: the bottom banner, interstitials by a probability that
/// the server sets, the exit dialog's rectangle and rewarded videos. An ad that fails is simply not shown.
class AdMgr : public Single<AdMgr> {
public:
    /// Starts the ad and offerwall services. The settings follow with the version check.
    void preLoad(GameLayer& main);
    void init(const AdSettings& settings);

    static void visibleAd(bool show);

    /// Stops the interstitials, and only them, until the run ends.
    void setAdfree(bool on) { _adfreeFlag = on; }
    /// Shows an interstitial with that probability, or the server's first one, if one is loaded. Tells whether it did.
    bool showFullBanner(std::optional<double> probability = {});
    /// The server's second probability, for the moments that come often.
    [[nodiscard]] double fullBannerProb2() const { return _fullBannerProb2; }

    void setExitView(ExitView& dialog) { _exitView = &dialog; }
    /// The back key.
    void showExit();
    static void showMediumAd(bool show);

    /// Whether the title screen has waited long enough for the ads.
    [[nodiscard]] static bool havePreload() { return RewardedVideos::havePreload(); }
    [[nodiscard]] bool hasVideoAd() const { return _videos.available(); }
    void showVideoAd(VideoCallType call, VideoPayload payload = {}) { _videos.show(call, std::move(payload)); }

private:
    void onAdEvent(const AdEvent& event);
    void coverGame(bool covered);

    GameLayer* _main = nullptr;
    ExitView* _exitView = nullptr;
    RewardedVideos _videos;
    bool _configured = false;
    bool _adfreeFlag = false;
    double _fullBannerProb = 0.5;
    double _fullBannerProb2 = 0.5;
    int _interstitialLoadFailCnt = 0;
    engine::Scope _scope;
};

} // namespace game
