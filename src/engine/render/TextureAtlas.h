#pragma once

#include "engine/render/Texture.h"

#include <string_view>
#include <vector>

namespace engine {

/// Many named pictures on one page, so that they are drawn together. Its description reads
///
///     <atlas scale="1">
///       <region name="cup0000" x="2" y="2" width="60" height="70"
///               frameX="3" frameY="1" frameWidth="64" frameHeight="72"/>
///     </atlas>
///
/// in pixels, where the optional frame places the kept pixels in the untrimmed picture. A region marked `opaque="1"`
/// has no pixel that lets anything show through, and `pieces="x y width height ..."` lists the rectangles that hold
/// all but clear space. Where `pieceCell` gives the side of the squares of a grid that all pieces follow, a turned
/// picture is drawn in those squares. `opaqueInside="x y width height"` names a rectangle of the region that is wholly
/// opaque with a pixel around it to spare. `outlines="x y x y x y x y ..."` lists quads, four corners each, that
/// follow the ink closely and are drawn in place of the whole.
class TextureAtlas {
public:
    TextureAtlas(const Texture& page, std::string_view xml);
    static TextureAtlas fromFiles(const std::string& picturePath, const std::string& xmlPath);

    /// Fails at once, naming the region, when there is none.
    [[nodiscard]] const Texture& texture(std::string_view name) const;
    [[nodiscard]] std::optional<Texture> find(std::string_view name) const;
    /// The frames of a sequence in their order: "cup" gives "cup0000", "cup0001" and so on, but neither "cupLid0000"
    /// nor "cup20000". Fails at once when there are none.
    [[nodiscard]] std::vector<Texture> textures(std::string_view sequence) const;
    /// Sorted by name.
    [[nodiscard]] const std::vector<Texture>& all() const { return _regions; }

private:
    [[nodiscard]] std::vector<Texture>::const_iterator firstFrom(std::string_view name) const;
    [[noreturn]] void failFor(std::string_view name) const;

    std::string _name;
    std::vector<Texture> _regions;
};

} // namespace engine
