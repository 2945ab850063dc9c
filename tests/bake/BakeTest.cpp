/*
 * Runs the baker as a program of its own over small sources in a temporary folder, and checks the
 * atlases, skeletons and complaints that it writes. A test writes sources with `order` or
 * `drawTile`, calls `bake`, and loads the result through the engine's own classes or, where baking
 * must fail, reads `errors`. The shared drawing is `#tile`, a rectangle of 10 by 20 that is red
 * unless its `c` is set.
 */
#include "engine/core/Scheduler.h"
#include "engine/render/Bands.h"
#include "engine/render/Bitmap.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

using engine::Pixel;
using engine::TextureAtlas;
using testing::HasSubstr;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

/// Runs the real baker over a few small sources, and reads what it wrote the way the game does.
struct Baker : testing::Test {
    test::TempDir dir;

    Baker() { drawTile("{c}"); }

    // With `{c}` as the fill, each use may choose the colour through `c`, and #F00 is the default.
    // A fixed colour instead changes every picture that draws the tile without a change to the
    // files that use it.
    void drawTile(const std::string& fill) const {
        dir.write("in/shapes.svg",
                  R"(<svg><rect id="tile" defaults="c=#F00" width="10" height="20" fill=")" + fill + R"("/></svg>)");
    }

    void order(const std::string& file, const std::string& entries) const {
        dir.write("in/" + file, "<art>" + entries + "</art>");
    }

    // `DORVA_BAKE` is a string literal, joined to its neighbours as this is compiled. The command
    // first enters the temporary folder, so the names after it are relative to that. The shell
    // empties `errors` at each run, so it holds the complaints of the last bake only.
    [[nodiscard]] bool bake() const {
        const std::string command = "cd '" + dir.path() + "' && '" DORVA_BAKE "' in out cache sheets 2>errors";
        return std::system(command.c_str()) == 0;
    }

    // Gives an empty string for a file that is not there, so a missing output shows up as a failed
    // comparison later.
    [[nodiscard]] std::string read(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(dir.path() + '/' + name).rdbuf();
        return text.str();
    }

    [[nodiscard]] TextureAtlas atlas(const std::string& name) const {
        const std::string path = dir.path() + "/out/" + name;
        return TextureAtlas::fromFiles(path + ".png", path + ".xml");
    }
};

TEST_F(Baker, TrimsPicturesKeepsTheirPlaceAndStoresLookalikesOnce) {
    // `each` draws one picture for every row of the table, here red, blue and red. The box starts
    // at -5 -8, so the tile's corner at 0 0 lands on pixel 5, 8 of a picture of 40 by 40.
    order("a.xml", R"(<table id="paints" columns="c">#F00
                                                     #00F
                                                     #F00</table>
                      <atlas name="Png"><picture name="tile" each="#paints" box="-5 -8 40 40" draw="#tile"/></atlas>
                      <atlas name="Bg"/>)");
    ASSERT_TRUE(bake()) << read("errors");

    const auto frames = atlas("atlases/Png").textures("tile");
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1].width(), 40);
    // The picture still reports its full width of 40, while the part stored in the atlas is close
    // to the 10 pixels of the tile.
    EXPECT_LT(frames[1].texels().width, 20);
    const engine::Bitmap blue = frames[1].toBitmap();
    // The tile covers columns 5 to 14 and rows 8 to 27. The first two checks take its opposite
    // corners, the next two the pixels just outside, so a shift by a single pixel fails.
    EXPECT_EQ(blue.at(5, 8), BLUE);
    EXPECT_EQ(blue.at(14, 27), BLUE);
    EXPECT_EQ(blue.at(4, 8).a, 0);
    EXPECT_EQ(blue.at(14, 28).a, 0);
    // Both red frames have the same pixels and must point at the same place in the atlas.
    EXPECT_EQ(frames[0].texels(), frames[2].texels());
    // An atlas without pictures must still be written, and load as an empty one.
    EXPECT_TRUE(atlas("atlases/Bg").all().empty());
}

