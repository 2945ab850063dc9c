#include "engine/render/Renderer.h"

#include "engine/render/GlTexture.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Residency.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

/// A texture of up to so many pixels is made at once where it is wanted: the driver fills it in well under a
/// millisecond.
constexpr std::size_t MADE_AT_ONCE = std::size_t{1} << 18;

/// The corners of a quad's two triangles.
constexpr std::array<std::size_t, 6> TRIANGLES{0, 1, 2, 0, 2, 3};

/// What a quad covers within its clip: the area of what is left of it once cut by each edge of the clip in turn.
double coverage(const DrawList::Corners& corners, const Rect& clip) {
    // Four cuts leave at most eight corners.
    std::array<Point, 8> shape{};
    std::array<Point, 8> cut{};
    std::size_t count = 0;
    for (const DrawList::Vertex& corner : corners)
        shape[count++] = corner.at;
    struct Edge {
        bool vertical;
        float at;
        float inwards; ///< 1 where the inside lies beyond `at`, -1 where it lies before.
    };
    for (const Edge edge : {Edge{true, clip.x, 1}, Edge{true, clip.right(), -1}, Edge{false, clip.y, 1},
                            Edge{false, clip.bottom(), -1}}) {
        const auto depth = [&edge](Point p) { return ((edge.vertical ? p.x : p.y) - edge.at) * edge.inwards; };
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Point from = shape[i];
            const Point to = shape[(i + 1) % count];
            const float a = depth(from);
            const float b = depth(to);
            if (a >= 0)
                cut[kept++] = from;
            if ((a >= 0) != (b >= 0))
                cut[kept++] = from + (to - from) * (a / (a - b));
        }
        shape = cut;
        count = kept;
    }
    double doubled = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point from = shape[i];
        const Point to = shape[(i + 1) % count];
        doubled += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return std::abs(doubled) / 2;
}

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

/// The clip in whole pixels, as the scissor takes it.
Rect scissorOf(const Rect& clip) {
    const auto left = static_cast<float>(whole(clip.x));
    const auto top = static_cast<float>(whole(clip.y));
    return {left, top, static_cast<float>(whole(clip.right())) - left, static_cast<float>(whole(clip.bottom())) - top};
}

/// What is left of a scissor once the rows or columns that a rectangle hides right across it are taken from either
/// end. Other overlaps leave it as it is, as a scissor cannot have a hole.
Rect uncovered(Rect scissor, const Rect& hidden) {
    if (hidden.empty() || !hidden.intersects(scissor))
        return scissor;
    if (hidden.x <= scissor.x && hidden.right() >= scissor.right()) {
        if (hidden.y <= scissor.y)
            return {scissor.x, hidden.bottom(), scissor.width, std::max(0.0F, scissor.bottom() - hidden.bottom())};
        if (hidden.bottom() >= scissor.bottom())
            return {scissor.x, scissor.y, scissor.width, hidden.y - scissor.y};
    }
    if (hidden.y <= scissor.y && hidden.bottom() >= scissor.bottom()) {
        if (hidden.x <= scissor.x)
            return {hidden.right(), scissor.y, std::max(0.0F, scissor.right() - hidden.right()), scissor.height};
        if (hidden.right() >= scissor.right())
            return {scissor.x, scissor.y, hidden.x - scissor.x, scissor.height};
    }
    return scissor;
}

void clear(Colour colour) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void setBlending(const DrawList::Batch& batch) {
    if (batch.opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    const BlendMode mode = batch.blend;
    glBlendFunc(mode == BlendMode::Erase ? GL_ZERO : GL_ONE,
                mode == BlendMode::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
}

Bitmap premultiplied(Bitmap bitmap) {
    bitmap.premultiply();
    return bitmap;
}

} // namespace

Renderer::Renderer() {
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {QuadShader::Position, QuadShader::Texel, QuadShader::Tint})
        glEnableVertexAttribArray(attribute);
}

Renderer::~Renderer() = default;

