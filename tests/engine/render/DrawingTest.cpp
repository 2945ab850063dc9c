/*
 * Builds small scenes on the stage, draws them and checks what comes out: the pixels of a
 * screenshot, the number of draw calls, and how many pixels the renderer blended or wrote
 * unblended. These tallies belong to the frame drawn last, so they are read straight after it, and
 * kept in a local where a later frame is compared with them. Many tests draw one picture twice,
 * first plain and then with atlas attributes that let it be drawn in parts, and ask for the same
 * look at a lower cost. Others ask the compositor whether a frame needed drawing, or record into a
 * draw list to look at its batches.
 */
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/Runtime.h"
#include "engine/display/Button.h"
#include "engine/display/Clip.h"
#include "engine/display/Mesh.h"
#include "engine/display/PixelMask.h"
#include "engine/display/RenderTexture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Filter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/text/TextField.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

constexpr Colour RED = Colour::rgb(0xFF0000);
constexpr Colour BLUE = Colour::rgb(0x0000FF);

// Allows two steps of rounding in each of red, green and blue, and leaves opacity out. The unary
// plus turns the channels into ints, so that a failure prints numbers rather than characters.
MATCHER_P(Is, hex, "") {
    const Pixel wanted = Pixel::of(Colour::rgb(hex));
    *result_listener << "which is " << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
    return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 && std::abs(arg.b - wanted.b) <= 2;
}

/// In steps of 1/255, over every channel of every pixel.
int largestDifference(const Bitmap& one, const Bitmap& other) {
    int largest = 0;
    // The bounds are the first bitmap's, so the other must be at least as large.
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const Pixel a = one.at(x, y);
            const Pixel b = other.at(x, y);
            largest =
                std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
        }
    return largest;
}

Texture square(Colour colour, int side = 20) {
    return Texture::fromBitmap({side, side, Pixel::of(colour)});
}

class Drawing : public test::EngineTest {
protected:
    static int drawCalls() { return window().renderer().drawCalls(); }
};

TEST_F(Drawing, EachBlendModeMixesAsItShould) {
    stage().add<Quad>(STAGE_SIZE, Colour::rgb(0x808080));
    const Texture halfRed = square(Colour::rgb(0xFF0000, 0.5F));
    float x = 0;
    for (const BlendMode mode : {BlendMode::Normal, BlendMode::Add, BlendMode::Screen}) {
        auto* image = stage().add<Image>(halfRed);
        image->setBlendMode(mode);
        // The exchange yields the old x and moves on by 20, so the squares stand side by side at
        // 0, 20 and 40.
        image->setX(std::exchange(x, x + 20));
    }

    const Bitmap shot = screenshot();
    // Red at half opacity over a grey of one half. Normal gives 0.5 + 0.5 * 0.5 = 0.75 in red and
    // 0.25 elsewhere; adding gives a full red and leaves the rest; screen gives 1 - 0.5 * 0.5 =
    // 0.75 in red and leaves the rest.
    EXPECT_THAT(shot.at(10, 10), Is(0xC04040));
    EXPECT_THAT(shot.at(30, 10), Is(0xFF8080));
    EXPECT_THAT(shot.at(50, 10), Is(0xC08080));
    EXPECT_EQ(drawCalls(), 3) << "normal and additive share a batch";
}

TEST_F(Drawing, RowsShareBatchesButWhatOverlapsKeepsItsOrder) {
    const Texture red = square(RED);
    const Texture blue = square(BLUE, 10);
    // Ten rows, each a red square with a smaller blue one on it, on two different textures. No row
    // touches another, so the reds can be drawn together and the blues after them: twenty pictures
    // in two draw calls.
    for (float y = 0; y < 200; y += 20)
        for (const Texture& texture : {red, blue})
            stage().add<Image>(texture)->setY(y);
    EXPECT_THAT(screenshot().at(5, 185), Is(0x0000FF));
    EXPECT_EQ(drawCalls(), 2);

    // This red lies over the last blue, so it must not join the reds that were drawn before the
    // blues.
    stage().add<Image>(red)->setY(180);
    EXPECT_THAT(screenshot().at(5, 185), Is(0xFF0000));
}

TEST_F(Drawing, ATrimmedRegionKeepsItsPlaceAndSize) {
    const TextureAtlas atlas{square(RED, 40), R"(<atlas scale="2">
        <region name="cup0001" x="0" y="0" width="20" height="20"
                frameX="40" frameY="20" frameWidth="80" frameHeight="60"/>
        <region name="cup0000" x="0" y="0" width="2" height="2"/>
        <region name="cup20000" x="0" y="0" width="2" height="2"/></atlas>)"};
    const auto frames = atlas.textures("cup");
    // The prefix must be followed by the frame number alone, which leaves out "cup20000", and the
    // frames are sorted by it: "cup0001" is listed first in the atlas but comes second here.
    ASSERT_EQ(frames.size(), 2U);
    // The atlas holds two pixels to a point, so a frame of 80 by 60 pixels measures 40 by 30.
    EXPECT_EQ(frames[1].size(), (Size{40, 30}));
    EXPECT_THAT([&] { (void)atlas.texture("mug0000"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("mug")));

    stage().add<Image>(frames[1]);
    // Halved in the same way, the region's 20 by 20 pixels cover 10 by 10 points, set in by 20 and
    // 10: x from 20 to 30 and y from 10 to 20. The three points looked at lie in it, left of it
    // and below it.
    const Bitmap shot = screenshot();
    EXPECT_THAT(shot.at(25, 15), Is(0xFF0000));
    EXPECT_THAT(shot.at(15, 15), Is(0xFFFFFF));
    EXPECT_THAT(shot.at(25, 25), Is(0xFFFFFF));
}

/// One picture, twice: once as it is and once vouched for as opaque.
TextureAtlas twoOpaqueLookalikes() {
    // The colour changes from texel to texel, so a picture that is sampled a little off would not
    // compare as equal.
    Bitmap grain{40, 40};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            grain.at(x, y) = {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 6), 90, 255};
    return {Texture::fromBitmap(grain), R"(<atlas>
        <region name="plain" x="0" y="0" width="40" height="40"/>
        <region name="solid" x="0" y="0" width="40" height="40" opaque="1"/></atlas>)"};
}

