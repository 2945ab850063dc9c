/*
 * Drives pictures from a worker thread's decoding to their upload into textures, and checks what
 * each frame may and may not do on the way. The usual path is that a page gets a loader or band
 * opener, the residency takes it by a preload or because something draws it, and the page's copy
 * is then inspected between frames. Held loaders block on a gate, so a test can look at the state
 * before any pixel is read and open the gate when it chooses. Some tests skip the compositor and
 * take rows straight from a decoder, while the later fixture moves time and frames on together to
 * see pages leave the driver and come back.
 */
#include "engine/render/PictureDecoder.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/Codec.h"
#include "engine/render/Filter.h"
#include "engine/render/GlTexture.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <limits>
#include <mutex>
#include <ranges>
#include <thread>

namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr Colour HALF_RED = Colour::rgb(0xFF0000, 0.5F);
// As the limit handed to `take` it sets no bound, but a result still refers to a single band, so
// callers loop until the count is 0.
constexpr std::size_t ALL = std::numeric_limits<std::size_t>::max();

// Red at half opacity over white keeps red at 255 and leaves green and blue at 255 * 0.5, about
// 128; the margin of 2 allows for rounding. The unary plus prints the channels as numbers instead
// of characters.
MATCHER(IsHalfRedOnWhite, "") {
    *result_listener << "which is " << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
    return arg.r == 255 && std::abs(arg.g - 128) <= 2 && std::abs(arg.b - 128) <= 2;
}

/// As wide as a band reader's picture is, so that a row has a shade of its own.
constexpr int SHADED_WIDTH = 64;

/// Pictures that are read on whichever thread asks, each when the test lets them, and that note where they were read.
class HeldPictures {
public:
    // Opens the gate when a test ended early, for example at a failed assertion, so that no reader
    // stays blocked on it.
    ~HeldPictures() { letGo(); }

    // The loader keeps a pointer to this object, so it must not run once the object is gone.
    [[nodiscard]] TexturePage::Loader loader(Colour colour) {
        return [this, colour] {
            // Waits before it takes the mutex; otherwise a held loader would also block `readOn`
            // and every other reader.
            _gate.wait();
            ++_started;
            const std::scoped_lock lock{_mutex};
            _readOn.push_back(std::this_thread::get_id());
            return Bitmap{4, 4, Pixel::of(colour)};
        };
    }

    /// Rows of shades, as `rowsOfShades` gives them.
    [[nodiscard]] TexturePage::BandOpener bands(int height) {
        // Every opening makes a fresh counter, so a picture opened again starts at row 0. The
        // counter is shared, so copies of one reader go on from the same row.
        return [this, height] {
            auto next = std::make_shared<int>(0);
            return TexturePage::BandReader{
                SHADED_WIDTH, height, [this, next](std::span<Pixel> rows) {
                    // Counted before the gate, so a test can see that a worker has arrived while
                    // it is still held there.
                    ++_entered;
                    _gate.wait();
                    {
                        // One entry for each call, so a picture read in three bands leaves three
                        // entries.
                        const std::scoped_lock lock{_mutex};
                        _readOn.push_back(std::this_thread::get_id());
                    }
                    // The shade is the row's number in the whole picture, cut to eight bits: with
                    // 100 rows already read, pixel 130 lies in row 100 + 130 / 64 = 102, and row
                    // 300 has shade 44. The span must hold whole rows, or the counter would fall
                    // behind.
                    for (std::size_t i = 0; i < rows.size(); ++i)
                        rows[i] = {static_cast<std::uint8_t>(*next + i / SHADED_WIDTH), 0, 0, 255};
                    *next += static_cast<int>(rows.size() / SHADED_WIDTH);
                }};
        };
    }

    void letGo() {
        // A promise may be set only once, and a second `set_value` would throw; the flag lets both
        // a test and the destructor call this. The flag is a plain bool, so the calls must not
        // overlap: tests that open the gate from another thread join it before the fixture goes.
        if (!std::exchange(_open, true))
            _opening.set_value();
    }
    /// How often a band reader began to read.
    [[nodiscard]] int entered() const { return _entered; }
    // Gives a copy made under the lock, so the caller can go through it while workers add to the
    // list.
    [[nodiscard]] std::vector<std::thread::id> readOn() {
        const std::scoped_lock lock{_mutex};
        return _readOn;
    }

private:
    std::promise<void> _opening;
    // Made from `_opening`, which therefore has to be declared before it.
    std::shared_future<void> _gate = _opening.get_future().share();
    bool _open = false;
    std::atomic<int> _started = 0;
    std::atomic<int> _entered = 0;
    std::mutex _mutex;
    std::vector<std::thread::id> _readOn;
};