Residency& Renderer::residency() {
    // The one served lives on while it is used, as whoever serves it draws on this thread.
    if (const std::shared_ptr<Residency> served = _served.lock())
        return *served;
    if (!_ownResidency)
        _ownResidency = std::make_unique<Residency>();
    return *_ownResidency;
}

void Renderer::show(const DrawList& list, Size pixels, Colour background) {
    _drawCalls = 0;
    _blendedPixels = 0;
    _opaquePixels = 0;
    _passedOver.clear();
    preparePagesOf(list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clear(background);
    execute(list, {pixels, true});
}

Bitmap Renderer::capture(const DrawList& list, Size pixels, Colour background) {
    _drawCalls = 0;
    _blendedPixels = 0;
    _opaquePixels = 0;
    _passedOver.clear();
    preparePagesOf(list);
    Bitmap picture{whole(pixels.width), whole(pixels.height)};
    GlTexture target{_context, picture.width(), picture.height()};
    target.bindAsTarget();
    clear(background);
    execute(list, {pixels, false});

    glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    for (Pixel& pixel : picture.pixels())
        pixel.a = 255;
    return picture;
}

void Renderer::finish() {
    glFinish();
}

std::string Renderer::driverDescription() {
    const auto text = [](GLenum name) { return std::string{reinterpret_cast<const char*>(glGetString(name))}; };
    return text(GL_VENDOR) + ' ' + text(GL_RENDERER) + ' ' + text(GL_VERSION);
}

bool Renderer::contextLost() {
    return glGetError() == GL_CONTEXT_LOST_KHR;
}

void Renderer::preparePagesOf(const DrawList& list) {
    // So a screen that is made under a cover waits for none of its pages: they come up beside the frames. The pages
    // are gathered before any is prepared, since preparing a layer finds the scissors of the layer's own list; the
    // layer's pages are gathered after these, and taken off again once prepared.
    findScissors(list);
    const std::uint64_t found = _scissorsFound;
    const std::size_t first = _toPrepare.size();
    const std::span<const DrawList::Batch> batches = list.batches();
    for (std::size_t number = 0; number < batches.size(); ++number) {
        const DrawList::Batch& batch = batches[number];
        const auto& mask = list.effects(batch.effects).mask;
        for (const auto* page : {&batch.page, mask ? &mask->page : nullptr}) {
            if (!page || !*page)
                continue;
            if (!_scissors[number].empty())
                _toPrepare.push_back(page->get());
            else if ((*page)->loader() && !(*page)->copy().begun)
                _passedOver.push_back(*page);
        }
    }
    const std::size_t last = _toPrepare.size();
    for (std::size_t next = first; next < last; ++next)
        prepare(*_toPrepare[next]);
    _toPrepare.resize(first);
    // Still this list's, unless a layer's list has come between, so that drawing it need not find them again.
    _scissorsFor = _scissorsFound == found ? &list : nullptr;
}

void Renderer::prepare(const TexturePage& page) {
    TexturePage::Copy& copy = page.copy();
    if (copy.texture && copy.texture->lost())
        copy = {};
    if (!copy.begun && page.loader())
        residency().arriving(page);
    if (!copy.begun)
        begin(page);

    while (copy.editsDone < page.edits().size()) {
        const TexturePage::Edit& edit = page.edits()[copy.editsDone++];
        if (const auto* patch = std::get_if<TexturePage::Patch>(&edit)) {
            copy.texture->replace(patch->x, patch->y, premultiplied(patch->bitmap));
        } else if (const auto* list = std::get_if<DrawList>(&edit)) {
            preparePagesOf(*list);
            copy.texture->bindAsTarget();
            execute(*list, {page.area().size(), false});
            // The driver then has no more than the frame's own work in hand. Work that it has set aside holds on to
            // the pictures it was drawn from until it takes that piece up again, which may be long after those
            // pictures have been let go.
            finish();
        }
    }
}

bool Renderer::upload(const TexturePage& page, std::size_t pixels) {
    TexturePage::Copy& copy = page.copy();
    if (copy.texture && copy.texture->lost())
        copy = {};
    if (!copy.begun && !page.loader())
        begin(page);
    if (copy.begun)
        return true;
    const bool now = pixels == std::numeric_limits<std::size_t>::max();
    if (!copy.texture && makesTexturesAside() && !page.weak_from_this().expired() &&
        static_cast<std::size_t>(page.width()) * static_cast<std::size_t>(page.height()) > MADE_AT_ONCE) {
        // Only a page that the frame draws whole waits for its texture; the rest go up once it is made.
        copy.texture = madeAside(page, now);
        if (!copy.texture && !now)
            return false;
    }
    if (pixels == 0) {
        if (!copy.texture)
            copy.texture = std::make_shared<GlTexture>(_context, page.width(), page.height());
        return false;
    }
    // Waits for the first rows, rather than show without them, and takes no more than are ready: so a frame waits for
    // the decoder no longer than it must.
    if (!copy.decoding)
        (void)residency().wantedNow(page);
    PendingPicture& picture = *copy.decoding;
    try {
        for (std::size_t sent = 0; sent == 0 || (sent < pixels && picture.ready());) {
            const PendingPicture::Rows rows = picture.take(pixels - sent);
            // One made ahead is made again in the rare case that the picture is not of the page's size.
            if (!copy.texture ||
                (copy.rowsArrived == 0 && (picture.width() != page.width() || picture.height() != page.height())))
                copy.texture = std::make_shared<GlTexture>(_context, picture.width(), picture.height());
            if (rows.count > 0)
                copy.texture->replaceRows(rows.top, *rows.band, rows.first, rows.count);
            copy.rowsArrived = rows.top + rows.count;
            if (copy.rowsArrived >= picture.height()) {
                copy.mostHeld = picture.mostHeld();
                copy.decoding.reset();
                copy.begun = true;
                return true;
            }
            sent += static_cast<std::size_t>(rows.count) * static_cast<std::size_t>(picture.width());
        }
    } catch (...) {
        // Read anew when it is next wanted.
        copy = {};
        throw;
    }
    return false;
}

std::shared_ptr<GlTexture> Renderer::madeAside(const TexturePage& page, bool waiting) {
    std::erase_if(_ordered, [](const Ordered& ordered) { return ordered.page.expired(); });
    const auto ordered =
        std::ranges::find_if(_ordered, [&page](const Ordered& one) { return one.page.lock().get() == &page; });
    if (ordered == _ordered.end()) {
        if (!waiting)
            _ordered.push_back({page.weak_from_this(), _maker.make(page.width(), page.height())});
        return nullptr;
    }
    if (!waiting && !ordered->order->ready())
        return nullptr;
    const std::shared_ptr<TextureMaker::Order> order = std::move(ordered->order);
    _ordered.erase(ordered);
    GLuint made = 0;
    glGenTextures(1, &made);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, made);
    if (order->giveTo())
        return std::make_shared<GlTexture>(_context, made);
    // Where the maker could not, it is made here after all.
    glDeleteTextures(1, &made);
    return std::make_shared<GlTexture>(_context, page.width(), page.height());
}