TEST_F(Drawing, AnOpaquePictureLooksTheSameUnblended) {
    const TextureAtlas atlas = twoOpaqueLookalikes();
    stage().add<Quad>(STAGE_SIZE, Colour::rgb(0x336699));
    auto* picture = stage().add<Image>(atlas.texture("plain"));
    // A broken position, a turn and a stretch put the edges and texels between pixels, where the
    // blended and the unblended way of drawing would be likeliest to differ.
    picture->setPosition(60.3F, 140.7F);
    picture->setRotation(17);
    picture->setScale(2.6F);
    const Bitmap blended = screenshot();
    const double covered = window().renderer().blendedPixels();
    // Turning leaves the area alone and stretching multiplies it by the scale twice: 40 * 40 * 2.6
    // * 2.6 = 10,816.
    EXPECT_NEAR(covered, 1600 * 2.6 * 2.6, 0.1);
    EXPECT_DOUBLE_EQ(window().renderer().opaquePixels(), STAGE_SIZE.width * STAGE_SIZE.height);

    picture->setTexture(atlas.texture("solid"));
    EXPECT_TRUE(screenshot() == blended);
    EXPECT_EQ(window().renderer().blendedPixels(), 0);
    // The picture's pixels move from one tally to the other, on top of the backdrop's, which were
    // unblended already.
    EXPECT_DOUBLE_EQ(window().renderer().opaquePixels(), STAGE_SIZE.width * STAGE_SIZE.height + covered);
}

TEST_F(Drawing, AnOpaquePictureIsBlendedWhereItShowsWhatLiesBelow) {
    const TextureAtlas atlas = twoOpaqueLookalikes();
    struct Case {
        std::string name;
        std::function<Sprite*()> holder;
        int x; ///< Of a pixel in the top row, and how it looks over the white below.
        std::uint32_t looks;
    };
    // The pixel at (1, 1) is 6, 6, 90. Half faded over white, it gives (6 + 255) / 2, or 0x82, and
    // (90 + 255) / 2, or 0xAC; added to white, it stays white. The mask is 30 wide and the picture
    // 40, so column 35 lies in the picture but outside the mask, where drawing it unblended would
    // wrongly cover the stage.
    const std::vector<Case> cases{
        {"faded",
         [] {
             auto* holder = stage().add<Sprite>();
             holder->setAlpha(0.5F);
             return holder;
         },
         1, 0x8282AC},
        {"added",
         [] {
             auto* holder = stage().add<Sprite>();
             holder->setBlendMode(BlendMode::Add);
             return holder;
         },
         1, 0xFFFFFF},
        {"masked", [] { return stage().add<PixelMask>(square(RED, 30)); }, 35, 0xFFFFFF},
    };
    for (const Case& translucent : cases) {
        stage().removeChildren();
        translucent.holder()->add<Image>(atlas.texture("solid"));
        EXPECT_THAT(screenshot().at(translucent.x, 1), Is(translucent.looks)) << translucent.name;
        EXPECT_GT(window().renderer().blendedPixels(), 0) << translucent.name;
        // There is no backdrop quad in these scenes, so an unblended pixel could only come from
        // the picture.
        EXPECT_EQ(window().renderer().opaquePixels(), 0) << translucent.name;
    }
}

TEST_F(Drawing, OnlyALargeOpaquePictureCostsADrawCallOfItsOwn) {
    const Texture page = square(RED, 400);
    const TextureAtlas atlas{page, R"(<atlas>
        <region name="backdrop" x="0" y="0" width="400" height="400" opaque="1"/>
        <region name="dot" x="0" y="0" width="10" height="10" opaque="1"/>
        <region name="glass" x="0" y="0" width="100" height="100"/></atlas>)"};
    stage().add<Image>(atlas.texture("backdrop"));
    stage().add<Image>(atlas.texture("glass"));
    for (float x = 0; x < 100; x += 20)
        stage().add<Image>(atlas.texture("dot"))->setX(x);
    (void)screenshot();
    // The backdrop is drawn unblended by itself. The dots are vouched for as opaque too, but at 10
    // by 10 they are blended in one batch with the glass, since leaving it would cost more calls
    // than it saves pixels.
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_EQ(window().renderer().opaquePixels(), 400 * 400);
    // The glass, and five dots of 100 pixels each, at x = 0, 20, 40, 60 and 80.
    EXPECT_EQ(window().renderer().blendedPixels(), 100 * 100 + 5 * 100);
}