TEST_F(Baker, MarksAPictureOpaqueOnlyWhenNoPixelLetsThroughWhatLiesBelow) {
    // Each of the last three fails to be opaque for a reason of its own: a hole of one pixel at 4,
    // 4, a box one column wider than the tile, and an opacity that brings alpha from 255 to about
    // 252.
    order("a.xml", R"(<atlas name="Png">
                        <picture name="solid" box="0 0 10 20" draw="#tile"/>
                        <picture name="pierced" box="0 0 10 20">
                          <path d="M0 0H10V20H0ZM4 4H5V5H4Z" fill="#F00" fill-rule="evenodd"/></picture>
                        <picture name="margin" box="0 0 11 20" draw="#tile"/>
                        <picture name="faint" box="0 0 10 20"><use href="#tile" opacity="0.99"/></picture>
                      </atlas>)");
    ASSERT_TRUE(bake()) << read("errors");
    const TextureAtlas png = atlas("atlases/Png");
    EXPECT_TRUE(png.texture("solid0000").opaque());
    for (const char* name : {"pierced0000", "margin0000", "faint0000"})
        EXPECT_FALSE(png.texture(name).opaque()) << name;
}

TEST_F(Baker, CutsAPictureOfPartsFarApartIntoPiecesThatHoldAllItsInk) {
    // In `apart` the tiles span 0 to 10 by 0 to 20 and 70 to 80 by 30 to 50, so their common
    // bounds of 80 by 50 hold 4000 pixels, of which 400 are ink. In `near` only 4 columns lie
    // between the tiles, and the picture is expected to stay whole, which an empty list of pieces
    // says.
    order("a.xml", R"(<atlas name="Png">
                        <picture name="apart" box="0 0 90 60"><use href="#tile"/><use href="#tile" x="70" y="30"/></picture>
                        <picture name="near" box="0 0 90 60"><use href="#tile"/><use href="#tile" x="14"/></picture>
                      </atlas>)");
    ASSERT_TRUE(bake()) << read("errors");
    const TextureAtlas png = atlas("atlases/Png");
    EXPECT_TRUE(png.texture("near0000").pieces().empty());

    const engine::Texture apart = png.texture("apart0000");
    ASSERT_EQ(apart.pieces().size(), 2U);
    EXPECT_FALSE(apart.pieces()[0].intersects(apart.pieces()[1]));
    double kept = 0;
    for (const engine::Rect& piece : apart.pieces())
        kept += piece.width * piece.height;
    // Two tiles with one pixel around each would take 2 x 12 x 22 = 528 pixels, so half of the
    // bounds leaves the baker ample room in how it cuts.
    EXPECT_LT(kept, apart.texels().width * apart.texels().height / 2);

    // Every pixel of ink lies in a piece with the pixels around it, which smoothing reaches.
    const engine::Rect trimmed = apart.trimmed({0, 0, apart.width(), apart.height()});
    // Pieces are measured from the corner of the trimmed part, pixels from the corner of the whole
    // picture; hence the subtraction of `trimmed.x` and `trimmed.y` below.
    const engine::Rect region{0, 0, trimmed.width, trimmed.height};
    const engine::Bitmap pixels = apart.toBitmap();
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            // The pixel with its eight neighbours, cut to the stored part, as ink at its edge has
            // no neighbours beyond.
            const engine::Rect around = engine::Rect{x - trimmed.x - 1, y - trimmed.y - 1, 3, 3}.intersection(region);
            // One piece has to hold the whole neighbourhood; two pieces that share it between them
            // would not do.
            const auto holds = [&around](const engine::Rect& piece) { return piece.intersection(around) == around; };
            if (pixels.at(x, y).a > 0) {
                EXPECT_TRUE(std::ranges::any_of(apart.pieces(), holds)) << x << ' ' << y;
            }
        }
}

/// Whether a point lies in a convex quad whose corners run clockwise, its edges included.
bool holds(const std::array<engine::Point, 4>& quad, engine::Point point) {
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const engine::Point from = quad[corner];
        const engine::Point to = quad[(corner + 1) % quad.size()];
        // The cross product of the edge and the way to the point is negative outside, as y runs
        // down. For the edge from 0, 0 to 10, 0 the point 5, 3 gives 30 and lies inside, while 5,
        // -3 gives -30. The small tolerance forgives rounding for points on an edge, and a
        // repeated corner, as in a quad that narrows to a triangle, has no edge to test.
        if (from != to && (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x) < -1e-4F)
            return false;
    }
    return true;
}

