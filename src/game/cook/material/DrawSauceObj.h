#pragma once

#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Sprite.h"
#include "game/cook/CallBackFunc.h"

namespace engine {
class PixelMask;
class Quad;
} // namespace engine

namespace game {

class CookServices;

/// A sauce spread with a brush. The sauce shows only where the brush has been stamped; once sixty of the sixty-four
/// cells of a grid over it have been touched, it shows whole and the spread is done. Its strokes stay until
/// `destroy`.
class DrawSauceObj : public engine::Sprite {
public:
    /// The sauce's picture and the brush's.
    DrawSauceObj(CookServices& cook, CallBackFunc callback, const engine::Texture& sauce, const engine::Texture& brush);

    /// A new spread over what is already painted.
    void init();
    void setFunc(CallBackFunc callback) { _callBackFunc = std::move(callback); }
    /// One stamp of the brush at a stage point.
    void stamp(engine::Point onStage);
    void destroy();

private:
    struct Cell {
        engine::Quad* quad;
        bool covered = false;
    };

    void showWhole();

    CookServices& _cook;
    CallBackFunc _callBackFunc;
    engine::RenderTexture _renderT;
    engine::PixelMask* _pixelMask;
    engine::Image* _sauce;
    std::vector<Cell> _vHit;
    engine::Image _drawer;
    int _soundCnt = 0;
};

} // namespace game