TEST_F(Drawing, APictureLaidTexelOnPixelIsSampledUnsmoothedAndLooksTheSame) {
    // Columns of red and blue, so that a texel taken from beside the right one would show.
    Bitmap stripes{8, 4};
    for (int x = 0; x < 8; x += 2)
        stripes.copyPixels({1, 4, Pixel::of(RED)}, x, 0);
    for (int x = 1; x < 8; x += 2)
        stripes.copyPixels({1, 4, Pixel::of(BLUE)}, x, 0);
    const Texture picture = Texture::fromBitmap(stripes);
    struct Case {
        const char* name;
        Matrix place;
        bool exact;
    };
    // Only a shift by whole pixels counts as exact, to the left of the origin as well. A quarter
    // turn puts texels on pixels too, yet is not counted.
    const std::vector<Case> cases{
        {"on whole pixels", Matrix::translation({10, 20}), true},
        {"left of the origin", Matrix::translation({-3, 7}), true},
        {"half a pixel over", Matrix::translation({10.5F, 20}), false},
        {"stretched", Matrix::translation({10, 20}) * Matrix::scaling(2, 1), false},
        {"turned a quarter", Matrix{0, 1, -1, 0, 10, 20}, false},
    };
    for (const Case& laid : cases) {
        // Recorded without drawing, because the flag can be read only from the batch and not from
        // a screenshot.
        DrawList list;
        Painter painter;
        painter.begin(list, STAGE_SIZE);
        painter.drawImage(picture, picture.texels(), {.matrix = laid.place});
        ASSERT_EQ(list.batches().size(), 1U) << laid.name;
        EXPECT_EQ(list.batches().front().exact, laid.exact) << laid.name;
    }

    auto* image = stage().add<Image>(picture);
    image->setPosition(10, 20);
    const Bitmap shot = screenshot();
    for (int x = 0; x < 8; ++x)
        EXPECT_THAT(shot.at(10 + x, 21), Is(x % 2 == 0 ? 0xFF0000 : 0x0000FF)) << x;
    // The middle of pixel 12 is at 12.5, which is 2 texels into the picture: right on the line
    // between a blue column and a red one, so smoothing mixes them half and half.
    image->setX(10.5F);
    EXPECT_THAT(screenshot().at(12, 21), Is(0x800080)) << "half a pixel over, it is still smoothed";
}

TEST_F(Drawing, AMeshBlendsItsCornersColoursAndCountsOnlyWhatLiesOnTheStage) {
    // The stops run from 0 at the top of the band to 1 at its foot; for the disc below, from its
    // middle to its rim.
    const std::array<Mesh::Stop, 2> redToBlue{{{0, RED}, {1, BLUE}}};
    auto* band = stage().add<Mesh>(Mesh::upright({100, 100}, redToBlue));
    const std::array<Mesh::Stop, 2> fading{{{0, Colour{1, 1, 1, 1}}, {1, Colour{1, 1, 1, 0}}}};
    auto* glow = stage().add<Mesh>(Mesh::disc(50, fading, 32));
    glow->setPosition(300, 300);
    stage().add<Quad>(Size{10, 10}, Colour::rgb(0x336699))->setPosition(250, 250);

    Bitmap shot = screenshot();
    // Colours are taken at the middle of a pixel: half a pixel down a band of 100 is 0.005 of the
    // way, so red has lost about one step of 255 and blue has gained one.
    EXPECT_THAT(shot.at(50, 0), Is(0xFE0001));
    EXPECT_THAT(shot.at(50, 50), Is(0x800080));
    EXPECT_THAT(shot.at(50, 99), Is(0x0100FE));
    EXPECT_THAT(shot.at(300, 300), Is(0xFFFFFF)) << "the middle of the disc";
    EXPECT_THAT(shot.at(325, 300), Is(0xFFFFFF)) << "half way out, over the white stage";
    // The square's nearest corner to the middle of the disc, (260, 260), is about 57 away and so
    // beyond the radius of 50, though the square lies within the disc's bounding box.
    EXPECT_THAT(shot.at(255, 255), Is(0x336699)) << "outside the disc";
    // The small square is blended with the disc rather than cost a draw call.
    const double disc = 32 * 50 * 50 * std::sin(2 * std::numbers::pi / 32) / 2;
    EXPECT_DOUBLE_EQ(window().renderer().opaquePixels(), 100 * 100) << "a wholly opaque mesh is unblended";
    EXPECT_NEAR(window().renderer().blendedPixels(), disc + 10 * 10, 0.1);

    // Half off the stage, a shape counts only its half on it.
    band->setX(-50);
    // The middle of the disc now lies on the left edge of the stage, which cuts the polygon into
    // two equal halves.
    glow->setPosition(0, 300);
    shot = screenshot();
    EXPECT_THAT(shot.at(25, 50), Is(0x800080));
    EXPECT_DOUBLE_EQ(window().renderer().opaquePixels(), 50 * 100);
    EXPECT_NEAR(window().renderer().blendedPixels(), disc / 2 + 10 * 10, 0.1);
}

/// A picture as two regions of one page: "whole" as it is, and "cut" with the attributes that say how to draw it in
/// parts; and the whole of it laid over a blue stage.
struct WholeAndCut {
    // The tests unpack this struct by structured binding, so the order of these two members
    // matters. The picture is a child of the stage, and is swapped between the atlas's two
    // regions.
    TextureAtlas atlas;
    Image* picture;

    WholeAndCut(const Bitmap& pixels, const std::string& cut)
        : atlas{Texture::fromBitmap(pixels), regions(pixels, cut)} {
        // Added before the picture so that it lies below. Over it, a gap, a seam or a part drawn
        // twice shows as a change of colour, and it is opaque, so the blended tally holds the
        // picture alone.
        runtime().stage().add<Quad>(STAGE_SIZE, Colour::rgb(0x336699));
        picture = runtime().stage().add<Image>(atlas.texture("whole"));
    }

    // Both regions span the same pixels of the page, and only the second carries the extra
    // attributes. It needs no stage, so a test can also build an atlas from it without the scene
    // above.
    static std::string regions(const Bitmap& pixels, const std::string& cut) {
        const std::string area = R"(x="0" y="0" width=")" + std::to_string(pixels.width()) + R"(" height=")" +
                                 std::to_string(pixels.height()) + '"';
        return R"(<atlas><region name="whole" )" + area + R"(/><region name="cut" )" + area + ' ' + cut + "/></atlas>";
    }
};