// Three pictures ask for outlines. `pop` has a stick that runs aslant from 30, 30 to about 122,
// 122, so a plain rectangle around it would be mostly clear. `asked` is opaque throughout and gets
// none. The cake's tier has a see-through rim around a solid middle and must get both outlines and
// an opaque inside.
TEST_F(Baker, OutlinesAPictureThatAsksCloselyAroundAllItsInkWithoutOverlap) {
    // A turned lollipop, and a dot in the crook of its stick that a band around the lollipop would take in.
    order("a.xml", R"xml(<atlas name="Png">
                        <picture name="pop" box="0 0 140 140" outline="yes">
                          <g transform="translate(30 30) rotate(-45)"><path d="M0 0V130" stroke="#F00" stroke-width="6"/>
                            <circle r="20" fill="#00F"/></g><circle cx="39" cy="54" r="2" fill="#00F"/></picture>
                        <picture name="asked" box="0 0 10 20" draw="#tile" outline="yes"/>
                      </atlas>
                      <rig set="Etc" outline="yes"><armature name="cake">
                        <bone name="Tier"><part><rect width="240" height="240" rx="20" fill="#F00" fill-opacity="0.5"/>
                          <path d="M20 20H220V220H20Z" fill="#F00"/></part></bone></armature></rig>)xml");
    ASSERT_TRUE(bake()) << read("errors");
    const TextureAtlas png = atlas("atlases/Png");
    EXPECT_TRUE(png.texture("asked0000").outlines().empty()) << "an opaque picture is better drawn unblended";
    // A rounded tier keeps its opaque inside, drawn unblended, and blends only its rim within the outlines.
    const engine::Texture tier = atlas("rigs/Etc").all().front();
    EXPECT_FALSE(tier.opaqueInside().empty());
    ASSERT_FALSE(tier.outlines().empty());
    std::vector<engine::Band> around;
    EXPECT_TRUE(engine::bandsAround(tier.outlines(), tier.opaqueInside(), around));

    const engine::Texture pop = png.texture("pop0000");
    const auto& outlines = pop.outlines();
    ASSERT_FALSE(outlines.empty());
    // A picture with outlines is not cut into pieces as well.
    EXPECT_TRUE(pop.pieces().empty());
    for (const auto& outline : outlines)
        for (const engine::Point corner : outline)
            EXPECT_EQ(corner.x * 4, std::round(corner.x * 4)) << "so that it stays texel on pixel";

    // Each pixel of ink lies in the outlines with the half pixel around it that smoothing reaches, and no point lies
    // inside two of them; between them they take in little more than the ink.
    const engine::Bitmap pixels = pop.toBitmap();
    const engine::Rect trimmed = pop.trimmed({0, 0, pop.width(), pop.height()});
    // Counts the outlines that hold the point. Ink needs at least one, and a count of two means an
    // overlap. As `holds` takes in the edges, a point on an edge shared by two outlines counts
    // twice too.
    const auto inAny = [&outlines](engine::Point point) {
        return std::ranges::count_if(outlines, [point](const auto& outline) { return holds(outline, point); });
    };
    int ink = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const engine::Point corner{x - trimmed.x, y - trimmed.y};
            if (pixels.at(x, y).a > 0) {
                ++ink;
                for (const float down : {-0.5F, 0.5F, 1.5F})
                    for (const float across : {-0.5F, 0.5F, 1.5F}) {
                        // The offsets -0.5, 0.5 and 1.5 from the pixel's corner reach its centre
                        // and half a pixel beyond each side. They are clamped because an outline
                        // need not go past the stored part.
                        const engine::Point reached{std::clamp(corner.x + across, 0.0F, trimmed.width),
                                                    std::clamp(corner.y + down, 0.0F, trimmed.height)};
                        ASSERT_GE(inAny(reached), 1) << x << ' ' << y << ' ' << across << ' ' << down;
                    }
            }
            // Tested at every pixel, inked or not. Outline corners lie on quarters of a pixel and
            // 0.375 and 0.625 do not, so the point cannot fall on a level or upright edge that two
            // outlines share, which would look like an overlap.
            ASSERT_LE(inAny(corner + engine::Point{0.375F, 0.625F}), 1) << x << ' ' << y;
        }
    // Adds up trapezoids: the mean of the top and bottom widths times the height, so a top of 4
    // and a bottom of 6 over a height of 2 give 10. This relies on corners that run from the top
    // left clockwise, with level tops and bottoms.
    double area = 0;
    for (const auto& outline : outlines)
        area += ((outline[1].x - outline[0].x) + (outline[2].x - outline[3].x)) / 2 * (outline[3].y - outline[0].y);
    EXPECT_LT(area, ink * 1.5);
}

