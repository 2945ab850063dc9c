#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/TextStyle.h"

#include <map>
#include <memory>
#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// The fonts that the faces are made of. Each character comes from the first of them that can draw it.
class Fonts {
public:
    /// One character of one font.
    struct Glyph {
        std::size_t font = 0;
        unsigned index = 0;
        float advance = 0; ///< As a fraction of the text's size.
    };

    /// How to draw a glyph, in pixels.
    struct Pen {
        float size = 0;
        float thickening = 0;
        float outline = 0; ///< When above 0, only a band of this reach around the glyph's edge is drawn.
    };

    /// A glyph in white, with a transparent pixel all round.
    struct Picture {
        Bitmap bitmap;
        Point offset; ///< Of its top left corner from the glyph's origin on the baseline.
    };

    /// They never change, so every run of a process shares them.
    static Fonts& installed();
    /// Opens those that are not open yet. Fails at once, naming the file, on one that is missing or damaged.
    void openFrom(const std::string& folder);

    /// A character that no font has gives a question mark.
    const Glyph& find(Face face, char32_t character);
    [[nodiscard]] Picture draw(const Glyph& glyph, const Pen& pen);

private:
    Fonts();

    [[nodiscard]] FT_FaceRec_* open(std::size_t font) const;
    Glyph search(Face face, char32_t character);

    std::shared_ptr<FT_LibraryRec_> _library; ///< Owns the open fonts too.
    std::vector<FT_FaceRec_*> _open;
    std::map<std::pair<Face, char32_t>, Glyph> _found;
};

} // namespace engine