TEST_F(Drawing, APictureInPiecesLooksAsWholeAndLeavesItsClearSpaceUndrawn) {
    Bitmap sweets{100, 60};
    sweets.copyPixels({20, 20, Pixel::of(RED)}, 1, 1);
    sweets.copyPixels({30, 20, Pixel{0, 0, 255, 128}}, 69, 39);
    // Four numbers to a piece: left, top, width and height. Each piece leaves a clear margin
    // around its patch of colour, a texel or more, so that smoothing at a patch's edge fades out
    // within the piece.
    const auto [atlas, picture] = WholeAndCut{sweets, R"(pieces="0 0 24 24 64 32 36 28")"};
    // The half pixel makes the edges smoothed, which a piece cut too close would get wrong.
    picture->setPosition(60.5F, 70);
    const Bitmap whole = screenshot();
    EXPECT_DOUBLE_EQ(window().renderer().blendedPixels(), 100 * 60);

    picture->setTexture(atlas.texture("cut"));
    EXPECT_TRUE(screenshot() == whole);
    // The two pieces make 576 + 1,008 = 1,584 pixels, against 6,000 for the whole.
    EXPECT_DOUBLE_EQ(window().renderer().blendedPixels(), 24 * 24 + 36 * 28);
    // One call for the backdrop and one for both pieces together.
    EXPECT_EQ(drawCalls(), 2);

    picture->setPosition(200, 300);
    picture->setScale(1.5F);
    picture->setRotation(35);
    picture->setTexture(atlas.texture("whole"));
    const Bitmap turned = screenshot();
    picture->setTexture(atlas.texture("cut"));
    EXPECT_LE(largestDifference(screenshot(), turned), 1) << "turned and stretched, it differs by rounding at most";
    // The stretch counts twice, once for each side: 1,584 * 2.25 = 3,564.
    EXPECT_NEAR(window().renderer().blendedPixels(), (24 * 24 + 36 * 28) * 1.5 * 1.5, 1);
}

TEST_F(Drawing, APictureCutOnAGridLooksAsWholeWhenTurned) {
    // Translucent ink over all but a notch and a clear ring, so that its pieces meet along lines that turn, and only
    // a seam could tell them from the whole.
    Bitmap glaze{96, 64};
    glaze.copyPixels({92, 60, Pixel{0, 128, 0, 128}}, 2, 2);
    glaze.copyPixels({32, 32, Pixel{}}, 64, 0);
    // The pieces are a strip of 80 by 16 at the top and 96 by 48 under it. They meet along y = 16,
    // start and end on multiples of the cell, and leave out the corner to the right of the strip.
    const auto [atlas, picture] = WholeAndCut{glaze, R"(pieces="0 0 80 16 0 16 96 48" pieceCell="16")"};
    picture->setPosition(200.3F, 300.7F);
    // Unturned and at a quarter turn the shared lines run level or upright; at the other angles
    // they cross pixels aslant, where a pixel could be missed or blended twice.
    for (const float degrees : {0.0F, 17.0F, 45.0F, 90.0F, 163.0F}) {
        picture->setRotation(degrees);
        picture->setTexture(atlas.texture("whole"));
        const Bitmap whole = screenshot();
        picture->setTexture(atlas.texture("cut"));
        EXPECT_LE(largestDifference(screenshot(), whole), 1) << degrees;
    }
}

TEST_F(Drawing, APictureInOutlinesLooksAsWholeHoweverItIsLaidAndBlendsOnlyThem) {
    // A slanting stroke of translucent ink, in two bands that follow it and meet along a level line: a seam or a texel
    // sampled from the wrong place would show.
    Bitmap stroke{64, 64};
    // The stroke moves right by three texels for every four rows. The division drops the
    // remainder, so its edge is a staircase, from x = 3 in row 2 to x = 47 in row 61.
    for (int y = 2; y < 62; ++y)
        stroke.copyPixels({8, 1, Pixel{0, 100, 0, 160}}, 2 + y * 3 / 4, y);
    const auto [atlas, picture] =
        WholeAndCut{stroke, R"(outlines="0.75 1.5 12 1.5 35 32 22.75 32 22.75 32 35 32 57.75 62.5 45.5 62.5")"};
    picture->setPosition(60, 70);
    const Bitmap whole = screenshot();
    picture->setTexture(atlas.texture("cut"));
    // Asked to match exactly here, as the picture lies on whole pixels; the turned ones below may
    // differ by one step.
    EXPECT_TRUE(screenshot() == whole);
    // Each outline is four corners, so each band is a trapezium 30.5 high: 11.25 wide at the top
    // and 12.25 below for the first, 12.25 throughout for the second. That makes 732 pixels, where
    // the whole picture has 4,096.
    EXPECT_DOUBLE_EQ(window().renderer().blendedPixels(), (11.25 + 12.25) / 2 * 30.5 + 12.25 * 30.5);

    DrawList list;
    Painter painter;
    painter.begin(list, STAGE_SIZE);
    painter.drawImage(atlas.texture("cut"), {0, 0, 64, 64}, {.matrix = Matrix::translation({60, 70})});
    ASSERT_EQ(list.batches().size(), 1U);
    // The bands' own corners lie on fractions of a pixel; what counts is that the picture as a
    // whole is shifted by whole pixels.
    EXPECT_TRUE(list.batches().front().exact) << "laid texel on pixel, it is sampled unsmoothed";

    picture->setPosition(200.3F, 300.7F);
    for (const float degrees : {17.0F, 90.0F, 163.0F}) {
        picture->setRotation(degrees);
        picture->setScale(1.5F);
        picture->setTexture(atlas.texture("whole"));
        const Bitmap turned = screenshot();
        picture->setTexture(atlas.texture("cut"));
        EXPECT_LE(largestDifference(screenshot(), turned), 1) << degrees;
    }
    picture->stretchTexture(atlas.texture("whole"));
    // A picture of 64 by 64 in a box of 96 by 40 is stretched by a different factor each way,
    // which an even scale does not test.
    picture->setSize({96, 40});
    const Bitmap stretched = screenshot();
    picture->stretchTexture(atlas.texture("cut"));
    EXPECT_LE(largestDifference(screenshot(), stretched), 1) << "stretched";
}

