/*
 * Builds a full-screen sample from a backdrop, a ribbon and a close button, which ends in `finish`
 * just as the back key does.
 */
#include "desktop/samples/FullScreen.h"

#include "desktop/samples/SampleArt.h"
#include "game/base/Assets.h"
#include "game/util/Layout.h"

namespace desktop {

using namespace engine;

FullScreen::FullScreen(std::string_view backdrop, const game::Text& title, std::function<void()> onClosed)
    : _onClosed(std::move(onClosed)) {
    add<Image>(game::Assets::create("system/" + std::string{backdrop}));
    addRibbon(*this, {240, 128}, title.str());
    auto* closeButton = game::addCentred<Button>(*this, {438, 44}, sampleArt().texture("sampleClose0000"));
    _scope.on(closeButton->triggered, [this] { finish(); });
}

void FullScreen::finish() {
    // Called before `close`, which destroys this object and `_onClosed` with it.
    if (_onClosed)
        _onClosed();
    close();
}

} // namespace desktop
