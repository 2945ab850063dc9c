/*
 * Draws sheets of pictures as PNG files: an atlas as rows of named pictures, and a moving armature
 * as one strip of ten frames per take. Both kinds go through cached, so one is drawn only when its
 * key is new, and then through writeFile. One Puppeteer serves a whole skeleton set. Its visit
 * poses an armature, goes down into child armatures and hands each part to a callback, which first
 * measures and later draws.
 */
#include "bake/Sheets.h"

#include "bake/Atlas.h"
#include "bake/Canvas.h"
#include "engine/render/Codec.h"
#include "engine/skeleton/Pose.h"

#include <algorithm>
#include <map>

namespace bake {

using engine::ArmatureData;
using engine::Matrix;
using engine::Point;
using engine::Rect;

namespace {

constexpr float SHEET_WIDTH = 1600;
constexpr float GAP = 8;
constexpr float CAPTION = 16;
constexpr int STRIP_FRAMES = 10;

Canvas blankSheet(float height) {
    Canvas sheet(static_cast<int>(SHEET_WIDTH), static_cast<int>(height));
    cairo_set_source_rgb(sheet.context(), 0.72, 0.78, 0.82);
    cairo_paint(sheet.context());
    return sheet;
}

// Cairo places text by its baseline, so the pen goes 12 pixels below the given top, leaving 4 of
// the 16 for descenders. The position is in sheet pixels, which holds because stamp puts the
// identity matrix back.
void caption(const Canvas& sheet, Point at, const std::string& text) {
    cairo_set_source_rgb(sheet.context(), 0, 0, 0);
    cairo_move_to(sheet.context(), at.x, at.y + CAPTION - 4);
    cairo_show_text(sheet.context(), text.c_str());
}

void stamp(const Canvas& sheet, const Canvas& picture, const Matrix& m, float alpha = 1) {
    // Cairo puts a context into an error state when it gets a matrix without an inverse, and then
    // ignores all later drawing. One part scaled to nothing would so blank the rest of the sheet.
    if (!m.inverse())
        return;
    const cairo_matrix_t transform{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(sheet.context(), &transform);
    cairo_set_source_surface(sheet.context(), picture.surface(), 0, 0);
    cairo_paint_with_alpha(sheet.context(), alpha);
    cairo_identity_matrix(sheet.context());
}

// Places are found in a first pass, because the canvas needs its height before anything can be
// drawn.
std::string atlasSheet(const std::vector<Picture>& pictures) {
    std::vector<Rect> places;
    Point at{GAP, GAP};
    float bottom = GAP;
    for (const Picture& picture : pictures) {
        // The slot fits the ink or a rough width of the name, whichever is more: 20 characters
        // reserve 110 pixels even under a picture 30 wide.
        const float width = std::max(picture.ink.width, 5.5F * static_cast<float>(picture.name.size()));
        if (at.x + width > SHEET_WIDTH)
            at = {GAP, bottom};
        places.push_back({at.x, at.y, width, picture.ink.height});
        // The lowest edge so far is where the next row starts. With pictures 40 and 100 high in a
        // row at y = 8, that is 8 + 100 + 16 + 8 = 132.
        bottom = std::max(bottom, at.y + picture.ink.height + CAPTION + GAP);
        at.x += std::ceil(width) + GAP;
    }

    const Canvas sheet = blankSheet(bottom);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        stamp(sheet, Canvas(pictures[i].pixels()), Matrix::translation(places[i].topLeft()));
        caption(sheet, {places[i].x, places[i].bottom()}, pictures[i].name);
    }
    return engine::encodePng(sheet.toBitmap());
}

/// Poses armatures the way the game does, each child armature on its first take.
class Puppeteer {
public:
    Puppeteer(const engine::SkeletonData& skeleton, const std::vector<Picture>& parts)
        : _skeleton(skeleton), _parts(parts) {}

