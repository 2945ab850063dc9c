/*
 * Picks a font for each character and turns its glyph into a white picture with FreeType.
 * `openFrom` must come first, since `search` and `draw` throw on a font that is not open. `find`
 * remembers what `search` took from the chain of fonts, and `draw` loads that glyph, thickens it,
 * strokes it if asked and renders it. Each draw changes the size and the glyph slot of a face that
 * all callers share.
 */
#include "engine/text/Fonts.h"

#include <array>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr std::array FONT_FILES{"NanumSquareRoundB.ttf", "MTLmr3m.ttf", "NanumGothicBold.ttf"};

using Chain = std::array<std::size_t, FONT_FILES.size()>;

/// Latin letters, digits and their punctuation come from the round face in every chain, so that English words look
/// the same in a Japanese sentence as in an English one.
bool isLatin(char32_t character) {
    return character < 0x0250;
}

// The numbers are places in FONT_FILES, tried from left to right. For Face::Device, U'A' gives 0,
// 1, 2 and a kana such as 0x3042 gives 1, 0, 2.
Chain chainOf(Face face, char32_t character) {
    return face == Face::Verdana || isLatin(character) ? Chain{0, 1, 2} : Chain{1, 0, 2};
}

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\u00A0' || character == U'\u3000';
}

// FreeType counts in 64ths of a pixel, so 1.5 pixels become 96.
FT_Pos fixed(float pixels) {
    return std::lround(pixels * 64);
}

void check(FT_Error error, const std::string& what) {
    if (error != 0)
        throw std::runtime_error("cannot " + what);
}

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// The library's conversions put a new glyph in the place of the one they are given.
template <typename Conversion>
OwnedGlyph converted(FT_Glyph glyph, Conversion conversion) {
    // Only this function's copy of the pointer is replaced, so the caller still owns the glyph it
    // passed in.
    check(conversion(&glyph), "draw a letter");
    return {glyph, FT_Done_Glyph};
}

OwnedGlyph stroked(const OwnedGlyph& glyph, float reach) {
    FT_Stroker stroker = nullptr;
    check(FT_Stroker_New(glyph->library, &stroker), "outline a letter");
    const std::unique_ptr<FT_StrokerRec_, decltype(&FT_Stroker_Done)> owned{stroker, FT_Stroker_Done};
    FT_Stroker_Set(stroker, fixed(reach), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    return converted(glyph.get(), [stroker](FT_Glyph* result) { return FT_Glyph_Stroke(result, stroker, 0); });
}

Fonts::Picture rasterised(const OwnedGlyph& glyph) {
    const OwnedGlyph done = converted(
        glyph.get(), [](FT_Glyph* result) { return FT_Glyph_To_Bitmap(result, FT_RENDER_MODE_NORMAL, nullptr, 0); });
    const auto& coverage = *reinterpret_cast<FT_BitmapGlyph>(done.get());
    const auto width = static_cast<int>(coverage.bitmap.width);
    const auto height = static_cast<int>(coverage.bitmap.rows);

    Bitmap bitmap{width + 2, height + 2};
    // Rows lie `pitch` bytes apart, which need not equal the width. The shift by one leaves the
    // border free.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.at(x + 1, y + 1) = {255, 255, 255, coverage.bitmap.buffer[y * coverage.bitmap.pitch + x]};
    // FreeType measures `top` upwards while offsets here run downwards, and the border adds a
    // pixel: left 2 and top 10 give {1, -11}.
    return {std::move(bitmap), {static_cast<float>(coverage.left - 1), static_cast<float>(-coverage.top - 1)}};
}

} // namespace

Fonts& Fonts::installed() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : _open(FONT_FILES.size()) {
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library), "start the font library");
    _library = {library, FT_Done_FreeType};
}

void Fonts::openFrom(const std::string& folder) {
    for (std::size_t font = 0; font < FONT_FILES.size(); ++font) {
        const std::string path = folder + '/' + FONT_FILES[font];
        if (!_open[font])
            check(FT_New_Face(_library.get(), path.c_str(), 0, &_open[font]), "read the font " + path);
    }
}

FT_Face Fonts::open(std::size_t font) const {
    if (!_open[font])
        throw std::logic_error("the fonts have not been opened");
    return _open[font];
}

const Fonts::Glyph& Fonts::find(Face face, char32_t character) {
    const std::pair key{face, character};
    auto known = _found.find(key);
    if (known == _found.end())
        known = _found.emplace(key, search(face, character)).first;
    // A map's entries stay where they are, so this reference survives later insertions.
    return known->second;
}

Fonts::Glyph Fonts::search(Face face, char32_t character) {
    for (const std::size_t font : chainOf(face, character)) {
        FT_Face file = open(font);
        const unsigned index = FT_Get_Char_Index(file, character);
        // Index 0 means that the font lacks the character. Unscaled loading gives the advance in
        // font units, so 500 in an em of 1000 becomes 0.5.
        if (index == 0 || FT_Load_Glyph(file, index, FT_LOAD_NO_SCALE) != 0)
            continue;
        // The round font lists many rare syllables that it has no outlines for.
        if (file->glyph->outline.n_points > 0 || isBlank(character))
            return {font, index, static_cast<float>(file->glyph->advance.x) / static_cast<float>(file->units_per_EM)};
    }
    // This goes one level deep at most: if even the question mark is missing, an empty Glyph
    // without advance ends it.
    return character == U'?' ? Glyph{} : search(face, U'?');
}

Fonts::Picture Fonts::draw(const Glyph& glyph, const Pen& pen) {
    FT_Face file = open(glyph.font);
    FT_Size_RequestRec size{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .width = fixed(pen.size), .height = fixed(pen.size)};
    // The size belongs to the shared face, so it is set again before every load.
    check(FT_Request_Size(file, &size), "size a font");
    check(FT_Load_Glyph(file, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a letter");
    if (file->glyph->outline.n_points == 0)
        return {};

    // Emboldening grows the shape upwards and to the right; moving it down by half centres the
    // growth in height. Both must happen before FT_Get_Glyph copies the slot.
    FT_Outline_Embolden(&file->glyph->outline, fixed(pen.thickening));
    FT_Outline_Translate(&file->glyph->outline, 0, -fixed(pen.thickening / 2));
    const OwnedGlyph shape = converted(nullptr, [file](FT_Glyph* result) { return FT_Get_Glyph(file->glyph, result); });
    return pen.outline > 0 ? rasterised(stroked(shape, pen.outline)) : rasterised(shape);
}

} // namespace engine