TEST_F(Baker, MarksTheOpaqueInsideOfALargePictureWithAPixelToSpare) {
    // In `framed` a solid square from 20 to 220 lies on a half clear one, with a hole of one pixel
    // at 100, 30. The largest solid rectangle without the hole lies below it, 200 wide and 189
    // high.
    order("a.xml", R"(<atlas name="Png">
                        <picture name="framed" box="0 0 240 240">
                          <path d="M0 0H240V240H0Z" fill="#F00" fill-opacity="0.5"/>
                          <path d="M20 20H220V220H20ZM100 30H101V31H100Z" fill="#F00" fill-rule="evenodd"/></picture>
                        <picture name="small" box="0 0 100 100"><path d="M0 0H100V100H0Z" fill="#F00"/>
                          <path d="M0 0H100V2H0Z" fill="#FFF" fill-opacity="0.5"/></picture>
                      </atlas>)");
    ASSERT_TRUE(bake()) << read("errors");
    const TextureAtlas png = atlas("atlases/Png");
    EXPECT_TRUE(png.texture("small0000").opaqueInside().empty());

    const engine::Texture framed = png.texture("framed0000");
    const engine::Rect inside = framed.opaqueInside();
    // With a pixel to spare on each side that rectangle is 198 by 187, or 37,026 pixels, so 32,400
    // asks for most of it but not for the exact choice.
    EXPECT_GE(inside.width * inside.height, 180 * 180);
    const engine::Bitmap pixels = framed.toBitmap();
    // The loops go one pixel past the inside on every side: an inside from 10 with a width of 5
    // covers 10 to 14, and 9 to 15 is checked. That ring is the pixel to spare.
    for (int y = static_cast<int>(inside.y) - 1; y <= static_cast<int>(inside.bottom()); ++y)
        for (int x = static_cast<int>(inside.x) - 1; x <= static_cast<int>(inside.right()); ++x)
            ASSERT_EQ(pixels.at(x, y).a, 255) << x << ' ' << y;
}