TEST_F(Drawing, AnOpaqueInsideIsDrawnUnblendedAndThePictureLooksAsWhole) {
    Bitmap cake{200, 200, Pixel{128, 0, 0, 128}};
    // The opaque red runs from 15 to 185 and the inside named below only from 20 to 180. The five
    // texels between keep smoothing at the inside's edge from reaching the translucent rim.
    cake.copyPixels({170, 170, Pixel::of(RED)}, 15, 15);
    const auto [atlas, picture] = WholeAndCut{cake, R"(opaqueInside="20 20 160 160")"};
    picture->setPosition(100.5F, 200);
    for (const float degrees : {0.0F, 30.0F}) {
        picture->setRotation(degrees);
        picture->setTexture(atlas.texture("whole"));
        const Bitmap whole = screenshot();
        picture->setTexture(atlas.texture("cut"));
        EXPECT_LE(largestDifference(screenshot(), whole), 1) << degrees;
        // The inside adds 25,600 unblended pixels to the backdrop's, and the 14,400 around it are
        // blended. Both hold at either angle, so this kind of picture keeps its unblended inside
        // when it is turned.
        EXPECT_NEAR(window().renderer().opaquePixels(), STAGE_SIZE.width * STAGE_SIZE.height + 160 * 160, 1);
        EXPECT_NEAR(window().renderer().blendedPixels(), 200 * 200 - 160 * 160, 1);
    }
    // A faded picture shows what lies below even where its texels are opaque, so nothing of it may
    // be drawn unblended.
    picture->setAlpha(0.5F);
    (void)screenshot();
    EXPECT_NEAR(window().renderer().blendedPixels(), 200 * 200, 1) << "faded, all of it is blended";
}

TEST_F(Drawing, AnOutlinedPictureDrawsItsOpaqueInsideUnblendedAndBlendsOnlyTheBandsAroundIt) {
    // An opaque slab in a translucent rim, in two bands that slant a little and meet level half way down its inside,
    // so that the pieces around the inside meet its sides part way along: a seam or a pixel drawn twice would show.
    Bitmap slab{200, 160};
    slab.copyPixels({164, 124, Pixel{0, 100, 0, 160}}, 18, 18);
    slab.copyPixels({160, 120, Pixel::of(RED)}, 20, 20);
    const std::string bands = "17.5 17.5 182.5 17.5 183.5 80 16.5 80 16.5 80 183.5 80 182.5 142.5 17.5 142.5";
    const auto [atlas, picture] = WholeAndCut{slab, R"(opaqueInside="21 21 158 118" outlines=")" + bands + '"'};
    // Each band is 165 wide at one end and 167 at the other, 166 on average, and 62.5 high: 20,750
    // pixels for the two.
    const double bandsArea = 2 * 166 * 62.5;
    // Where the pieces' sides are cut, they are moved out to the next quarter of a pixel, into clear space: a sliver
    // along each of the four sides beside the inside.
    constexpr double ROUNDED_OUT = 4 * 0.25 * 120 / 2;

    struct Laid {
        const char* name;
        Point at;
        float scale = 1;
        float degrees = 0;
        float alpha = 1;
    };
    for (const Laid& laid :
         {Laid{"texel on pixel", {60, 70}}, Laid{"between pixels and stretched", {100.5F, 200.25F}, 1.5F},
          Laid{"turned", {200, 300}, 1, 30}, Laid{"faded", {60, 70}, 1, 0, 0.5F}}) {
        picture->setPosition(laid.at);
        picture->setScale(laid.scale);
        picture->setRotation(laid.degrees);
        picture->setAlpha(laid.alpha);
        picture->setTexture(atlas.texture("whole"));
        const Bitmap whole = screenshot();
        picture->setTexture(atlas.texture("cut"));
        // Laid texel on pixel, faded or not, the two must agree to the last step; a stretch or a
        // turn allows for one step of rounding.
        EXPECT_LE(largestDifference(screenshot(), whole), laid.scale == 1 && laid.degrees == 0 ? 0 : 1) << laid.name;
        // Divided by the scale once for each side, which gives the count in texels and lets one
        // set of expected areas serve every case.
        const double blended = window().renderer().blendedPixels() / laid.scale / laid.scale;
        // Three ways to draw it. Turned or faded, the bands are blended with the inside in them.
        // Otherwise the inside is left out of the bands: laid on whole pixels it grows by the
        // opaque texel around it, from 158 by 118 to 160 by 120, and in between pixels it keeps
        // the size that the atlas gives.
        if (laid.degrees != 0)
            EXPECT_NEAR(blended, bandsArea, 1) << "turned, the bands are drawn whole";
        else if (laid.alpha < 1)
            EXPECT_NEAR(blended, bandsArea, ROUNDED_OUT) << "faded, the inside is blended as well";
        else
            EXPECT_NEAR(blended, bandsArea - (laid.scale == 1 ? 160 * 120 : 158 * 118), ROUNDED_OUT) << laid.name;
    }

    // A band that reaches into the inside without spanning it leaves the picture in its nine quads.
    const TextureAtlas askew{Texture::fromBitmap(slab),
                             WholeAndCut::regions(slab,
                                                  R"(opaqueInside="21 21 158 118" outlines="17.5 17.5 182.5 17.5 )"
                                                  R"(182.5 142.5 17.5 142.5 40 30 50 30 50 35 40 35")")};
    picture->setPosition(60, 70);
    picture->setAlpha(1);
    picture->setTexture(askew.texture("cut"));
    (void)screenshot();
    // The outlines are not used here, so the whole picture is blended but for the inside, grown to
    // 160 by 120 as before: 32,000 - 19,200 = 12,800.
    EXPECT_NEAR(window().renderer().blendedPixels(), 200 * 160 - 160 * 120, 1);
}

