/*
 * Reveals a sauce by drawing brush stamps into a render texture that serves as its mask. Each
 * stamp also marks the grid cells it reaches, and every newly covered cell moves the progress bar
 * on. When the bar reports that it is full, the whole sauce is drawn into the mask and the
 * callback runs.
 */
#include "game/cook/material/DrawSauceObj.h"

#include "engine/display/PixelMask.h"
#include "engine/display/Quad.h"
#include "game/cook/CookServices.h"
#include "game/cook/ProgressObj.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int GRID = 8;
/// The cells that may stay bare.
constexpr int SPARE = 4;
constexpr int STAMPS_TO_A_SWISH = 15;
/// Stamps of the whole sauce that leave no soft edge anywhere.
constexpr int WHOLE_STAMPS = 5;

} // namespace

DrawSauceObj::DrawSauceObj(CookServices& cook, CallBackFunc callback, const Texture& sauce, const Texture& brush)
    : _cook(cook), _callBackFunc(std::move(callback)), _renderT(sauce.size()),
      _pixelMask(add<PixelMask>(_renderT.texture())), _sauce(_pixelMask->add<Image>(sauce)), _drawer(brush) {
    const Size cell{sauce.size().width / GRID, sauce.size().height / GRID};
    for (int i = 0; i < GRID * GRID; ++i) {
        // Cells run row by row: index 10 is row 1, column 2. They are invisible and serve only as
        // rectangles to test the brush against.
        const int row = i / GRID;
        auto* quad = untouchable(addAt<Quad>(
            *_pixelMask, {static_cast<float>(i % GRID) * cell.width, static_cast<float>(row) * cell.height}, cell));
        quad->setAlpha(0);
        _vHit.push_back({quad});
    }
    _drawer.setPivot({_drawer.width() / 2, _drawer.height() / 2});
    setTouchable(false);
    setVisible(false);
}

void DrawSauceObj::init() {
    setVisible(true);
    _soundCnt = 0;
    _cook.progressObj().initBar(GRID * GRID - SPARE);
    for (Cell& cell : _vHit)
        cell.covered = false;
}

void DrawSauceObj::stamp(Point onStage) {
    // The brush is not a child of the mask, so its position is converted to the mask's
    // coordinates, where the cells' bounds also lie.
    _drawer.setPosition(_pixelMask->fromStage(onStage));
    _renderT.draw(_drawer);
    if (++_soundCnt % STAMPS_TO_A_SWISH == 0)
        _cook.soundWhisk();

    const Rect brush = _drawer.bounds();
    for (Cell& cell : _vHit) {
        // Bounding rectangles are compared, not painted pixels, so a cell counts as soon as a
        // corner of the brush's box overlaps it. The covered flag keeps later strokes from
        // counting it again.
        if (cell.covered || !cell.quad->bounds().intersects(brush))
            continue;
        cell.covered = true;
        if (_cook.progressObj().incBar()) {
            _cook.progressObj().clearEff();
            showWhole();
            _callBackFunc();
        }
    }
}

void DrawSauceObj::destroy() {
    setVisible(false);
    _renderT.clear();
}

// Repeated drawing builds up soft edges: with ordinary blending, a half-opaque pixel reaches about
// 0.97 after five stamps.
void DrawSauceObj::showWhole() {
    for (int i = 0; i < WHOLE_STAMPS; ++i)
        _renderT.draw(*_sauce);
}

} // namespace game