/// For the workers, however busy the machine is.
void waitUntil(const std::function<bool()>& done) {
    // The limit only keeps a broken test from hanging; a passing one leaves within about 10 ms of
    // the condition coming true.
    for (const auto deadline = std::chrono::steady_clock::now() + 60s;
         !done() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(10ms);
    // Asks once more, so the condition has to stay true once it is. A fatal failure here returns
    // from this helper alone; callers that must not go on wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(done());
}

// Goes through the bitmap's own premultiplying, so that expected values are rounded as it rounds
// them.
Pixel premultiplied(Colour colour) {
    Bitmap pixel{1, 1, Pixel::of(colour)};
    pixel.premultiply();
    return pixel.at(0, 0);
}

/// A picture many bands deep, with opacity that premultiplying changes.
Bitmap tallPicture() {
    Bitmap picture{1024, 4096};
    // Alpha runs from 128 in row 0 to 255 in row 127 and starts again at 128 in row 128, so no
    // pixel is fully transparent and nearly every row is changed by premultiplying.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(128 + y % 128)};
    return picture;
}

/// A picture for reading in bands, whose rows are shades of red from the top.
TexturePage::BandOpener rowsOfShades(int height) {
    // The same rows as `HeldPictures::bands` gives, but without a gate or any record of the
    // reading thread.
    return [height] {
        auto next = std::make_shared<int>(0);
        return TexturePage::BandReader{
            SHADED_WIDTH, height, [next](std::span<Pixel> rows) {
                for (std::size_t i = 0; i < rows.size(); ++i)
                    rows[i] = {static_cast<std::uint8_t>(*next + i / SHADED_WIDTH), 0, 0, 255};
                *next += static_cast<int>(rows.size() / SHADED_WIDTH);
            }};
    };
}

/// The page as the renderer draws it texel on pixel, over black.
Bitmap drawn(const Texture& picture) {
    // Draws without the stage: the painter only records into the list, and `capture` carries the
    // list out. A page that is not up yet has to be brought up during this call, so a failure to
    // read it comes out of here.
    DrawList list;
    Painter painter;
    painter.begin(list, picture.size());
    painter.drawImage(picture, picture.texels(), {});
    return test::Harness::window().renderer().capture(list, picture.size(), BLACK);
}

/// Where two pictures first differ, by row; -1 where they do not.
int firstDifferentRow(const Bitmap& one, const Bitmap& other) {
    // A different area counts as a difference in row 0, and it must be ruled out first because the
    // rows below are cut from both pictures with the width of `one`.
    if (one.area() != other.area())
        return 0;
    const auto width = static_cast<std::size_t>(one.width());
    for (int y = 0; y < one.height(); ++y)
        if (!std::ranges::equal(one.pixels().subspan(y * width, width), other.pixels().subspan(y * width, width)))
            return y;
    return -1;
}

class PictureDecoding : public test::EngineTest {
protected:
    // Runs the compositor for one step. The tests read true as a frame drawn and false as nothing
    // on the stage to redraw; uploads go on in either case.
    static bool shown() { return runtime().host().compositor().show(STAGE_SIZE); }
    // As a member of the derived class it is destroyed before the engine's fixture, so the gate is
    // open by the time that is torn down.
    HeldPictures pictures;
};

TEST_F(PictureDecoding, PreloadedPagesAreReadBesideTheFramesAndUploadedOneAFrameAfter) {
    const auto page = std::make_shared<TexturePage>(4, 4, pictures.loader(HALF_RED));
    const auto second = std::make_shared<TexturePage>(4, 4, pictures.loader(WHITE));
    const Texture picture{page, "held"};
    runtime().host().compositor().residency().preload(picture);
    runtime().host().compositor().residency().preload(Texture{second, "second"});
    EXPECT_TRUE(shown());
    EXPECT_TRUE(page->copy().decoding) << "handed over at the first frame";

    pictures.letGo();
    // Both must be decoded before the next frame; otherwise the second page might stay behind
    // because it was slow to decode and not because of the limit on uploads.
    waitUntil([&] { return page->copy().decoding->ready() && second->copy().decoding->ready(); });
    EXPECT_FALSE(page->copy().begun) << "the decoder makes no texture itself";
    EXPECT_FALSE(shown());
    EXPECT_TRUE(page->copy().begun);
    EXPECT_FALSE(page->copy().decoding);
    EXPECT_FALSE(second->copy().begun) << "one upload a frame";
    EXPECT_FALSE(shown());
    EXPECT_TRUE(second->copy().begun);

    stage().add<Image>(picture)->setSize({40, 40});
    EXPECT_THAT(screenshot().at(20, 20), IsHalfRedOnWhite());
    // `Each` also holds for an empty list, so the count after it is what proves that both loaders
    // ran.
    EXPECT_THAT(pictures.readOn(), testing::Each(testing::Ne(std::this_thread::get_id())));
    EXPECT_THAT(pictures.readOn(), testing::SizeIs(2));
    // Comes after the count, since reading the page again adds another entry. The gate stays open,
    // so the second reading does not block.
    window().renewContext();
    EXPECT_THAT(screenshot().at(20, 20), IsHalfRedOnWhite()) << "a new graphics context reads it again";
}

TEST_F(PictureDecoding, APageDrawnBeforeItsDecodeIsDoneShowsItsPixels) {
    const auto page = std::make_shared<TexturePage>(4, 4, pictures.loader(HALF_RED));
    runtime().host().compositor().residency().preload(Texture{page, "held"});
    EXPECT_TRUE(shown());
    stage().add<Image>(Texture{page, "held"})->setSize({40, 40});

    // The screenshot blocks this thread until the page is read, so another thread has to open the
    // gate. The pause lets the screenshot start waiting first, and the thread is joined when the
    // test ends.
    std::jthread later{[this] {
        std::this_thread::sleep_for(50ms);
        pictures.letGo();
    }};
    EXPECT_THAT(screenshot().at(20, 20), IsHalfRedOnWhite()) << "drawn once the worker was done";
    // A single entry means that drawing waited for the preload's decoding instead of reading the
    // page a second time.
    EXPECT_THAT(pictures.readOn(), testing::SizeIs(1));

    // One that nobody preloaded is read by a worker all the same, while the frame waits.
    const auto unannounced = std::make_shared<TexturePage>(4, 4, pictures.loader(HALF_RED));
    // Covers x from 60 to 100, clear of the first image, so the sample at 80 can only come from
    // this page.
    auto* drawnUnannounced = stage().add<Image>(Texture{unannounced, "unannounced"});
    drawnUnannounced->setSize({40, 40});
    drawnUnannounced->setX(60);
    EXPECT_THAT(screenshot().at(80, 20), IsHalfRedOnWhite());
    EXPECT_THAT(pictures.readOn(), testing::SizeIs(2));
    EXPECT_THAT(pictures.readOn(), testing::Each(testing::Ne(std::this_thread::get_id())));
}

TEST_F(PictureDecoding, AHurriedPictureIsDecodedToTheEndByAWorkerThatLeavesAnotherForIt) {
    PictureDecoder decoder;
    // Rows of a shaded picture that fill exactly one band, so heights given as multiples of it
    // split into whole bands.
    constexpr int BAND_ROWS = static_cast<int>(PendingPicture::BAND_PIXELS / SHADED_WIDTH);
    std::vector<std::shared_ptr<PendingPicture>> waitingForRoom;
    // One picture for each of the decoder's workers. Four bands are more than a worker decodes
    // ahead, so both stop partway with nobody taking their rows.
    for (int picture = 0; picture < 2; ++picture)
        waitingForRoom.push_back(decoder.decode({}, rowsOfShades(4 * BAND_ROWS)));
    waitUntil(
        [&] { return std::ranges::all_of(waitingForRoom, [](const auto& picture) { return picture->ready(); }); });

    // Every worker now waits for room in a picture of its own, and this one is not begun.
    constexpr int BANDS = 3;
    // The loader is left empty because the picture is read through the band opener.
    const auto wanted = decoder.decode({}, pictures.bands(BANDS * BAND_ROWS));
    decoder.hurry(*wanted);
    // The gate is still shut and nothing has been taken, so a reader that has been entered shows
    // that `hurry` alone brought a worker here.
    ASSERT_NO_FATAL_FAILURE(waitUntil([this] { return pictures.entered() > 0; }));
    pictures.letGo();
    // Decoded to the end without waiting for the rows to be taken.
    ASSERT_NO_FATAL_FAILURE(
        waitUntil([&] { return wanted->mostHeld() >= BANDS * PendingPicture::BAND_PIXELS * sizeof(Pixel); }));
    int row = 0;
    // `top` counts rows in the whole picture and `first` rows within the band. Comparing both with
    // the running count catches a band that is skipped, repeated or out of order.
    for (auto rows = wanted->take(ALL); rows.count > 0; rows = wanted->take(ALL)) {
        ASSERT_EQ(rows.top, row);
        ASSERT_EQ(rows.band->at(0, rows.first).r, static_cast<std::uint8_t>(row));
        row += rows.count;
    }
    EXPECT_EQ(row, BANDS * BAND_ROWS);
    // One entry for each band. Had `take` read a band itself, this thread's id would be among
    // them.
    EXPECT_THAT(pictures.readOn(), testing::SizeIs(BANDS));
    EXPECT_THAT(pictures.readOn(), testing::Each(testing::Ne(std::this_thread::get_id())))
        << "the taker waited for the worker";
    // Its first rows are still there to take, so the worker that left it for the hurried picture
    // threw nothing away.
    EXPECT_EQ(waitingForRoom.front()->take(ALL).top, 0) << "and the others were left whole";
}

TEST_F(PictureDecoding, ALargePictureGoesUpInBandsOverFramesAndIsFinishedWhenDrawnSooner) {
    // Three bands of rows, each of its own colour; the last is only a few rows deep.
    constexpr int WIDTH = 1024;
    constexpr int BAND = static_cast<int>(Residency::UPLOAD_PIXELS / WIDTH);
    // Static so that the lambda below can use it without capturing it.
    static constexpr std::array<std::pair<int, std::uint32_t>, 3> BANDS{
        {{0, 0xFF0000}, {BAND, 0x00FF00}, {2 * BAND, 0x0000FF}}};
    const auto tall = [] {
        Bitmap picture{WIDTH, 2 * BAND + 4};
        // Each fill runs to the end of the picture and the next one paints over its lower part, so
        // the tops must ascend: red keeps the first `BAND` rows, green the next, and blue the last
        // four.
        for (const auto& [top, colour] : BANDS)
            std::ranges::fill(picture.pixels().subspan(static_cast<std::size_t>(top) * WIDTH),
                              Pixel::of(Colour::rgb(colour)));
        return picture;
    };
    // Leaves the page decoded and about to go up. The frame has to come before the wait, because
    // `decoding` is not set until a frame hands the page to the decoder.
    const auto waitingToGoUp = [this](const std::shared_ptr<TexturePage>& page) {
        runtime().host().compositor().residency().preload(Texture{page, "tall"});
        (void)shown();
        waitUntil([&] { return page->copy().decoding->ready(); });
    };

    const auto page = std::make_shared<TexturePage>(WIDTH, 2 * BAND + 4, tall);
    waitingToGoUp(page);
    int frames = 0;
    // With `BAND` rows a frame, 2 * BAND + 4 rows go up as BAND, BAND and 4, which makes three
    // frames. The bound of 10 ends the loop if the page never gets there.
    for (; !page->copy().begun && frames < 10; ++frames)
        (void)shown();
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(page->copy().decoding) << "the pixels are let go once they are up";

    const auto drawnSooner = std::make_shared<TexturePage>(WIDTH, 2 * BAND + 4, tall);
    waitingToGoUp(drawnSooner);
    (void)shown();
    EXPECT_EQ(drawnSooner->copy().rowsArrived, BAND);
    const Texture whole{drawnSooner, "tall"};
    // Each image shows the top four rows of one band. Only the first band is up at this point, so
    // the other two are right only if drawing finishes the upload first.
    for (std::size_t band = 0; band < BANDS.size(); ++band) {
        auto* image = stage().add<Image>(whole.region("band", {0, static_cast<float>(BANDS[band].first), WIDTH, 4}));
        image->setSize({40, 40});
        image->setX(40.F * static_cast<float>(band));
    }
    const Bitmap screen = screenshot();
    for (std::size_t band = 0; band < BANDS.size(); ++band)
        EXPECT_EQ(screen.at(20 + 40 * static_cast<int>(band), 20), Pixel::of(Colour::rgb(BANDS[band].second)))
            << "band " << band;
    EXPECT_TRUE(drawnSooner->copy().begun);
}

TEST_F(PictureDecoding, AFilePageGoesUpInBandsAndIsNeverHeldWhole) {
    Bitmap expected = tallPicture();
    const std::string path = dataDir.write("tall.png", encodePng(expected));
    expected.premultiply();
    // Over black a premultiplied colour stays as it is, and the result is opaque: a channel of 200
    // at alpha 128 shows as about 100. The alpha may be overwritten only after premultiplying has
    // used it.
    for (Pixel& pixel : expected.pixels())
        pixel.a = 255; // Laid over black.
    const std::size_t band = PendingPicture::BAND_PIXELS * sizeof(Pixel);
    // Makes sure that the picture is deep enough for the limit on `mostHeld` below to mean
    // something; a shallow one could be held whole and still pass.
    ASSERT_GE(expected.pixels().size_bytes(), 8 * band);

    enum class Way { DrawnFirst, DrawnWhileGoingUp, Preloaded };
    for (const auto& [way, name] :
         {std::pair{Way::DrawnFirst, "drawn first"}, std::pair{Way::DrawnWhileGoingUp, "drawn while it goes up"},
          std::pair{Way::Preloaded, "preloaded"}}) {
        const Texture picture = Texture::fromFile(path);
        // A reference, so the checks below follow the page's state as frames go by.
        const TexturePage::Copy& copy = picture.page()->copy();
        if (way != Way::DrawnFirst) {
            runtime().host().compositor().residency().preload(picture);
            (void)shown();
            waitUntil([&] { return copy.decoding->mostHeld() >= PendingPicture::BANDS_AHEAD * band; });
            // Time for a worker that ran on to decode more than it should; the band it began may take longer.
            std::this_thread::sleep_for(100ms);
            // With a band ready, a single frame puts up some of the rows but not all, which is the
            // halfway state that the second way draws from.
            waitUntil([&] { return copy.decoding->ready(); });
            (void)shown();
            EXPECT_GT(copy.rowsArrived, 0) << name;
            EXPECT_LT(copy.rowsArrived, expected.height()) << name;
        }
        // `shown()` comes first in the condition, so every poll also steps a frame and moves the
        // upload on.
        if (way == Way::Preloaded)
            waitUntil([&] { return shown() || copy.begun; });
        EXPECT_EQ(copy.begun, way == Way::Preloaded) << name;
        EXPECT_EQ(firstDifferentRow(drawn(picture), expected), -1) << name;
        // The upper limit alone would also pass for a page whose held bytes were never counted.
        EXPECT_GT(copy.mostHeld, 0U) << name;
        EXPECT_LE(copy.mostHeld, (PendingPicture::BANDS_AHEAD + 1) * band) << name;
        if (way == Way::Preloaded) {
            window().renewContext();
            EXPECT_EQ(firstDifferentRow(drawn(picture), expected), -1) << "a new graphics context reads it again";
        }
    }
}

TEST_F(PictureDecoding, AFileCutShortFailsWhereItGoesUp) {
    const std::string whole = encodePng(tallPicture());
    // The first half keeps the head of the file, so `fromFile` still succeeds and the error
    // appears only when the missing rows are wanted.
    const std::string path = dataDir.write("cut.png", whole.substr(0, whole.size() / 2));
    const auto cutShort = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cut.png"));

    const Texture drawnFirst = Texture::fromFile(path);
    EXPECT_THAT([&] { (void)drawn(drawnFirst); }, cutShort);
    EXPECT_FALSE(drawnFirst.page()->copy().texture) << "read anew when it is next wanted";

    const Texture preloaded = Texture::fromFile(path);
    runtime().host().compositor().residency().preload(preloaded);
    // The worker's failure has to come out of a frame on this thread. If none throws within the
    // deadline the loop just ends, and the matcher fails because nothing was thrown.
    EXPECT_THAT(
        [] {
            for (const auto deadline = std::chrono::steady_clock::now() + 60s;
                 std::chrono::steady_clock::now() < deadline;) {
                (void)shown();
                std::this_thread::sleep_for(10ms);
            }
        },
        cutShort);
}

/// Pages that can be read again, in the driver only while something may draw them.
class LettingGo : public PictureDecoding {
protected:
    /// Every tick drawn.
    void drawnFor(Seconds time) {
        // Time and frames advance together, one frame after each tick, so a page's undrawn time
        // passes as it would on screen.
        for (int tick = Scheduler::ticksFor(time); tick > 0; --tick) {
            player.wait(TICK);
            (void)shown();
        }
    }
    static bool inDriver(const Texture& picture) { return picture.page()->copy().texture != nullptr; }
    /// Since the test began.
    [[nodiscard]] int lateReturns() const {
        // The residency's count may already stand above zero, so only the difference from the
        // value taken when the fixture was built is given.
        return runtime().host().compositor().residency().lateReturns() - _lateBefore;
    }

    /// No two pixels alike, so that a page that came back otherwise shows.
    static Texture pattern() {
        // 31 * 8 = 248 still fits in eight bits, so red and green name the pixel without wrapping:
        // x = 3, y = 5 gives 24, 40, 99. The tests count on every call giving a page of its own.
        Bitmap picture{32, 32};
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                picture.pixels()[static_cast<std::size_t>(y * 32 + x)] = {static_cast<std::uint8_t>(x * 8),
                                                                          static_cast<std::uint8_t>(y * 8), 99, 255};
        return Texture::fromBitmap(picture, "pattern");
    }

private:
    int _lateBefore = runtime().host().compositor().residency().lateReturns();
};

TEST_F(LettingGo, APageLetGoComesBackOnItsNextUseWithTheSamePixelsEditsIncluded) {
    const Texture plain = pattern();
    // Takes the pattern's loader so that the page can be read again. The edit is not part of what
    // the loader gives, so it has to be laid on again after each reading.
    const auto page = std::make_shared<TexturePage>(32, 32, pattern().page()->loader());
    page->edit(TexturePage::Patch{4, 4, Bitmap{8, 8, Pixel::of(Colour::rgb(0x0000FF))}});
    const Texture edited{page, "edited"};
    auto* first = stage().add<Image>(plain);
    auto* second = stage().add<Image>(edited);
    second->setX(40);
    (void)shown();
    const Bitmap before = screenshot();

    first->setVisible(false);
    second->setVisible(false);
    // Stops 0.2 s short of the limit; the 0.5 s that follow end 0.3 s past it, so the two checks
    // stand on either side of the moment.
    drawnFor(Residency::LET_GO_AFTER - 0.2s);
    EXPECT_TRUE(inDriver(plain) && inDriver(edited)) << "not yet";
    drawnFor(0.5s);
    EXPECT_FALSE(inDriver(plain) || inDriver(edited));
    EXPECT_EQ(lateReturns(), 0);

    first->setVisible(true);
    second->setVisible(true);
    EXPECT_TRUE(screenshot() == before);
    EXPECT_EQ(lateReturns(), 2) << "both were read again as the picture waited";
}

TEST_F(LettingGo, WhatWaitsForPagesThatWereLetGoRunsOnceTheyAreUpAndGoesWithItsOwner) {
    const Texture letGo = pattern();
    // Never in the driver and so never let go, which is why waiting for it alone calls back at
    // once.
    const Texture neverDrawn = pattern();
    auto* image = stage().add<Image>(letGo);
    (void)shown();
    image->setVisible(false);
    drawnFor(Residency::LET_GO_AFTER + 0.5s);
    ASSERT_FALSE(inDriver(letGo));

    Residency& residency = runtime().host().compositor().residency();
    int calls = 0;
    Scope owner;
    residency.whenReady({neverDrawn}, owner, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "at once, as nothing of it was let go";
    residency.whenReady({neverDrawn, letGo}, owner, [&calls] { ++calls; });
    // Adds 100 instead of 1, so a callback that outlived its owner could not be mistaken for the
    // wanted second call.
    Scope gone;
    residency.whenReady({letGo}, gone, [&calls] { calls += 100; });
    gone.clear();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(residency.preloading());
    // The image stays hidden meanwhile, so it is the waiting callback and not a draw that brings
    // the page back.
    waitUntil([&] {
        player.wait(TICK);
        (void)shown();
        return calls > 1;
    });
    EXPECT_TRUE(inDriver(letGo));
    // Runs on for a while, so that a callback fired twice would show in the count.
    drawnFor(0.2s);
    EXPECT_EQ(calls, 2);
    image->setVisible(true);
    (void)shown();
    EXPECT_EQ(lateReturns(), 0);
}

TEST_F(LettingGo, APreloadedPagesTextureIsMadeAheadOfItsPixels) {
    const auto page = std::make_shared<TexturePage>(4, 4, pictures.loader(HALF_RED));
    // Gets the stage's first frame out of the way, so the next step has nothing to draw and is
    // free to prepare the texture.
    EXPECT_TRUE(shown());
    runtime().host().compositor().residency().preload(Texture{page, "ahead"});
    EXPECT_FALSE(shown());
    EXPECT_TRUE(page->copy().texture);
    EXPECT_FALSE(page->copy().begun) << "before its pixels were read";

    pictures.letGo();
    waitUntil([&] { return page->copy().decoding->ready(); });
    (void)shown();
    EXPECT_TRUE(page->copy().begun);
    stage().add<Image>(Texture{page, "ahead"})->setSize({40, 40});
    EXPECT_THAT(screenshot().at(20, 20), IsHalfRedOnWhite());
}

TEST_F(LettingGo, APreloadedPagesTextureIsMadeAsideWhileThingsMoveAndNoTurnOfTheFramesFillsIt) {
    constexpr int SIDE = 1024;
    const auto page = std::make_shared<TexturePage>(SIDE, SIDE, [] { return Bitmap{SIDE, SIDE, Pixel::of(HALF_RED)}; });
    EXPECT_TRUE(shown());
    // A running count, so the test compares it with its value before the preload.
    const std::size_t zeroed = GlTexture::zeroedHere();
    runtime().host().compositor().residency().preload(Texture{page, "aside"});
    // An empty callback scheduled anew for every tick keeps something pending in the scheduler, so
    // the frames never come to rest while the page goes up.
    Scope moving;
    waitUntil([&] {
        moving.after(TICK, [] {});
        player.wait(TICK);
        (void)shown();
        return page->copy().begun;
    });
    // The page has 1024 * 1024 = 1,048,576 pixels; a lower count means that its texture was not
    // filled as a whole in what was counted here.
    EXPECT_LT(GlTexture::zeroedHere() - zeroed, std::size_t{SIDE} * SIDE);

    stage().add<Image>(Texture{page, "aside"})->setSize({40, 40});
    EXPECT_THAT(screenshot().at(20, 20), IsHalfRedOnWhite());
}

TEST_F(LettingGo, WhatIsKeptShownOrDrawnIntoAShownLayerStaysHoweverLong) {
    const Texture kept = pattern();
    const Texture shownStill = pattern();
    const Texture inLayer = pattern();
    const Texture undrawn = pattern();
    // Only `kept` is announced here. `undrawn` is otherwise treated the same, drawn once and then
    // hidden, so it shows that the wait was long enough to let a page go.
    runtime().host().compositor().residency().willDraw({kept});
    auto* keptOnce = stage().add<Image>(kept);
    auto* undrawnOnce = stage().add<Image>(undrawn);
    stage().add<Image>(shownStill)->setX(40);
    auto* shadowed = stage().add<Sprite>();
    shadowed->add<Image>(inLayer);
    shadowed->setY(40);
    (void)shown();
    keptOnce->setVisible(false);
    undrawnOnce->setVisible(false);
    // From now on only the layer's own list draws from it.
    shadowed->setFilter(DropShadow{.offset = {4, 4}});

    drawnFor(3 * Residency::LET_GO_AFTER);
    EXPECT_TRUE(inDriver(kept));
    EXPECT_TRUE(inDriver(shownStill));
    EXPECT_TRUE(inDriver(inLayer));
    EXPECT_FALSE(inDriver(undrawn));
}

TEST_F(LettingGo, AfterKeepingAnewWhatTheNextFrameNoLongerDrawsGoesBeforeTheKeptGoUp) {
    const Texture lastScreens = pattern();
    const Texture stillDrawn = pattern();
    auto* old = stage().add<Image>(lastScreens);
    stage().add<Image>(stillDrawn)->setX(40);
    (void)shown();
    drawnFor(0.1s);

    const auto next = std::make_shared<TexturePage>(4, 4, pictures.loader(WHITE));
    // Both the removal and the new list have to be in place before the frame, since that frame
    // decides which pages are no longer drawn.
    old->removeFromParent();
    runtime().host().compositor().residency().willDraw({Texture{next, "next"}});
    (void)shown();
    EXPECT_FALSE(inDriver(lastScreens)) << "at once, not once it has gone undrawn for a while";
    EXPECT_TRUE(inDriver(stillDrawn));
    // The gate is still shut, so the decoding cannot have finished and must still be visible here.
    EXPECT_TRUE(next->copy().decoding) << "and then the kept began to come up, in the same frame";
    pictures.letGo();
    waitUntil([&] { return next->copy().decoding->ready(); });
    (void)shown();
    EXPECT_TRUE(next->copy().begun);
}

TEST_F(LettingGo, APageThatACoverHidesGoesUpBesideTheFramesAndNotWithThem) {
    // A frame that waited for it would not wait for ever.
    std::jthread later{[this] {
        std::this_thread::sleep_for(100ms);
        pictures.letGo();
    }};
    const auto page = std::make_shared<TexturePage>(4, 4, pictures.loader(HALF_RED));
    stage().add<Image>(Texture{page, "hidden"})->setSize({40, 40});
    // Opaque and as large as the stage, so nothing of the image beneath it can be seen.
    auto* cover = stage().add<Quad>(STAGE_SIZE, WHITE);
    EXPECT_TRUE(shown());
    EXPECT_FALSE(page->copy().begun) << "the frame did not wait for it";
    EXPECT_TRUE(runtime().host().compositor().residency().preloading());

    (void)shown();
    waitUntil([&] { return page->copy().decoding && page->copy().decoding->ready(); });
    (void)shown();
    EXPECT_TRUE(page->copy().begun);

    // So does one that comes while the cover is up, although no frame is drawn for it.
    const auto another = std::make_shared<TexturePage>(4, 4, pictures.loader(HALF_RED));
    auto hidden = std::make_shared<Image>(Texture{another, "hidden too"});
    hidden->setPosition({50, 50});
    // Index 0 puts it below the cover; added at the end it would lie on top and be drawn.
    stage().addChildAt(hidden, 0);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(runtime().host().compositor().residency().preloading());
    (void)shown();
    waitUntil([&] { return another->copy().decoding && another->copy().decoding->ready(); });
    (void)shown();
    EXPECT_TRUE(another->copy().begun);
    cover->setVisible(false);
    EXPECT_THAT(screenshot().at(20, 20), IsHalfRedOnWhite());
    EXPECT_THAT(pictures.readOn(), testing::Each(testing::Ne(std::this_thread::get_id())));
}

TEST_F(PictureDecoding, StoppingWithPicturesInHandOrQueuedLeavesEachOfThemWhole) {
    std::vector<std::shared_ptr<PendingPicture>> pending;
    {
        // Declared before the decoder and so destroyed after it: the decoder begins to stop while
        // the gate is shut, and this thread opens the gate meanwhile. In the opposite order the
        // gate would be open before the stop began.
        std::jthread later;
        PictureDecoder decoder;
        // Two workers hold two of these, so the other four and the white one are still queued when
        // the decoder stops.
        for (int picture = 0; picture < 6; ++picture)
            pending.push_back(decoder.decode(pictures.loader(HALF_RED)));
        pending.push_back(decoder.decode([] { return Bitmap{2, 2, Pixel::of(WHITE)}; }));
        // Every worker holds a picture that it cannot finish, so the rest wait in the queue.
        later = std::jthread{[this] {
            // Long enough for the decoder to have begun to stop, however busy the machine.
            std::this_thread::sleep_for(500ms);
            pictures.letGo();
        }};
        // The decoder stops while its workers still wait.
    }
    // Bands come out premultiplied, so half red is compared in that form; opaque white is the same
    // either way.
    for (const auto& picture : pending | std::views::take(6))
        EXPECT_EQ(picture->take(ALL).band->at(3, 3), premultiplied(HALF_RED));
    EXPECT_EQ(pending.back()->take(ALL).band->at(1, 1), Pixel::of(WHITE));
    EXPECT_THAT(pictures.readOn(), testing::Contains(std::this_thread::get_id()))
        << "what no worker had begun was read when it was wanted";

    // A worker that waits for room to decode further bands stops too, and the rest are read when they are wanted.
    constexpr int ROWS = 5 * static_cast<int>(PendingPicture::BAND_PIXELS / SHADED_WIDTH);
    std::shared_ptr<PendingPicture> halfDone;
    {
        PictureDecoder decoder;
        halfDone = decoder.decode({}, rowsOfShades(ROWS));
        waitUntil([&] { return halfDone->ready(); });
    }
    int row = 0;
    for (auto rows = halfDone->take(ALL); rows.count > 0; rows = halfDone->take(ALL)) {
        ASSERT_EQ(rows.top, row);
        // Looks at every row, as the worker read the first ones and this thread goes on from
        // there; a row lost or read twice at the handover would shift all the shades after it.
        for (int y = 0; y < rows.count; ++y)
            ASSERT_EQ(rows.band->at(0, rows.first + y).r, static_cast<std::uint8_t>(row + y));
        row += rows.count;
    }
    EXPECT_EQ(row, ROWS);

    PictureDecoder failing;
    // Whichever thread runs the loader, its exception has to reach the caller of `take` with the
    // message unchanged.
    auto broken = failing.decode([]() -> Bitmap { throw std::runtime_error("cannot read the picture x.png"); });
    EXPECT_THAT([&broken] { (void)broken->take(ALL); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("x.png")));
}

TEST_F(PictureDecoding, AWorkerLeavesAPictureThatNobodyWantsAnyMore) {
    PictureDecoder decoder;
    std::vector<std::shared_ptr<PendingPicture>> dropped;
    for (int picture = 0; picture < 2; ++picture)
        dropped.push_back(
            decoder.decode({}, rowsOfShades(4 * static_cast<int>(PendingPicture::BAND_PIXELS / SHADED_WIDTH))));
    // Only 64 by 64 pixels, so it is quickly done once a worker is free to begin it.
    const auto wanted = decoder.decode({}, rowsOfShades(SHADED_WIDTH));
    waitUntil([&] { return std::ranges::all_of(dropped, [](const auto& picture) { return picture->ready(); }); });
    // Both workers now wait for room to decode further, so the last waits for one of them to be free.
    dropped.clear();
    // The test's references to the first two are gone and nobody will take their rows. If a worker
    // kept waiting for room in them, this picture would never be begun and the wait would run into
    // its deadline.
    waitUntil([&] { return wanted->ready(); });
}

} // namespace
