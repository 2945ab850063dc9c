/*
 * Reads an atlas description into regions of one page and finds them by name. The constructor
 * parses the XML, turns each region node into a texture that shares the page, and sorts the result
 * by name. Every lookup then rests on that order, through one binary search. A description that
 * cannot be read and a name that is required but absent both throw, while malformed hints about
 * coverage are dropped, so that the region is merely drawn less cheaply.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// The error in `textures` spells out as many zeros, so change both together.
constexpr std::size_t FRAME_DIGITS = 4;

/// One that is cut short or reaches outside the region leaves the region blended whole.
Rect opaqueInsideOf(const pugi::xml_node& node) {
    std::istringstream numbers{node.attribute("opaqueInside").as_string()};
    const Rect whole{0, 0, node.attribute("width").as_float(), node.attribute("height").as_float()};
    Rect inside;
    // A rectangle equals its intersection with the region only where it lies wholly within. In a
    // region 60 wide, one at x 50 and 20 wide is cut to 10, differs, and is dropped. An absent
    // attribute fails at the first number and ends here too.
    if (!(numbers >> inside.x >> inside.y >> inside.width >> inside.height) || inside.intersection(whole) != inside)
        return {};
    return inside;
}

/// A list that is cut short or reaches outside the region leaves the region whole.
std::vector<Rect> piecesOf(const pugi::xml_node& node) {
    std::istringstream numbers{node.attribute("pieces").as_string()};
    const Rect whole{0, 0, node.attribute("width").as_float(), node.attribute("height").as_float()};
    std::vector<Rect> pieces;
    for (Rect piece; numbers >> piece.x >> piece.y >> piece.width >> piece.height;) {
        // One piece that reaches outside discards those already read as well, since drawing only
        // some of them would leave holes in the picture.
        if (piece.intersection(whole) != piece)
            return {};
        pieces.push_back(piece);
    }
    return numbers.eof() ? pieces : std::vector<Rect>{};
}

/// A list that is cut short or reaches outside the region leaves the region whole.
std::vector<std::array<Point, 4>> outlinesOf(const pugi::xml_node& node) {
    std::istringstream numbers{node.attribute("outlines").as_string()};
    const float width = node.attribute("width").as_float();
    const float height = node.attribute("height").as_float();
    std::vector<std::array<Point, 4>> outlines;
    for (std::array<Point, 4> outline; numbers >> outline[0].x >> outline[0].y >> outline[1].x >> outline[1].y >>
                                       outline[2].x >> outline[2].y >> outline[3].x >> outline[3].y;) {
        // A quad lies within the bounds of its corners, so testing these is enough. Corners right
        // on the edge are allowed.
        if (!std::ranges::all_of(outline, [&](Point corner) {
                return corner.x >= 0 && corner.y >= 0 && corner.x <= width && corner.y <= height;
            }))
            return {};
        outlines.push_back(outline);
    }
    return numbers.eof() ? outlines : std::vector<std::array<Point, 4>>{};
}

Texture readRegion(const pugi::xml_node& node, const Texture& page, float scale) {
    const auto number = [&node](const char* name, float absent = 0) { return node.attribute(name).as_float(absent); };
    const Rect texels{number("x"), number("y"), number("width"), number("height")};
    // Absent frame attributes fall back to offset zero and the size of the kept pixels, which
    // describes an untrimmed region.
    const Rect frame{number("frameX"), number("frameY"), number("frameWidth", texels.width),
                     number("frameHeight", texels.height)};
    // A negative `pieceCell` becomes zero, which stands for no grid.
    return page.region(node.attribute("name").as_string(), texels, frame, scale,
                       {.opaque = node.attribute("opaque").as_bool(),
                        .pieces = piecesOf(node),
                        .pieceCell = std::max(0.0F, node.attribute("pieceCell").as_float()),
                        .opaqueInside = opaqueInsideOf(node),
                        .outlines = outlinesOf(node)});
}

bool isFrameNumber(std::string_view text) {
    // The exact length is what keeps "cup20000" out of the sequence "cup": its rest, "20000", has
    // five digits.
    return text.size() == FRAME_DIGITS && text.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

TextureAtlas::TextureAtlas(const Texture& page, std::string_view xml) : _name(page.name()) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("atlas"))
        throw std::runtime_error("cannot read the description of the atlas \"" + _name + '"');

    const pugi::xml_node atlas = document.child("atlas");
    // Pixels a point for every region; the scale that the page's own texture was made with plays
    // no part.
    const float scale = atlas.attribute("scale").as_float(1);
    for (const pugi::xml_node& node : atlas.children("region"))
        _regions.push_back(readRegion(node, page, scale));
    // `firstFrom` and the loop in `textures` need this order. Names should be unique, as the sort
    // does not keep equal ones in the order of the file.
    std::sort(_regions.begin(), _regions.end(), [](const Texture& a, const Texture& b) { return a.name() < b.name(); });
}

TextureAtlas TextureAtlas::fromFiles(const std::string& picturePath, const std::string& xmlPath) {
    std::ifstream file{xmlPath};
    // The picture is opened first, so its failure is the one reported where both are bad. A
    // missing description reads as empty text, which the constructor refuses. The atlas takes its
    // name from the picture's stem.
    return {Texture::fromFile(picturePath), std::string{std::istreambuf_iterator<char>{file}, {}}};
}

// The reference points into the atlas and must not outlive it; `find` gives a copy instead.
const Texture& TextureAtlas::texture(std::string_view name) const {
    const auto found = firstFrom(name);
    // The search stops at the first name that is not smaller, which may be another name
    // altogether, hence the comparison.
    if (found == _regions.end() || found->name() != name)
        failFor(name);
    return *found;
}

std::optional<Texture> TextureAtlas::find(std::string_view name) const {
    const auto found = firstFrom(name);
    return found != _regions.end() && found->name() == name ? std::optional{*found} : std::nullopt;
}

std::vector<Texture> TextureAtlas::textures(std::string_view sequence) const {
    std::vector<Texture> frames;
    // In sorted order the names with this prefix lie side by side, so the loop can stop at the
    // first without it. Others among them, such as "cupLid0000", are skipped rather than ending
    // the run. As the numbers all have the same width, order by name is order by number: "cup0002"
    // comes before "cup0010". Gaps in the numbering go unnoticed.
    for (auto region = firstFrom(sequence); region != _regions.end() && region->name().starts_with(sequence); ++region)
        if (isFrameNumber(std::string_view{region->name()}.substr(sequence.size())))
            frames.push_back(*region);
    if (frames.empty())
        failFor(std::string{sequence} + "0000");
    return frames;
}

// Where the name is or would be inserted; the end where all names are smaller. Callers must test
// for the end before they look at the result.
std::vector<Texture>::const_iterator TextureAtlas::firstFrom(std::string_view name) const {
    return std::partition_point(_regions.begin(), _regions.end(),
                                [name](const Texture& region) { return region.name() < name; });
}

void TextureAtlas::failFor(std::string_view name) const {
    throw std::out_of_range("no region \"" + std::string{name} + "\" in the atlas \"" + _name + '"');
}

} // namespace engine