void Renderer::begin(const TexturePage& page) {
    if (page.loader()) {
        // Drawn whole in this frame, so every worker decodes it to the end.
        (void)residency().wantedNow(page);
        while (!upload(page, std::numeric_limits<std::size_t>::max())) {
        }
        return;
    }
    TexturePage::Copy& copy = page.copy();
    if (!copy.texture)
        copy.texture = std::make_shared<GlTexture>(_context, page.width(), page.height());
    copy.texture->bindAsTarget();
    clear({0, 0, 0, 0});
    copy.begun = true;
}

void Renderer::execute(const DrawList& list, const Target& target) {
    if (list.quads().empty())
        return;
    if (std::exchange(_scissorsFor, nullptr) != &list)
        findScissors(list);
    gatherVertices(list);
    constexpr GLsizei STRIDE = sizeof(DrawList::Vertex);
    glVertexAttribPointer(QuadShader::Position, 2, GL_FLOAT, GL_FALSE, STRIDE, &_vertices.front().at);
    glVertexAttribPointer(QuadShader::Texel, 2, GL_FLOAT, GL_FALSE, STRIDE, &_vertices.front().texel);
    glVertexAttribPointer(QuadShader::Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, STRIDE, &_vertices.front().colour);
    glViewport(0, 0, whole(target.size.width), whole(target.size.height));
    glEnable(GL_SCISSOR_TEST);

    std::size_t first = 0;
    for (std::size_t number = 0; number < list.batches().size(); ++number) {
        const DrawList::Batch& batch = list.batches()[number];
        const std::size_t count = batch.quadCount * TRIANGLES.size();
        if (!_scissors[number].empty()) {
            setUp(batch, list.effects(batch.effects), _scissors[number], target);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
            ++_drawCalls;
        }
        first += count;
    }
}