TEST_F(Drawing, WhatAnOpaquePictureHidesRightAcrossTheStageIsNotDrawnBelowIt) {
    // A cake across the foot of the stage, opaque but for its icing, between a veil that it hides and a ribbon over it.
    Bitmap cake{480, 200, Pixel::of(RED)};
    cake.copyPixels({480, 10, Pixel{0, 128, 0, 128}}, 0, 0);
    const TextureAtlas atlas{Texture::fromBitmap(cake), WholeAndCut::regions(cake, R"(opaqueInside="1 11 478 188")")};
    stage().add<Quad>(STAGE_SIZE, Colour::rgb(0x336699));
    // The veil covers the stage at half opacity, so the tally of blended pixels tells how many of
    // its rows were drawn.
    stage().add<Quad>(STAGE_SIZE, Colour::rgb(0x0000FF, 0.5F));
    auto* picture = stage().add<Image>(atlas.texture("whole"));
    stage().add<Quad>(Size{480, 50}, Colour::rgb(0x00FF00, 0.5F))->setY(700);

    struct Case {
        float x;
        double blended;
    };
    // Laid texel on pixel, its inside takes in the opaque pixel around it and so hides the veil right across; laid
    // between pixels, it hides nothing right across, and half a column of it falls off the stage.
    for (const Case& laid : {Case{0, 480 * 610 + 480 * 10 + 480 * 50},
                             Case{0.5F, 480 * 800 + (480 * 200 - 478 * 188) - 200 * 0.5 + 480 * 50}}) {
        picture->setPosition(laid.x, 600);
        picture->setTexture(atlas.texture("whole"));
        const Bitmap whole = screenshot();
        // In turn: the veil over the backdrop, the cake's opaque red with no trace of the veil,
        // and half green over that red.
        EXPECT_THAT(whole.at(10, 300), Is(0x1A33CC));
        EXPECT_THAT(whole.at(10, 650), Is(0xFF0000));
        EXPECT_THAT(whole.at(10, 720), Is(0x808000));
        picture->setTexture(atlas.texture("cut"));
        EXPECT_LE(largestDifference(screenshot(), whole), 1) << laid.x;
        EXPECT_NEAR(window().renderer().blendedPixels(), laid.blended, 1) << laid.x;
    }
}

TEST_F(Drawing, APaintedMaskShowsItsStrokesAndSurvivesALostContext) {
    RenderTexture strokes{{100, 100}};
    auto* sauce = stage().add<PixelMask>(strokes.texture());
    sauce->setPosition(100, 200);
    sauce->add<Image>(square(RED, 150));
    // Part of the screenshots as well, so the comparison after the new context covers text along
    // with the mask.
    stage().add<TextField>(Size{200, 40}, "Sauce", TextStyle{.size = 30});

    Quad brush{{40, 40}};
    // Hidden, the brush still paints: what is drawn into the texture by hand does not depend on
    // its visibility.
    brush.setVisible(false);
    strokes.draw(brush);
    EXPECT_THAT(screenshot().at(130, 210), Is(0xFF0000));

    // The first stroke covers 0 to 40, so erasing from 20 to 60 takes away its right half. With
    // the mask at (100, 200), the points below are at 10 across in what is left, at 30 in what was
    // erased, and 60 down where nothing was painted.
    brush.setX(20);
    brush.setBlendMode(BlendMode::Erase);
    strokes.draw(brush);
    const Bitmap shot = screenshot();
    EXPECT_THAT(shot.at(110, 210), Is(0xFF0000));
    EXPECT_THAT(shot.at(130, 210), Is(0xFFFFFF));
    EXPECT_THAT(shot.at(110, 260), Is(0xFFFFFF));

    window().renewContext();
    // The painted texture is made by drawing and has no bitmap to load again, so both strokes, the
    // paint and the erasure, have to be back in their order.
    EXPECT_TRUE(screenshot() == shot);

    strokes.clear();
    EXPECT_THAT(screenshot().at(110, 210), Is(0xFFFFFF));
}

TEST_F(Drawing, FiltersTreatAGroupAsOnePicture) {
    auto* group = stage().add<Sprite>();
    // The two squares lie exactly on each other. Taken as one picture they cast a single shadow,
    // half black over white; a shadow from each would darken (25, 25) twice, to about 0x404040.
    group->add<Image>(square(RED));
    group->add<Image>(square(RED));
    group->setFilter(DropShadow{.offset = {10, 10}});
    Bitmap shot = screenshot();
    EXPECT_THAT(shot.at(15, 15), Is(0xFF0000));
    EXPECT_THAT(shot.at(25, 25), Is(0x808080));

    group->setFilter(ColourMatrix::saturation(-1));
    // Without saturation, red becomes a grey of its weight in brightness, about 0.3 of 255, or
    // 0x4C.
    EXPECT_THAT(screenshot().at(15, 15), Is(0x4C4C4C));
    // The stage's filter takes in what the group's filter made: half of 0x4C is 0x26, and for blue
    // (0x4C + 0xFF) / 2 is 0xA6.
    stage().setFilter(ColourMatrix::tint(BLUE, 0.5F));
    EXPECT_THAT(screenshot().at(15, 15), Is(0x2626A6));
}

