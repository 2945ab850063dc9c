/*
 * Fills an ice-cube tray from a single milk pour. The constructor builds eight fixed masks, each
 * with a milk image inside, and keeps the images in _milk. The pour reports a fraction to fill(),
 * which moves all the images together within their masks.
 */
#include "game/cook/step/ActCubeTray.h"

#include "engine/display/PixelMask.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/material/LiquidObj.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int CELLS = 8;
constexpr float EMPTY = 70;
constexpr float FULL = 10;

} // namespace

ActCubeTray::ActCubeTray(CookServices& cook) : CookStep(cook) {
    const TextureAtlas& atlas = Assets::getAtlasFurther3();
    auto* tray = untouchable(add<Image>(atlas.texture("cubeTray0000")));
    tray->setPivot({std::floor(tray->width() / 2), std::floor(tray->height() / 2)});
    tray->setPosition({240, 540});
    for (int i = 0; i < CELLS; ++i) {
        const int row = i / 4;
        // Four cells make a row: cell 5 falls in row 1, column 1, at x = 54 + 95 = 149 and y = 445
        // + 78 = 523.
        const Point at{54 + static_cast<float>(i % 4) * 95, 445 + static_cast<float>(row) * 78};
        auto* cell = untouchable(addAt<PixelMask>(*this, at, atlas.texture("cubeTrayMilk0000")));
        _milk.push_back(cell->add<Image>(atlas.texture("cubeTrayMilk0000")));
    }
    _milkObj = addAt<LiquidObj>(*this, {380, 420}, cook, LiquidObj::MILK);
}

void ActCubeTray::init(int /*arg*/) {
    for (DisplayObject* milk : _milk) {
        milk->setVisible(false);
        milk->setY(EMPTY);
    }
    const auto pour = [this](const CallBackFunc& report) { _milkObj->init(report); };
    play({useTool("milk", pour, [this](float fraction) { fill(fraction); })}, {.cheer = false});
}

void ActCubeTray::destroy() {
    CookStep::destroy();
    _milkObj->destroy();
}

void ActCubeTray::fill(float fraction) {
    for (DisplayObject* milk : _milk) {
        milk->setVisible(true);
        // The position is relative to the mask, and a smaller y is higher: fraction 0 gives 70,
        // 0.5 gives 40 and 1 gives 10.
        milk->setY(FULL + (EMPTY - FULL) * (1 - fraction));
    }
}

} // namespace game
