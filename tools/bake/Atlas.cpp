#include "bake/Atlas.h"

#include "bake/Outlines.h"
#include "bake/Pieces.h"

#include "engine/render/Bands.h"
#include "engine/render/Codec.h"

#include <algorithm>
#include <map>
#include <optional>

namespace bake {

using engine::Bitmap;
using engine::Rect;

namespace {

/// A ring around each picture, so that filtering never reaches a neighbour.
constexpr int PADDING = 1;

struct Slot {
    const Picture* picture = nullptr;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

/// A picture keeps one clear pixel on each side where it was trimmed, so that its edge is filtered like the rest.
Rect keptOf(const Picture& picture) {
    const Rect& ink = picture.ink;
    const Rect roomy{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
    if (!picture.box)
        return roomy;
    return roomy.intersection({0, 0, picture.box->width * picture.scale, picture.box->height * picture.scale});
}

Bitmap keptPixels(const Picture& picture) {
    const Rect kept = keptOf(picture);
    return picture.pixels().cropped({kept.x - picture.ink.x, kept.y - picture.ink.y, kept.width, kept.height});
}

/// The game draws such a picture without blending it over what lies below.
bool isOpaque(const Bitmap& pixels) {
    return std::ranges::all_of(pixels.pixels(), [](engine::Pixel pixel) { return pixel.a == 255; });
}

/// Outlines for a picture that asks for them, where they blend fewer pixels than its pieces or its whole would, by
/// more than their quads cost. One that has an opaque inside keeps it, drawn on its own, with the pieces of the
/// outlines around it; where they cannot be cut around it, it keeps its nine quads.
std::optional<std::vector<Outline>> outlinesFor(const Picture& picture, const Bitmap& pixels, const Pieces& cut) {
    if (!picture.outlined || isOpaque(pixels))
        return std::nullopt;
    const Rect inside = cut.rects.empty() ? opaqueInsideOf(pixels) : Rect{};
    const double whole = static_cast<double>(pixels.width()) * pixels.height();
    double otherwise =
        cut.rects.empty() ? whole + PIXELS_PER_OUTLINE : static_cast<double>(cut.rects.size()) * PIXELS_PER_OUTLINE;
    for (const Rect& piece : cut.rects)
        otherwise += static_cast<double>(piece.width) * piece.height;
    std::vector<Outline> outlines = outlinesOf(pixels);
    double cost = costOf(outlines);
    if (!inside.empty()) {
        // As the game lays it: laid texel on pixel, the inside takes in a pixel all round.
        const Rect laid = Rect{inside.x - 1, inside.y - 1, inside.width + 2, inside.height + 2}.intersection(
            {0, 0, static_cast<float>(pixels.width()), static_cast<float>(pixels.height())});
        std::vector<Outline> aroundLaid;
        std::vector<Outline> around;
        if (!engine::bandsAround(outlines, laid, aroundLaid) || !engine::bandsAround(outlines, inside, around))
            return std::nullopt;
        otherwise = whole - static_cast<double>(inside.width) * inside.height + 9 * PIXELS_PER_OUTLINE;
        cost = costOf(around) + PIXELS_PER_OUTLINE;
    }
    if (cost >= otherwise)
        return std::nullopt;
    return outlines;
}

std::string insideField(const Rect& inside) {
    return " opaqueInside=\"" + toText(inside.x) + ' ' + toText(inside.y) + ' ' + toText(inside.width) + ' ' +
           toText(inside.height) + '"';
}

/// Drops each slot in turn onto the lowest stretch of the skyline that takes it, and gives the height reached.
int pack(std::vector<Slot>& slots, int width) {
    std::vector<int> skyline(static_cast<std::size_t>(width));
    for (Slot& slot : slots) {
        slot.y = engine::LARGEST_PICTURE_SIDE * 2;
        for (auto left = skyline.begin(); skyline.end() - left >= slot.width; ++left) {
            if (*left >= slot.y || (left != skyline.begin() && *left == *(left - 1)))
                continue;
            if (const int top = *std::max_element(left, left + slot.width); top < slot.y) {
                slot.y = top;
                slot.x = static_cast<int>(left - skyline.begin());
            }
        }
        std::fill_n(skyline.begin() + slot.x, slot.width, slot.y + slot.height);
    }
    return *std::max_element(skyline.begin(), skyline.end());
}

std::vector<Slot> slotsFor(const std::vector<Picture>& pictures) {
    std::map<std::string, Slot> distinct;
    for (const Picture& picture : pictures) {
        const Rect kept = keptOf(picture);
        distinct.try_emplace(picture.key(), Slot{&picture, static_cast<int>(kept.width) + 2 * PADDING,
                                                 static_cast<int>(kept.height) + 2 * PADDING});
    }
    std::vector<Slot> slots;
    slots.reserve(distinct.size());
    for (const auto& [key, slot] : distinct)
        slots.push_back(slot);
    std::stable_sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.height > b.height; });
    return slots;
}

Bitmap paint(const std::vector<Slot>& slots, int width, int height) {
    Bitmap page(width, height);
    for (const Slot& slot : slots) {
        const Bitmap pixels = keptPixels(*slot.picture);
        // The padding repeats the edge, so that tiles and backdrops stay solid up to their border.
        for (int y = 0; y < slot.height; ++y)
            for (int x = 0; x < slot.width; ++x)
                page.at(slot.x + x, slot.y + y) = pixels.at(std::clamp(x - PADDING, 0, pixels.width() - 1),
                                                            std::clamp(y - PADDING, 0, pixels.height() - 1));
    }
    return page;
}

std::string describe(const std::vector<Picture>& pictures, const std::vector<Slot>& slots) {
    std::map<std::string, const Slot*> slotOf;
    for (const Slot& slot : slots)
        slotOf[slot.picture->key()] = &slot;

    const auto field = [](const std::string& name, double value) { return ' ' + name + "=\"" + toText(value) + '"'; };
    std::string xml = "<atlas" + field("scale", pictures.empty() ? 1 : pictures.front().scale) + ">\n";
    for (const Picture& picture : pictures) {
        const Slot& slot = *slotOf.at(picture.key());
        const Rect kept = keptOf(picture);
        xml += "<region name=\"" + picture.name + '"' + field("x", slot.x + PADDING) + field("y", slot.y + PADDING) +
               field("width", kept.width) + field("height", kept.height);
        if (picture.box)
            xml += field("frameX", kept.x) + field("frameY", kept.y) +
                   field("frameWidth", picture.box->width * picture.scale) +
                   field("frameHeight", picture.box->height * picture.scale);
        const Bitmap pixels = keptPixels(picture);
        if (isOpaque(pixels))
            xml += " opaque=\"1\"";
        const Pieces cut = piecesOf(pixels);
        if (const auto outlines = outlinesFor(picture, pixels, cut)) {
            std::string corners;
            for (const Outline& outline : *outlines)
                for (const engine::Point corner : outline)
                    corners += (corners.empty() ? "" : " ") + toText(corner.x) + ' ' + toText(corner.y);
            xml += " outlines=\"" + corners + '"';
            if (const Rect inside = opaqueInsideOf(pixels); cut.rects.empty() && !inside.empty())
                xml += insideField(inside);
            xml += "/>\n";
            continue;
        }
        std::string pieces;
        for (const Rect& piece : cut.rects)
            for (const float number : {piece.x, piece.y, piece.width, piece.height})
                pieces += (pieces.empty() ? "" : " ") + toText(number);
        if (!pieces.empty())
            xml += " pieces=\"" + pieces + '"' + (cut.cell > 0 ? field("pieceCell", cut.cell) : "");
        if (const Rect inside = opaqueInsideOf(pixels); pieces.empty() && !isOpaque(pixels) && !inside.empty())
            xml += insideField(inside);
        xml += "/>\n";
    }
    return xml + "</atlas>\n";
}

} // namespace

std::string atlasKey(const std::vector<Picture>& pictures) {
    std::string all;
    for (const Picture& picture : pictures)
        all += picture.name + picture.key();
    return fingerprint(all);
}

void writeAtlas(const Folders& folders, const std::string& path, const std::vector<Picture>& pictures) {
    std::vector<Slot> slots = slotsFor(pictures);
    double area = 0;
    int width = 1;
    for (const Slot& slot : slots) {
        area += slot.width * slot.height;
        width = std::max(width, slot.width);
    }
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.1));
    const int height = std::max(1, pack(slots, width));
    if (std::max(width, height) > engine::LARGEST_PICTURE_SIDE)
        fail(path + " holds more than fits on one page");

    const auto encode = [&] { return engine::encodePng(paint(slots, width, height)); };
    writeFile(folders.output / (path + ".png"), cached(folders, atlasKey(pictures) + ".png", encode));
    writeFile(folders.output / (path + ".xml"), describe(pictures, slots));
}

} // namespace bake