TEST_F(Baker, RendersAPictureAgainWhenADrawingInAnotherFileChanges) {
    order("a.xml", R"(<atlas name="Png"><picture name="tile" box="0 0 10 20"><use href="#tile"/></picture></atlas>)");
    ASSERT_TRUE(bake()) << read("errors");
    EXPECT_EQ(atlas("atlases/Png").texture("tile0000").toBitmap().at(5, 5), RED);
    // Only `shapes.svg` changes, and `cache` still holds the red picture. If the baker judged by
    // `a.xml` alone, it would bring that one back.
    drawTile("#00F");
    ASSERT_TRUE(bake()) << read("errors");
    EXPECT_EQ(atlas("atlases/Png").texture("tile0000").toBitmap().at(5, 5), BLUE);
}

TEST_F(Baker, RigsOfOneSetKeepTheirSizeWhicheverFileNamesTheScale) {
    // Both files add to the set `Char`, but only the second names a scale. It has to hold for the
    // first as well, since the two share one atlas and one skeleton file.
    order("a.xml", R"(<rig set="Char"><armature name="first"><bone at="100 0" draw="#tile"/></armature></rig>)");
    order("b.xml", R"(<rig set="Char" scale="2">
                        <armature name="second"><bone at="100 0" draw="#tile" with="c=#00F"/></armature></rig>)");
    ASSERT_TRUE(bake()) << read("errors");

    const engine::Scheduler scheduler;
    engine::ArmatureFactory factory;
    factory.add(read("out/rigs/Char.skeleton.xml"), atlas("rigs/Char"));
    for (const char* name : {"first", "second"})
        EXPECT_EQ(factory.build(name)->boundsUnder({}), (engine::Rect{99.5, -0.5, 11, 21})) << name;
}

TEST_F(Baker, FailsAndNamesWhatIsWrong) {
    // This and `armature` wrap a fragment in a valid frame, so that the fragment is the only thing
    // wrong in its case.
    const auto picture = [](const std::string& content) {
        return R"(<atlas name="Png"><picture name="pic" box="0 0 40 40">)" + content + "</picture></atlas>";
    };
    const auto armature = [](const std::string& content) {
        return R"(<rig set="Etc"><armature name="doll"><bone name="Arm" draw="#tile"/>)" + content +
               "</armature></rig>";
    };
    // Each case pairs the text of `b.xml` with a part of the complaint expected for it. Misspelt
    // elements such as `mvoe` have to be refused by name, as ignoring them would silently lose a
    // movement.
    const std::pair<std::string, std::string> cases[]{
        {picture(R"(<use href="#lost"/>)"), R"(b.xml refers to "#lost")"},
        {picture(R"(<use href="#tile" x="90"/>)"), "b.xml: pic0000: the picture is empty"},
        {picture(R"(<label size="20" width="30">Far too long</label>)"), R"("Far too long" does not fit)"},
        {picture(R"(<g id="loop"><use href="#loop"/></g>)"), "uses itself"},
        {picture(R"(<use href="#tile" x="{gap}"/>)"), "{gap} is not set"},
        {R"(<atlas name="Png"><picture name="old" box="0 0 9 9" draw="#tile"/></atlas>)", "old0000 is already in Png"},
        {armature(R"(<take name="a"><move bone="Leg">1 x=1</move></take>)"), R"(doll: there is no bone "Leg")"},
        {armature(R"(<take name="a"><move>1 x=1</move></take>)"), "names no bone"},
        {armature(R"(<take name="a"><mvoe bone="Arm"/></take>)"), "<mvoe> does not belong in a take"},
        {armature(R"(<bone armature="doll"/>)"), R"("doll" holds itself)"},
    };
    // Valid by itself and left in place for all the cases, so that the one that draws `old` again
    // has something to collide with.
    order("a.xml", R"(<atlas name="Png"><picture name="old" box="0 0 9 9" draw="#tile"/></atlas>)");
    for (const auto& [entries, complaint] : cases) {
        order("b.xml", entries);
        EXPECT_FALSE(bake()) << entries;
        // `errors` is written anew by each bake, so a complaint found here belongs to this case.
        // EXPECT lets the other cases run after one fails.
        EXPECT_THAT(read("errors"), HasSubstr(complaint));
    }
}

TEST_F(Baker, FailsOnABadSoundAndNamesIt) {
    // Every recipe replaces `a.sound`, so each bake meets one fault. In the tune, the notes last 8
    // and 7 steps, so they stop at step 15, one short of two bars of 8.
    const std::pair<std::string, std::string> cases[]{
        {"effect ding\n  tone pitch=440 length=0.1 gian=-3", "a.sound: ding: tone has no use for gian=-3"},
        {"effect ding\n  strike jelly pitch=440 length=0.1", R"(no material is called "jelly")"},
        {"effect ding\n  tone pitch=440 length=0.1 shape=0>0", "is silent"},
        {"effect ding\n  notes kazoo : C4", R"(no instrument is called "kazoo")"},
        {"tune song\n  chords : C | G\n  notes flute : C5:8 | D5:7 |", "ends with D5 at step 15 does not add up"},
        {"effect ding\neffect ding", "a second sound is called ding"},
    };
    for (const auto& [recipe, complaint] : cases) {
        dir.write("in/sounds/a.sound", recipe);
        EXPECT_FALSE(bake()) << recipe;
        EXPECT_THAT(read("errors"), HasSubstr(complaint));
    }
}

} // namespace
} // namespace bake
