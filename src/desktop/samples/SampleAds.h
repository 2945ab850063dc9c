#pragma once

#include "engine/device/Extension.h"

namespace engine {
class DisplayObject;
}

namespace desktop {

/// The native side of the maker's ad extension. Its ads are samples that load at once, from no network. Each has the
/// one size and place that the game asks for.
class SampleAds : public engine::Extension {
public:
    engine::ExtensionValue call(std::string_view name, const Arguments& arguments) override;

private:
    void showBanner();
    void showRectangle();
    void showInterstitial();
    void showVideo();

    std::weak_ptr<engine::DisplayObject> _banner;
    std::weak_ptr<engine::DisplayObject> _rectangle;
    bool _interstitialLoaded = false;
    bool _videoLoaded = false;
    engine::Scope _resizing;
};

} // namespace desktop
