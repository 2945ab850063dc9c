/*
 * Checks how pictures are loaded from a server, from the device and from the cache. The widths
 * tell sources apart: usually 8 is the download, 7 a file that must not be used, and 9 a photo on
 * the device. A request stays open until answer() replies to it. The cached and direct fetches
 * report through arrivedWidth, where 0 means that nothing came.
 */
#include "game/util/Pictures.h"

#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "game/base/Single.h"
#include "game/util/ImageLoader.h"
#include "game/util/LoadImage.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace game {
namespace {

/// The pictures here are told apart by their widths.
std::string png(int width) {
    return engine::encodePng(engine::Bitmap{width, 6, {255, 0, 0, 255}});
}

struct Downloads : test::EngineTest {
    Downloads() { awaitsReplies = false; }

    static engine::Storage& files() { return engine::runtime().storage(); }
    [[nodiscard]] std::string url() const { return server.address() + "/picture"; }

    // Replies to the oldest open request, then waits with awaitsReplies switched on so that the
    // picture has arrived when this returns. It is switched off again because tests leave requests
    // open on purpose.
    void answer(const std::string& body, int status = 200) {
        server.next().reply(body, status);
        awaitsReplies = true;
        player.wait(0.1s);
        awaitsReplies = false;
    }

    void fetchCached(const std::string& name, const std::string& address) {
        // Clearing the width first keeps an earlier picture from passing for this one.
        arrivedWidth = 0;
        fetchCachedPicture(scope, {.prefix = "cache.", .name = name}, address, PicturePlace::Thumbnail,
                           [this](const engine::Bitmap& picture) { arrivedWidth = picture.width(); });
    }

    Singles singles;
    test::ScriptedServer server{engine::runtime().http()};
    engine::Texture placeholder = engine::Texture::fromBitmap(engine::Bitmap{40, 30});
    int arrivedWidth = 0;
    // Declared last and so destroyed first, while arrivedWidth, which the callbacks write to,
    // still exists.
    engine::Scope scope;
};

TEST_F(Downloads, AFailureKeepsThePlaceholderAndALaterPictureTakesItsSize) {
    LoadImage image{placeholder, PicturePlace::Photo};
    // Both kinds of failure count: a good picture under status 404, and status 200 with a body
    // that cannot be decoded.
    for (const auto& [body, status] : {std::pair{png(8), 404}, {"no picture", 200}}) {
        image.load(url());
        answer(body, status);
        EXPECT_EQ(image.texture(), placeholder);
    }
    image.load(url());
    answer(png(80));
    EXPECT_EQ(image.texture().width(), 80);
    // The new texture is 80 wide, but the image keeps the 40 of its placeholder.
    EXPECT_EQ(image.width(), 40);
}

TEST_F(Downloads, TheLaterOfTwoLoadsWins) {
    files().write("/sdcard/photo.png", png(9));
    LoadImage image{placeholder, PicturePlace::Photo};
    image.load(url());
    auto first = server.next();
    // The reply is sent but not yet handled when the second load starts, so the old picture
    // arrives during the wait and must be ignored.
    first.reply(png(8));
    image.load("/sdcard/photo.png");
    player.wait(0.5s);
    EXPECT_EQ(image.texture().width(), 9);
}

TEST_F(Downloads, ALoaderKeepsThePixelsForSaving) {
    engine::Image image{placeholder};
    const ImageLoader loader{url(), image};
    // The pixels are empty until the download has arrived.
    EXPECT_FALSE(loader.getBitData());
    answer(png(80));
    EXPECT_EQ(loader.getBitData().value().width(), 80);
    EXPECT_EQ(image.width(), 40);
}

TEST_F(Downloads, APictureIsHeldToTheBudgetOfItsPlace) {
    // A few kilobytes that would take 64 MB once decoded, as one player could plant it for everybody.
    const std::string hugePng = engine::encodePng(engine::Bitmap{4096, 4096});
    // A JPEG over the budget is shown smaller instead of being refused: 2048 becomes 1024 for a
    // photo and 512 for a thumbnail.
    const std::string hugeJpeg = engine::encodeJpeg(engine::Bitmap{2048, 2048}, 90);
    // One column more than 512 by 512, which is enough for a thumbnail to refuse a PNG.
    const std::string justOver = engine::encodePng(engine::Bitmap{513, 512});
    const struct {
        PicturePlace place;
        // The temporaries from png(256) live as long as the array, because brace initialization of
        // an aggregate extends their life. A constructor in this struct would end that.
        const std::string& bytes;
        float shownWidth; ///< 0 for none: the placeholder stays.
    } cases[] = {
        {PicturePlace::Thumbnail, hugePng, 0},    {PicturePlace::Banner, hugePng, 0},
        {PicturePlace::Photo, hugeJpeg, 1024},    {PicturePlace::Thumbnail, hugeJpeg, 512},
        {PicturePlace::Thumbnail, png(256), 256}, {PicturePlace::Thumbnail, justOver, 0},
    };
    for (const auto& [place, bytes, shownWidth] : cases) {
        LoadImage image{placeholder, place};
        image.load(url());
        answer(bytes);
        // The size in bytes names the failing case, since the bytes themselves are not readable.
        EXPECT_EQ(image.texture() == placeholder ? 0 : image.texture().width(), shownWidth) << bytes.size();
    }
}

TEST_F(Downloads, ACachedPictureIsDownloadedOnceAndADamagedOneAgain) {
    // Thirty bytes end inside the PNG header chunk, which runs to byte 33, so the cached file
    // cannot be decoded.
    files().write("cache.a.png", png(7).substr(0, 30));
    fetchCached("a.png", url());
    answer(png(8));
    EXPECT_EQ(arrivedWidth, 8);

    fetchCached("a.png", url());
    // No reply is sent this time, so the 8 can only come from the cache.
    player.wait(0.1s);
    EXPECT_EQ(arrivedWidth, 8);
}

TEST_F(Downloads, WhatIsNoCacheOfAPictureIsNeitherReadNorWaitedForButFetchedAgain) {
    namespace fs = std::filesystem;
    const test::TempDir outside;
    const fs::path elsewhere = outside.write("picture.png", png(7));
    const fs::path cached = files().hostPath("cache.a.png");
    // Each entry puts something other than a plain cached picture under the cache's name. The last
    // one begins with a valid picture 7 wide, followed by 5 MiB and 64 KiB of zeros, so reading
    // just its start would give 7 instead of 8.
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(cached.c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directories(cached / "inside"); }},
        {"a link to a picture", [&] { fs::create_symlink(elsewhere, cached); }},
        {"a link loop", [&] { fs::create_symlink(cached.filename(), cached); }},
        // Sparse: it takes no room on the disk, but 64 GiB of memory if it were read whole.
        {"a huge file",
         [&] {
             // The file has to exist before resize_file can stretch it.
             files().write("cache.a.png", "");
             fs::resize_file(cached, std::uintmax_t{64} << 30);
         }},
        {"a picture and a little more",
         [&] { files().write("cache.a.png", png(7) + std::string((std::size_t{5} << 20) + (64 << 10), '\0')); }},
    };
    // After this write the storage folder surely exists, which mkfifo and the links need.
    files().write("cache.a.png", "");
    // Opening a pipe that nobody writes to can block forever. The alarm then ends the process
    // after 60 seconds instead of letting the test hang.
    alarm(60);
    for (const auto& [what, plant] : plants) {
        // This removes a link itself and not its target. It fails on a folder with content, so
        // each round relies on the fetch having put a plain file there.
        fs::remove(cached);
        plant();
        fetchCached("a.png", url());
        answer(png(8));
        EXPECT_EQ(arrivedWidth, 8) << what;
        // symlink_status does not follow links, so a link to a regular file would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(cached))) << what;
        EXPECT_EQ(files().read("cache.a.png"), png(8)) << what;
    }
    alarm(0);
    // The link must have been replaced and not written through, so its target still holds the old
    // picture.
    EXPECT_EQ(outside.read("picture.png"), png(7));
}