    std::string sheet(const ArmatureData& armature, const std::vector<const engine::TakeData*>& takes) {
        // The view is measured from one pose per take, at 60% of its length, and shared by all
        // strips, so that the takes appear at one scale. It starts from the first part's bounds,
        // not from an empty Rect that would pull in the origin.
        std::optional<Rect> reach;
        for (const auto* take : takes)
            visit(armature, take, take->length * 0.6F, {}, 1, [&](const Picture& part, const Matrix& matrix, float) {
                const Rect bounds = matrix.apply(Rect{0, 0, part.ink.width, part.ink.height});
                reach = reach.value_or(bounds).united(bounds);
            });
        const Rect view = reach.value_or(Rect{0, 0, 1, 1});
        const float cell = SHEET_WIDTH / STRIP_FRAMES;
        // Shrinks only: a view 400 wide gets zoom 0.4 to fit its cell of 160, one 80 wide stays at
        // 1.
        const float zoom = std::min(1.0F, cell / view.width);
        const float strip = view.height * zoom + CAPTION + 3 * GAP;

        const Canvas sheet = blankSheet(strip * static_cast<float>(takes.size()));
        float top = 0;
        for (const auto* take : takes) {
            caption(sheet, {GAP, top}, take->name);
            for (float frame = 0; frame < STRIP_FRAMES; ++frame) {
                // Read from right to left: the view's corner moves to the origin, is scaled, then
                // goes to its cell below the caption.
                const Matrix place = Matrix::translation({cell * frame, top + CAPTION + GAP}) *
                                     Matrix::scaling(zoom, zoom) * Matrix::translation(view.topLeft() * -1);
                // Dividing by 9 puts the first frame at the start and the tenth at the full
                // length, which visit folds back to the start for a looping take.
                visit(armature, take, take->length * frame / (STRIP_FRAMES - 1), place, 1,
                      [&](const Picture& part, const Matrix& matrix, float alpha) {
                          stamp(sheet, canvasOf(part), matrix, alpha);
                      });
            }
            top += strip;
        }
        return engine::encodePng(sheet.toBitmap());
    }

private:
    using Visitor = std::function<void(const Picture&, const Matrix&, float)>;

    void visit(const ArmatureData& armature, const engine::TakeData* take, float time, const Matrix& place, float alpha,
               const Visitor& visitor) const {
        engine::Pose pose(armature);
        pose.sample(take, take && take->loops ? std::fmod(time, take->length) : time);
        for (const std::size_t index : armature.drawOrder) {
            const auto& bone = pose.bones()[index];
            if (const auto* child = _skeleton.find(armature.bones[index].armature)) {
                // The child gets the time as it came in, not the parent's folded one, so it loops
                // by its own length. Matrix and alpha multiply down the chain.
                visit(*child, child->takes.empty() ? nullptr : &child->takes.front(), time, place * bone.matrix,
                      alpha * bone.alpha, visitor);
            } else if (bone.part >= 0) {
                const Picture& part = _parts[static_cast<std::size_t>(bone.part)];
                // Pixels of the ink are first shifted to their place in the whole picture, then
                // brought from the part's scale to the bone's units.
                visitor(part,
                        place * bone.matrix * Matrix::scaling(1 / part.scale, 1 / part.scale) *
                            Matrix::translation(part.ink.topLeft()),
                        alpha * bone.alpha);
            }
        }
    }

    const Canvas& canvasOf(const Picture& part) {
        if (!_canvases.contains(&part))
            _canvases.emplace(&part, part.pixels());
        return _canvases.at(&part);
    }

    const engine::SkeletonData& _skeleton;
    const std::vector<Picture>& _parts;
    // Keyed by address, so the vector of parts must outlive the Puppeteer and not be resized.
    // Keeping the canvases saves unpacking a part's pixels for each frame that shows it.
    std::map<const Picture*, Canvas> _canvases;
};

} // namespace

void writeAtlasSheet(const Folders& folders, const std::string& name, const std::vector<Picture>& pictures) {
    writeFile(folders.sheets / (name + ".png"),
              cached(folders, atlasKey(pictures) + ".sheet", [&] { return atlasSheet(pictures); }));
}

void writeTakeSheets(const Folders& folders, const std::string& name, const std::string& skeletonXml,
                     const std::vector<Picture>& parts) {
    const engine::SkeletonData skeleton(skeletonXml);
    const std::string setKey = fingerprint(skeletonXml + atlasKey(parts));
    Puppeteer puppeteer(skeleton, parts);
    for (const ArmatureData& armature : skeleton.armatures()) {
        std::vector<const engine::TakeData*> moving;
        // The pointers lead into the skeleton, which must stay alive until the sheet is drawn.
        for (const auto& take : armature.takes)
            if (take.length > 0)
                moving.push_back(&take);
        if (armature.name.starts_with('#') || moving.empty())
            continue;
        writeFile(folders.sheets / (name + '-' + armature.name + ".png"),
                  cached(folders, setKey + armature.name, [&] { return puppeteer.sheet(armature, moving); }));
    }
}

} // namespace bake