void Renderer::findScissors(const DrawList& list) {
    // From the last batch down, each opaque level quad hides what the batches below it would draw under it.
    const std::span<const DrawList::Batch> batches = list.batches();
    ++_scissorsFound;
    _scissors.resize(batches.size());
    _hidden.clear();
    for (std::size_t number = batches.size(); number-- > 0;) {
        const Rect clip = scissorOf(list.effects(batches[number].effects).clip);
        Rect& scissor = _scissors[number] = clip;
        for (const Rect& hidden : _hidden)
            scissor = uncovered(scissor, hidden);
        if (batches[number].opaque)
            for (const DrawList::Quad& quad : list.quads())
                if (quad.batch == number)
                    _hidden.push_back(DrawList::pixelsHiddenBy(quad.corners).intersection(clip));
    }
}

void Renderer::gatherVertices(const DrawList& list) {
    // Each batch gets a stretch of its own, which its quads fill in the order they were drawn.
    _batchEnds.clear();
    std::size_t total = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        _batchEnds.push_back(total);
        total += batch.quadCount * TRIANGLES.size();
    }
    _vertices.resize(total);
    for (const DrawList::Quad& quad : list.quads()) {
        for (const std::size_t corner : TRIANGLES)
            _vertices[_batchEnds[quad.batch]++] = quad.corners[corner];
        const DrawList::Batch& batch = list.batches()[quad.batch];
        (batch.opaque ? _opaquePixels : _blendedPixels) += coverage(quad.corners, _scissors[quad.batch]);
    }
}

void Renderer::setUp(const DrawList::Batch& batch, const DrawList::Effects& effects, const Rect& scissor,
                     const Target& target) {
    const auto [width, height] = target.size;
    const Matrix projection =
        target.bottomUp ? Matrix{2 / width, 0, 0, -2 / height, -1, 1} : Matrix{2 / width, 0, 0, 2 / height, -1, -1};
    const QuadShader::Features features{batch.page != nullptr, effects.recolour.has_value(), effects.mask.has_value()};
    _shaders.try_emplace(features, features).first->second.use(projection, batch.page.get(), effects);

    if (batch.page) {
        GlTexture& picture = *batch.page->copy().texture;
        picture.bind(QuadShader::PictureUnit);
        picture.smooth(!batch.exact);
    }
    if (effects.mask) {
        // Last, so that a page that is also the picture is smoothed for the mask's sake.
        GlTexture& mask = *effects.mask->page->copy().texture;
        mask.bind(QuadShader::MaskUnit);
        mask.smooth(true);
    }
    setBlending(batch);

    const int left = whole(scissor.x);
    const int top = whole(scissor.y);
    const int bottom = whole(scissor.bottom());
    glScissor(left, target.bottomUp ? whole(height) - bottom : top, whole(scissor.right()) - left, bottom - top);
}

} // namespace engine
