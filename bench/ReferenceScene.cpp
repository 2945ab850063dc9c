/*
 * Builds one scene of 651 pictures from a single painted page and races two ways of drawing it:
 * the engine's display tree, and SDL's renderer in a window of its own. Pieces and page are made
 * separately for each side, and match because the scatter starts from the same seed. Each side's
 * frame ends by waiting for the driver, so the times take in the drawing itself. Both sides run on
 * one thread, so the engine's GL context is made current again before each of its turns and once
 * more after the race.
 */
#include "bench/ReferenceScene.h"

#include "bench/Race.h"
#include "bench/Report.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "support/Harness.h"

#include <SDL.h>
#include <stdexcept>

namespace bench {

using namespace engine;

namespace {

constexpr Rect BACKDROP{0, 0, 480, 800};
// Starts ten texels to the right of the backdrop, so that linear smoothing at the ball's edge does
// not pick up the backdrop's colour.
constexpr Rect SPRITE{490, 0, 96, 96};
constexpr Rect PARTICLE{490, 100, 16, 16};

/// One picture of the scene.
struct Piece {
    Rect texels;
    Point at;
    float alpha = 1;
    BlendMode blend = BlendMode::Normal;
};

void paintBall(Bitmap& page, const Rect& area) {
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            const Point fromCentre = Point{static_cast<float>(x), static_cast<float>(y)} - area.centre();
            // The alpha is the distance left to the rim, which gives an edge about one pixel soft:
            // in the 96 wide sprite, a pixel 47.5 from the centre gets 0.5. The value passes 1
            // further in and falls below 0 in the corners.
            page.at(x, y) = Pixel::of(Colour::rgb(0xFF5C7A, area.width / 2 - fromCentre.length()));
        }
    }
}

Bitmap paintPage() {
    Bitmap page{1024, 1024};
    page.copyPixels({480, 800, Pixel::of(Colour::rgb(0xFEEDAB))}, 0, 0);
    paintBall(page, SPRITE);
    paintBall(page, PARTICLE);
    return page;
}

std::vector<Piece> scatterPieces() {
    Random random{1};
    const auto anywhere = [&random](const Rect& picture) {
        // Taking off the picture's own size keeps all of it on the backdrop: a sprite's x lies
        // between 0 and 384.
        return Point{random.between(0, BACKDROP.width - picture.width),
                     random.between(0, BACKDROP.height - picture.height)};
    };
    // The backdrop comes first because both sides draw in the order of this list.
    std::vector<Piece> pieces{{BACKDROP}};
    for (int i = 0; i < 150; ++i)
        pieces.push_back({SPRITE, anywhere(SPRITE), 0.9F});
    for (int i = 0; i < 500; ++i)
        pieces.push_back({PARTICLE, anywhere(PARTICLE), 0.6F, BlendMode::Add});
    return pieces;
}

void putOnStage(const std::vector<Piece>& pieces, const Texture& page) {
    for (const Piece& piece : pieces) {
        auto* image = runtime().stage().add<Image>(page.region({}, piece.texels));
        image->setPosition(piece.at);
        image->setAlpha(piece.alpha);
        image->setBlendMode(piece.blend);
    }
}

/// The scene in a second window, with the same smoothing.
class SdlScene {
public:
    SdlScene(std::vector<Piece> pieces, const Bitmap& page)
        : _pieces(std::move(pieces)),
          _window(SDL_CreateWindow("", 0, 0, 480, 800, SDL_WINDOW_OPENGL), SDL_DestroyWindow),
          _renderer(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer),
          _page(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width(),
                                  page.height())) {
        // A window or renderer that could not be made leaves the texture null as well, so this one
        // check covers all three.
        if (!_page)
            throw std::runtime_error(std::string{"cannot start SDL's renderer: "} + SDL_GetError());
        SDL_UpdateTexture(_page, nullptr, page.pixels().data(), page.width() * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureScaleMode(_page, SDL_ScaleModeLinear);
    }

    void draw() const {
        SDL_RenderClear(_renderer.get());
        for (const auto& [texels, at, alpha, blend] : _pieces) {
            const SDL_Rect from{static_cast<int>(texels.x), static_cast<int>(texels.y), static_cast<int>(texels.width),
                                static_cast<int>(texels.height)};
            const SDL_FRect to{at.x, at.y, texels.width, texels.height};
            SDL_SetTextureBlendMode(_page, blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            // SDL takes the alpha as a byte: 0.9 becomes 229 and 0.6 becomes 153.
            SDL_SetTextureAlphaMod(_page, static_cast<Uint8>(alpha * 255));
            SDL_RenderCopyF(_renderer.get(), _page, &from, &to);
        }
        // SDL gathers its draw commands, so they must be handed to the driver before finish() can
        // wait for them.
        SDL_RenderFlush(_renderer.get());
        Renderer::finish();
    }

private:
    std::vector<Piece> _pieces;
    // Declared before the renderer, so that it is made first and destroyed last.
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<SDL_Renderer> _renderer;
    SDL_Texture* _page; ///< The renderer's.
};

} // namespace

void measureReferenceScene(Report& report) {
    const test::Harness harness;
    GlWindow& window = test::Harness::window();
    const Runner ours{
        .frame =
            [] {
                runtime().host().tick();
                runtime().host().compositor().showAnew();
                runtime().host().compositor().show(STAGE_SIZE);
                Renderer::finish();
            },
        .getReady = [&window, context = SDL_GL_GetCurrentContext()] { SDL_GL_MakeCurrent(window.handle(), context); },
    };
    putOnStage(scatterPieces(), Texture::fromBitmap(paintPage()));

    // The lambda's scope closes the second window and its renderer before the engine's context is
    // taken back.
    const auto times = [&ours] {
        const SdlScene theirs{scatterPieces(), paintPage()};
        return race({ours, {[&theirs] { theirs.draw(); }}});
    }();
    ours.getReady();

    report.add("reference_scene_ms", times[0]);
    report.add("sdl_renderer_ms", times[1]);
    report.add("reference_scene_vs_sdl_renderer", times[0] / times[1], 1);
    report.add("reference_scene_draw_calls", window.renderer().drawCalls(), 1);
}

} // namespace bench
