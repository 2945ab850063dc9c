#pragma once

#include "engine/render/QuadShader.h"
#include "engine/render/TextureMaker.h"
#include "engine/render/TexturePage.h"

#include <map>
#include <string>

namespace engine {

class Residency;

/// Carries draw lists out with OpenGL ES 2, one draw call a batch. It belongs to the graphics context that is current
/// when it is made; the renderer of a later context builds every page again from its recipe.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Where the pixels of the pages that it draws come from, and whom it tells of them, for as long as it lives; one
    /// of its own until then, and after.
    void serve(const std::shared_ptr<Residency>& residency) { _served = residency; }

    /// Draws into the window's back buffer.
    void show(const DrawList& list, Size pixels, Colour background);
    /// Draws out of sight and reads the picture back, opaque.
    [[nodiscard]] Bitmap capture(const DrawList& list, Size pixels, Colour background);
    /// Brings the driver's copy of a page up to date, as drawing from it would.
    void prepare(const TexturePage& page);
    /// Sends up to about so many more of the pixels of a page that has a loader, in whole rows, and tells whether the
    /// page is then ready to be drawn. So a large picture can go up over several frames instead of stalling one. Only
    /// the first rows are waited for, where the decoder has none ready; nothing is decoded here. With no pixels, only
    /// makes the texture, at the page's size, so that it is made ahead of a frame that would stall on it. A large
    /// texture is made aside where the driver allows: until it is there, only a call for all the pixels waits for it.
    bool upload(const TexturePage& page, std::size_t pixels);
    /// Whether textures are made on a thread of their own, beside the frames, rather than in the turn that wants them.
    [[nodiscard]] bool makesTexturesAside() const { return _maker.works(); }
    /// Waits until everything has been drawn.
    static void finish();

    [[nodiscard]] static std::string driverDescription();
    [[nodiscard]] static bool contextLost();
    /// Lives as long as this renderer's graphics context.
    [[nodiscard]] std::weak_ptr<const void> context() const { return _context; }
    /// Of the last picture, with those that went into render textures and layers for it.
    [[nodiscard]] int drawCalls() const { return _drawCalls; }
    /// Likewise. A quad that is blended over what lies below it costs the driver most; an opaque one replaces it.
    [[nodiscard]] double blendedPixels() const { return _blendedPixels; }
    [[nodiscard]] double opaquePixels() const { return _opaquePixels; }
    /// The pages with a loader that the last picture passed over, not yet in the driver, because what lay above them
    /// hid wholly all that it drew from them. They go up once something shows them.
    [[nodiscard]] std::span<const std::shared_ptr<const TexturePage>> passedOver() const { return _passedOver; }

private:
    struct Target {
        Size size;
        bool bottomUp; ///< The window counts its rows from the bottom; textures count theirs from the top.
    };

    /// Of those batches that are drawn: what opaque batches above hide wholly needs no page.
    void preparePagesOf(const DrawList& list);
    void begin(const TexturePage& page);
    /// The page's texture, made aside, once it is whole, or at once where `waiting`; none where none was ordered or it
    /// is still on its way, which orders one where none was.
    [[nodiscard]] std::shared_ptr<GlTexture> madeAside(const TexturePage& page, bool waiting);
    [[nodiscard]] Residency& residency();
    void execute(const DrawList& list, const Target& target);
    /// A batch's scissor is its clip, less what opaque batches above it hide right across it; it draws nothing where
    /// that leaves nothing.
    void findScissors(const DrawList& list);
    void gatherVertices(const DrawList& list);
    void setUp(const DrawList::Batch& batch, const DrawList::Effects& effects, const Rect& scissor,
               const Target& target);

    std::shared_ptr<void> _context = std::make_shared<char>();
    TextureMaker _maker;
    struct Ordered {
        std::weak_ptr<const TexturePage> page;
        std::shared_ptr<TextureMaker::Order> order;
    };
    /// After the maker, so that these go first, and the maker still finishes those that it holds.
    std::vector<Ordered> _ordered;
    std::map<QuadShader::Features, QuadShader> _shaders;
    std::vector<DrawList::Vertex> _vertices;
    std::vector<std::size_t> _batchEnds;
    std::vector<Rect> _scissors;
    const DrawList* _scissorsFor = nullptr; ///< While the scissors are still those of this list.
    std::uint64_t _scissorsFound = 0;
    std::vector<const TexturePage*> _toPrepare;
    std::vector<std::shared_ptr<const TexturePage>> _passedOver;
    std::weak_ptr<Residency> _served;
    std::unique_ptr<Residency> _ownResidency;
    std::vector<Rect> _hidden;
    int _drawCalls = 0;
    double _blendedPixels = 0;
    double _opaquePixels = 0;
};

} // namespace engine