TEST_F(Downloads, APhotoOfTheDeviceIsReadOnlyWhenItIsAFileThatAPhotoCouldBe) {
    namespace fs = std::filesystem;
    files().write("/sdcard/photo.png", png(9));
    files().write("/sdcard/huge.png", "");
    fs::resize_file(files().hostPath("/sdcard/huge.png"), std::uintmax_t{64} << 30);
    // The link leads to a photo that loads well under its own name, so its refusal is due to the
    // link alone.
    fs::create_symlink(files().hostPath("/sdcard/photo.png"), files().hostPath("/sdcard/link.png"));
    for (const auto& [path, width] :
         {std::pair{"/sdcard/photo.png", 9}, {"/sdcard/huge.png", 0}, {"/sdcard/link.png", 0}}) {
        bool failed = false;
        arrivedWidth = 0;
        fetchPicture(
            scope, path, PicturePlace::Photo, [this](const engine::Bitmap& picture) { arrivedWidth = picture.width(); },
            [&failed] { failed = true; });
        player.wait(0.1s);
        EXPECT_EQ(arrivedWidth, width) << path;
        // For these paths exactly one outcome is expected: a picture or the failure callback.
        EXPECT_EQ(failed, width == 0) << path;
    }
    // A refused photo belongs to the player and stays where it is, unlike a damaged cache file,
    // which is replaced.
    EXPECT_TRUE(fs::exists(files().hostPath("/sdcard/huge.png")));
}

TEST_F(Downloads, AHostileNameIsShownButNeverTouchesTheDisk) {
    // With the prefix "cache." the name "a/b.png" would lead to this file. A width of 7 or changed
    // content below would show that it was used.
    files().write("cache.a/b.png", png(7));
    for (const char* name : {"a/b.png", "/../../b.png", "a\\b.png", "..", ""}) {
        fetchCached(name, url());
        answer(png(8));
        EXPECT_EQ(arrivedWidth, 8) << name;
    }
    // The folder made above is all there is, so none of the names left a file behind.
    EXPECT_THAT(files().list(""), testing::ElementsAre("cache.a"));
    EXPECT_EQ(files().read("cache.a/b.png"), png(7));
}

TEST_F(Downloads, AServerCannotNameAPhotoOfTheDevice) {
    // The photo exists and can be read, so the 0 below means that the address was refused and not
    // that the file was missing.
    files().write("/sdcard/photo.png", png(9));
    fetchCached("a.png", "/sdcard/photo.png");
    player.wait(0.1s);
    EXPECT_EQ(arrivedWidth, 0);
}

} // namespace
} // namespace game