TEST_F(Drawing, AShadowsLayerIsNoLargerThanWhatItHoldsAndLooksTheSameAnywhere) {
    auto* group = stage().add<Sprite>();
    group->add<Image>(square(RED));
    auto* far = group->add<Image>(square(BLUE));
    far->setPosition(100, 60);
    far->setRotation(20);
    group->setFilter(DropShadow{.offset = {10, 10}});
    // Cropped to the group and its shadow, so that the same crop taken around the moved group can
    // be compared with it.
    const Bitmap atCorner = screenshot().cropped({0, 0, 160, 120});

    // Moved by whole pixels, so an exact match can be asked for.
    group->setPosition(300, 500);
    const Bitmap shot = screenshot();
    EXPECT_TRUE(shot.cropped({300, 500, 160, 120}) == atCorner);
    EXPECT_THAT(shot.at(315, 515), Is(0xFF0000));
    EXPECT_THAT(shot.at(325, 525), Is(0x808080));
    EXPECT_THAT(shot.at(350, 540), Is(0xFFFFFF)) << "between the two, where the layer is empty";
    // The two squares in the layer, and the layer three times, but only around them.
    EXPECT_LT(window().renderer().blendedPixels(), 800 + 3 * 2 * 40 * 48);

    Painter painter;
    DrawList list;
    painter.begin(list, STAGE_SIZE);
    // Rendered by itself into a list, the group leaves one batch, whose page is the layer. Its
    // size is held against the group's bounds, far less than the stage's 480 by 800.
    group->render(painter, {});
    ASSERT_EQ(list.batches().size(), 1U);
    const TexturePage& layer = *list.batches().front().page;
    EXPECT_LE(layer.width(), 160);
    EXPECT_LE(layer.height(), 128);
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenItWouldLookDifferent) {
    Compositor& compositor = runtime().host().compositor();
    // True where the compositor drew a frame, false where it kept the one it had. Calling it also
    // takes note of the present state, so each call answers for the changes since the one before.
    const auto drawn = [&compositor] { return compositor.show(STAGE_SIZE); };
    RenderTexture board{{40, 40}};
    auto* group = stage().add<Sprite>();
    group->add<Image>(board.texture());
    auto* piece = group->add<Image>(square(RED));
    group->setFilter(DropShadow{.offset = {10, 10}});
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn()) << "nothing changed";

    piece->setX(5);
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    // The piece now spans 5 to 25 and its shadow 15 to 35. At the old place the shadow ended at
    // 30, so x = 32 is dark only if the layer was drawn afresh.
    EXPECT_THAT(screenshot().at(32, 25), Is(0x808080)) << "the shadow follows what moved under it";

    // The same quads, but one of their pictures was painted on: the frame and the shadow under it change.
    Quad stroke{{40, 40}, BLUE};
    // No display object on the stage is touched here: only the content of a texture that one of
    // them shows has changed.
    board.draw(stroke);
    EXPECT_TRUE(drawn());
    // The board and the piece in the layer, and the layer three times at the board's size, with a pixel around it
    // for the two copies of the shadow. The stroke is opaque.
    EXPECT_DOUBLE_EQ(window().renderer().blendedPixels(), 1600 + 400 + 1600 + 2 * 42 * 42);
    EXPECT_DOUBLE_EQ(window().renderer().opaquePixels(), 1600);
    EXPECT_FALSE(drawn());
    const Bitmap shot = screenshot();
    // The board is 40 by 40 and now opaque, so it covers (2, 35), and its shadow reaches from 10
    // to 50.
    EXPECT_THAT(shot.at(2, 35), Is(0x0000FF));
    EXPECT_THAT(shot.at(45, 45), Is(0x808080));

    // Forces a frame without a change to the scene. The filter's layer is still good, so the 1,600
    // + 400 pixels that filled it before are missing from the tally.
    compositor.showAnew();
    EXPECT_TRUE(drawn()) << "a window that lost its picture gets it again";
    EXPECT_DOUBLE_EQ(window().renderer().blendedPixels(), 1600 + 2 * 42 * 42)
        << "only the layer, laid down three times";
    window().renewContext();
    EXPECT_TRUE(drawn()) << "and so does a new graphics context";
    EXPECT_FALSE(drawn());
}

TEST_F(Drawing, WhatChangesUnderACoverOverTheWholeWindowIsNotDrawnAgain) {
    Compositor& compositor = runtime().host().compositor();
    const auto drawn = [&compositor] { return compositor.show(STAGE_SIZE); };
    auto* below = stage().add<Image>(square(RED));
    // The classic layer lies over the stage, so an opaque quad of the stage's size hides whatever
    // the stage shows.
    auto* cover = runtime().classic().add<Quad>(STAGE_SIZE, BLUE);
    auto* above = runtime().classic().add<Quad>(Size{10, 10}, Colour::rgb(0x00FF00));
    EXPECT_TRUE(drawn());

    below->setX(30);
    EXPECT_FALSE(drawn()) << "moved under the cover";
    stage().add<Image>(square(WHITE, 30));
    EXPECT_FALSE(drawn()) << "a picture added under it";
    above->setX(5);
    EXPECT_TRUE(drawn()) << "moved over it";
    EXPECT_THAT(screenshot().at(8, 5), Is(0x00FF00));
    cover->setColour(WHITE);
    EXPECT_TRUE(drawn()) << "the cover itself";

    // Where anything below shows through, a change below is drawn.
    cover->setAlpha(0.99F);
    // Shown once after each change to the cover, so that the answer after the next move speaks for
    // the move alone.
    EXPECT_TRUE(drawn());
    below->setX(40);
    EXPECT_TRUE(drawn()) << "a cover that lets a little through";
    cover->setAlpha(1);
    cover->setSize({STAGE_SIZE.width, STAGE_SIZE.height - 1});
    EXPECT_TRUE(drawn());
    // At a height of ten, the square now reaches the last row, the one that the cover leaves open.
    below->setY(STAGE_SIZE.height - 10);
    EXPECT_TRUE(drawn()) << "a cover a row short";
    cover->setSize(STAGE_SIZE);
    cover->setRotation(1);
    EXPECT_TRUE(drawn());
    below->setY(0);
    EXPECT_TRUE(drawn()) << "a cover that is turned";

    // The moves that were not drawn are not lost: the square shows at its latest place, x = 40 and
    // y = 0, clear of the white one, which ends at 30.
    cover->removeFromParent();
    EXPECT_TRUE(drawn());
    EXPECT_THAT(screenshot().at(45, 5), Is(0xFF0000)) << "what moved below while it was covered";
}

