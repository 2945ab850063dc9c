/*
 * Picks a font for a label and provides the font files that go with the output. letteringOf tries
 * the faces in the order of FACES and takes the first in which widthIn can measure the whole text.
 * copyFonts works from the same list, so the files it copies are the ones labels are measured in.
 */
#include "bake/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <glib.h>

#include <array>
#include <memory>
#include <optional>

namespace bake {

namespace {

/// In the order of preference.
constexpr std::array FACES{"/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",
                           "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
                           "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"};

class Faces {
public:
    Faces() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        _library.reset(library);
        for (const char* path : FACES)
            if (FT_New_Face(library, path, 0, &_faces.emplace_back()) != 0)
                fail(std::string("the font ") + path + " is missing");
    }

    [[nodiscard]] const std::vector<FT_Face>& all() const { return _faces; }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    std::vector<FT_Face> _faces; ///< Freed with the library.
};

bool isKana(gunichar letter) {
    return letter >= 0x3040 && letter <= 0x30FF;
}

// Gives nullopt at the first letter the face lacks. Empty text measures 0, so the first face takes
// it.
std::optional<float> widthIn(FT_Face face, const std::string& text) {
    const bool korean = std::string_view(face->family_name).starts_with("Nanum");
    float width = 0;
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        const FT_UInt glyph = FT_Get_Char_Index(face, letter);
        // Some faces map letters that they do not have to empty outlines.
        if (glyph == 0 || (korean && isKana(letter)) || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 ||
            (face->glyph->outline.n_contours == 0 && !g_unichar_isspace(letter)))
            return std::nullopt;
        // Unscaled advances are in font units: with 1000 units to the em, advances of 500 and 700
        // add up to 1.2.
        width += static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return width;
}

} // namespace

void copyFonts(const Folders& folders) {
    for (const fs::path face : FACES)
        writeFile(folders.output / "fonts" / face.filename(), readFile(face));
}

Lettering letteringOf(const std::string& text) {
    // FreeType faces must not be used by several threads at once, so each thread opens its own set
    // on its first call.
    thread_local const Faces faces;
    for (FT_Face face : faces.all())
        if (const auto width = widthIn(face, text))
            return {face->family_name, *width};
    fail("no font has every letter of \"" + text + "\"");
}

} // namespace bake
