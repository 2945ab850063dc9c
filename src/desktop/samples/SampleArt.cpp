/*
 * Keeps the sample screens' shared pictures in one atlas and builds their headings and words in
 * one style. The first call of sampleArt() creates the holder, which later calls share. The
 * helpers add what they make to the parent they are given and place it by its centre.
 */
#include "desktop/samples/SampleArt.h"

#include "engine/text/TextField.h"
#include "game/base/AssetEmbeds_1x.h"
#include "game/base/Single.h"
#include "game/util/Layout.h"

namespace desktop {

using namespace engine;
using game::addCentred;

namespace {

// The order of the fields matters: members are initialised as declared, and the atlas is built
// from the files fetched just above it.
struct Loaded : game::Single<Loaded> {
    game::AssetEmbeds_1x::AtlasFiles files = game::AssetEmbeds_1x::atlas("System");
    TextureAtlas atlas = TextureAtlas::fromFiles(files.picture, files.xml);
};

} // namespace

const TextureAtlas& sampleArt() {
    return Loaded::getInstance().atlas;
}

void addRibbon(Sprite& parent, Point centre, std::string_view title) {
    addCentred(parent, centre, sampleArt().texture("sampleRibbon0000"));
    // The words sit 6 above the ribbon's centre: a ribbon at y 184 has its title centred at 178.
    addLabel(parent, centre - Point{0, 6}, {270, 38}, title, 27);
}

TextField* addWords(Sprite& parent, Point centre, Size box, std::string_view words, float size) {
    return addCentred<TextField>(parent, centre, box, words,
                                 TextStyle{.size = size, .colour = game::COCOA, .fit = Fit::Shrink});
}

TextField* addLabel(Sprite& parent, Point centre, Size box, std::string_view words, float size) {
    const TextStyle style{
        .size = size, .colour = WHITE, .bold = true, .fit = Fit::Shrink, .outline = 3, .outlineColour = game::COCOA};
    return addCentred<TextField>(parent, centre, box, words, style);
}

} // namespace desktop