TEST_F(Drawing, EveryChangeToHowSomethingLooksIsCountedAndDrawnButNoOther) {
    Compositor& compositor = runtime().host().compositor();
    auto* group = stage().add<Sprite>();
    auto* quad = group->add<Quad>(Size{30, 30}, BLUE);
    auto* image = group->add<Image>(square(RED));
    auto* text = group->add<TextField>(Size{100, 30}, "tea", TextStyle{.size = 20});
    auto* clip = group->add<Clip>(std::vector{square(RED), square(BLUE)});
    auto* button = group->add<Button>(square(RED));
    auto* masked = group->add<PixelMask>(square(RED, 10));
    masked->add<Quad>(Size{20, 20}, RED);
    auto* sparks = group->add<ParticleSystem>(
        ParticleConfig::fromXml(R"(<all><particles name="Sparks" count="30" life="1" size="4" speed="50"/></all>)",
                                "Sparks"),
        square(RED, 4));
    sparks->setPosition(60, 60);
    runtime().classic().add<Quad>(Size{50, 50}, RED)->setPosition(300, 600);

    // The cases run in this order on one scene, and some rest on earlier ones: what is shown again
    // was hidden just before, and the filter that is cleared was set before. The clip leaves the
    // group part way through, so no later case uses it. A case that counts must both raise the
    // number of changes and lead to a new frame.
    const struct {
        std::string_view change;
        std::function<void()> make;
        bool counts = true;
    } cases[] = {
        {"moved", [&] { image->setPosition(5, 6); }},
        {"moved by",
         [&] {
             quad->moveBy({1, 0});
         }},
        {"pivot",
         [&] {
             image->setPivot({10, 10});
         }},
        {"scaled", [&] { image->setScaleY(2); }},
        {"turned", [&] { image->setRotation(0.5F); }},
        {"faded", [&] { image->setAlpha(0.5F); }},
        {"hidden", [&] { text->setVisible(false); }},
        {"shown again", [&] { text->setVisible(true); }},
        {"blended", [&] { image->setBlendMode(BlendMode::Add); }},
        {"filtered", [&] { group->setFilter(ColourMatrix::saturation(-1)); }},
        {"unfiltered", [&] { group->clearFilter(); }},
        {"clipped",
         [&] {
             group->setClipRect(Rect{0, 0, 200, 200});
         }},
        {"recoloured", [&] { quad->setColour(RED); }},
        {"resized",
         [&] {
             quad->setSize({40, 40});
         }},
        {"another picture", [&] { image->setTexture(square(BLUE)); }},
        {"stretched picture", [&] { image->stretchTexture(square(RED, 10)); }},
        {"new text", [&] { text->setText("milk"); }},
        {"text colour", [&] { text->setColour(RED); }},
        {"text box",
         [&] {
             text->setBox({60, 30});
         }},
        {"clip frame", [&] { clip->setCurrentFrame(1); }},
        {"button disabled", [&] { button->setEnabled(false); }},
        {"mask moved", [&] { masked->mask().setX(5); }},
        {"child added",
         [&] {
             group->add<Quad>(Size{10, 10}, RED);
         }},
        {"brought to front", [&] { group->bringToFront(*quad); }},
        {"child removed", [&] { group->removeChild(*clip); }},
        {"particles",
         [&] {
             // Puts out particles for a tenth of a second. The wait lets time pass, as without it
             // no particle would have appeared.
             sparks->start(0.1s);
             player.wait(0.1s);
         }},
        {"particles living out their time", [&] { player.wait(1.5s); }},
        {"screen resized",
         [&] {
             // No object is touched, but everything is drawn at another size, so this counts as a
             // change as well.
             runtime().host().resizeScreen({960, 1600});
         }},
        {"the same place", [&] { image->setPosition(image->position()); }, false},
        {"the same look",
         [&] {
             // Each setter is given the value it already has, and must notice this rather than
             // count the call.
             quad->setColour(quad->colour());
             text->setText(text->text());
             group->setVisible(true);
             image->setScaleX(image->scaleX());
         },
         false},
        {"time passing for what stands still", [&] { player.wait(2s); }, false},
    };
    // Gets the first frame out of the way, since it is drawn in any event and would hide what the
    // first case does.
    EXPECT_TRUE(compositor.show(STAGE_SIZE));
    for (const auto& [change, make, counts] : cases) {
        const std::uint64_t before = DisplayObject::changes();
        make();
        EXPECT_EQ(DisplayObject::changes() != before, counts) << change;
        EXPECT_EQ(compositor.show(STAGE_SIZE), counts) << change;
        // The frame just shown has taken up the change, so asking again must draw nothing. This
        // also leaves the next case a clean start.
        EXPECT_FALSE(compositor.show(STAGE_SIZE)) << change;
    }
}

TEST_F(Drawing, TheStageIsCapturedAtOnePixelAPointWithoutTheLayersAbove) {
    // Twice the stage's 480 by 800 each way, so a capture in screen pixels would come out at
    // double the size asked for.
    runtime().host().resizeScreen({960, 1600});
    auto* window = stage().add<Sprite>();
    window->add<Quad>(Size{600, 800}, RED);
    // Leaves only the rows from 110 to 130 of the red quad.
    window->setClipRect(Rect{0, 110, 600, 20});
    runtime().classic().add<Quad>(Size{960, 1600}, BLUE);

    // The area starts at (460, 100), so the clip shows in its rows 10 to 29, and rows 9 and 30 lie
    // just outside. The stage ends at x = 480, which makes column 19 the last one on it, although
    // the red quad runs on to 600.
    const Bitmap photo = runtime().captureStage({460, 100, 40, 50});
    EXPECT_EQ(photo.area(), (Rect{0, 0, 40, 50}));
    EXPECT_THAT(photo.at(19, 10), Is(0xFF0000));
    EXPECT_THAT(photo.at(19, 9), Is(0xFFFFFF));
    EXPECT_THAT(photo.at(19, 30), Is(0xFFFFFF));
    EXPECT_THAT(photo.at(20, 10), Is(0xFFFFFF)) << "outside the stage";
}

} // namespace
