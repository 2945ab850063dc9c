/*
 * Plays the part of an advertising network: `call` takes commands by name, shows sample pictures
 * or modals, and reports each step through `postStatus`. Banner and rectangle are pictures on the
 * system layer that stay until they are hidden, while interstitial and video are modals that the
 * player closes. Those two must be loaded before they are shown, and each showing uses up the
 * load.
 */
#include "desktop/samples/SampleAds.h"

#include "desktop/samples/SampleArt.h"
#include "desktop/samples/SampleVideo.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "game/util/Layout.h"

#include <utility>

namespace desktop {

using namespace engine;

namespace {

constexpr game::Text AD_TITLE{.ko = "샘플 광고", .en = "Sample ad", .ja = "サンプル広告"};
constexpr game::Text AD_SLOGAN{.ko = "케이크 한 조각 어때요?\n광고가 나오는 자리예요.",
                               .en = "Time for a slice of cake!\nA real ad would go here.",
                               .ja = "ケーキでひとやすみ！\nここに広告が表示されます。"};
constexpr game::Text VIDEO_TITLE{.ko = "샘플 동영상 A", .en = "Sample video A", .ja = "サンプル動画 A"};

// An advertisement that is already gone is passed over, so hiding twice, or before the first
// showing, does nothing.
void takeDown(const std::weak_ptr<DisplayObject>& ad) {
    if (const auto shown = ad.lock())
        shown->removeFromParent();
}

/// Beneath whatever else the device shows.
std::shared_ptr<Image> putUp(std::string_view picture, Point centre) {
    auto ad = std::make_shared<Image>(sampleArt().texture(game::localised(picture)));
    ad->centreAt(centre);
    runtime().system().addChildAt(ad, 0);
    return ad;
}

/// The system layer is stretched with the screen, and the exit dialog around the rectangle is not.
void fitExitDialog(const std::weak_ptr<DisplayObject>& rectangle) {
    if (const auto shown = rectangle.lock()) {
        // Dividing by the layer's own stretch leaves only the classic scale. On a screen twice as
        // wide as the stage and a classic scale of 1, the factor is 0.5, and the stretch of 2
        // brings the picture back to its own width.
        const Size screen = runtime().classic().size();
        shown->setScaleX(game::classicScale(screen) * STAGE_SIZE.width / screen.width);
        shown->setScaleY(game::classicScale(screen) * STAGE_SIZE.height / screen.height);
    }
}

} // namespace

ExtensionValue SampleAds::call(std::string_view name, const Arguments& /*arguments*/) {
    // The answer is text, not a boolean, and asking does not use up the load.
    if (name == "isInterstitial" || name == "isVideo")
        return std::string{(name == "isVideo" ? _videoLoaded : _interstitialLoaded) ? "TRUE" : "FALSE"};

    if (name == "init") {
        // As a network fetches its banners ahead and keeps them at hand, the title's first frame does not wait for this
        // one's picture, nor does an advertisement that comes up over any screen.
        runtime().host().compositor().residency().willAlwaysDraw(sampleArt().all().front());
        postStatus("INIT_OK");
    } else if (name == "show") {
        showBanner();
    } else if (name == "hide") {
        takeDown(_banner);
    } else if (name == "showMedium") {
        showRectangle();
    } else if (name == "hideMedium") {
        takeDown(_rectangle);
    } else if (name == "cacheInterstitial") {
        // Loading only sets a flag, so success is reported within the same call.
        _interstitialLoaded = true;
        postStatus("INTERSTITIAL_CACHE_OK");
    } else if (name == "showInterstitial") {
        showInterstitial();
    } else if (name == "loadVideo") {
        _videoLoaded = true;
        postStatus("VIDEO_AD_LOADED");
    } else if (name == "showVideo") {
        showVideo();
    }
    return {};
}

void SampleAds::showBanner() {
    // The old banner goes first, as a repeated `show` would otherwise leave two on the layer.
    takeDown(_banner);
    _banner = putUp("sampleBanner", {240, 775});
    postStatus("BANNER_SHOW_OK");
}

void SampleAds::showRectangle() {
    takeDown(_rectangle);
    _rectangle = putUp("sampleRectangle", game::STAGE_CENTRE);
    // Fitted once now, as the signal below comes only with the next change of size.
    fitExitDialog(_rectangle);
    // Drops the listener of an earlier showing, so that repeated calls do not pile them up.
    _resizing.clear();
    _resizing.on(runtime().screenResized, [this] { fitExitDialog(_rectangle); });
    postStatus("MEDIUM_SHOW_OK");
}

void SampleAds::showInterstitial() {
    // Reads the flag and clears it in one step: one load allows one showing, and a second without
    // a new `cacheInterstitial` reports the failure.
    if (!std::exchange(_interstitialLoaded, false))
        return postStatus("INTERSTITIAL_SHOW_FAIL", "not loaded");
    // The callback runs from `finish`, so both the close button and the back key report the
    // closing.
    auto* ad = Modal::open<FullScreen>("interstitial", AD_TITLE, [this] { postStatus("INTERSTITIAL_CLOSED"); });
    addLabel(*ad, {240, 660}, {440, 90}, AD_SLOGAN.str(), 28);
    postStatus("INTERSTITIAL_OPENED");
}

void SampleAds::showVideo() {
    // Spent like the interstitial's flag, though the failure carries no reason here.
    if (!std::exchange(_videoLoaded, false))
        return postStatus("VIDEO_SHOW_FAIL");
    // The reward and the closing have callbacks of their own, so that the game hears of them as
    // separate statuses.
    Modal::open<SampleVideo>(
        VIDEO_TITLE, [this] { postStatus("VIDEO_ON_REWARDED"); }, [this] { postStatus("VIDEO_AD_CLOSED"); });
    postStatus("VIDEO_AD_OPENED");
}

} // namespace desktop
