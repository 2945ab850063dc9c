/*
 * Copies the baked assets to a temporary folder, spoils one file at a time and compares the
 * message that AssetFolder throws with the exact text expected.
 */
#include "desktop/AssetFolder.h"

#include "support/Harness.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Polls until the check ends; an empty result means no complaint. The try covers the whole body,
// so a fault thrown by the constructor is returned as well.
std::string complaintAbout(const std::string& path) try {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (desktop::AssetFolder folder{path}; !folder.poll();) {
        if (std::chrono::steady_clock::now() > deadline)
            return "still checking after a minute";
        std::this_thread::sleep_for(1ms);
    }
    return {};
} catch (const std::runtime_error& fault) {
    return fault.what();
}

TEST(AssetFolder, NamesAFileThatIsMissingCutShortOrChanged) {
    const test::TempDir dir;
    const fs::path baked = test::Harness::assetDir();
    fs::copy(baked, dir.path(), fs::copy_options::recursive);
    EXPECT_EQ(complaintAbout(dir.path()), "");

    for (const char* name : {"atlases/Deco.png", "rigs/Cook.skeleton.xml", "sounds/coin.wav", "checksums.txt"}) {
        const std::string file = dir.path() + '/' + name;
        fs::remove(file);
        EXPECT_EQ(complaintAbout(dir.path()), "the asset " + file + " is missing");

        std::ofstream{file}.flush();
        EXPECT_EQ(complaintAbout(dir.path()), "the asset " + file + " is damaged");

        fs::copy_file(baked / name, file, fs::copy_options::overwrite_existing);
        // Opening for both reading and writing keeps the contents, so the first byte changes and
        // the length stays.
        std::fstream{file} << '?';
        EXPECT_EQ(complaintAbout(dir.path()), "the asset " + file + " is damaged");

        // Restores the file, so that the next name is the only fault in the folder.
        fs::copy_file(baked / name, file, fs::copy_options::overwrite_existing);
    }
}

} // namespace
