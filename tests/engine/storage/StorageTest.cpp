/*
 * Tries the storage on a real temporary folder, with the real file system's pipes, links, size
 * limits and killed processes. A write goes to a numbered draft beside the file, which then takes
 * the file's name, and most tests look at what is left when that is disturbed. Reading has to tell
 * a missing file, something that is no file and a file that cannot be read from one another,
 * because callers treat them differently.
 */
#include "engine/storage/Storage.h"

#include "support/Damage.h"
#include "support/SyncWatch.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

namespace engine {
namespace {

struct Files : testing::Test {
    test::TempDir dir;
    Storage storage{dir.path()};
};

// The secret lies one level above the private folder, just where "../secret" would lead if it were
// followed. Paths that begin with /sdcard/ go to the shared storage, and all others below
// "storage". A folder that does not exist lists as empty.
TEST_F(Files, PrivateAndSharedStorageLieApartAndNothingLiesOutside) {
    dir.write("secret", "x");
    EXPECT_TRUE(storage.write("save", "1"));
    EXPECT_TRUE(storage.write("/sdcard/PHOTOS/a.jpg", "2"));
    EXPECT_EQ(storage.hostPath("save"), dir.path() + "/storage/save");
    EXPECT_THAT(storage.list("/sdcard/PHOTOS/"), testing::ElementsAre("a.jpg"));
    EXPECT_THAT(storage.list("/sdcard/NONE/"), testing::IsEmpty());
    EXPECT_FALSE(storage.read("../secret"));
    EXPECT_FALSE(storage.write("/sdcard/../secret", ""));
}

// Setting aside renames the file, and the second one gets a number since the plain name is taken.
// A later damaged file thus never costs the player the first.
TEST_F(Files, ADamagedFileNeverReplacesAnEarlierOne) {
    for (const char* bytes : {"first", "second"}) {
        storage.write("save", bytes);
        storage.setAside("save");
    }
    EXPECT_FALSE(storage.exists("save"));
    EXPECT_EQ(storage.read("save.damaged"), "first");
    EXPECT_EQ(storage.read("save.damaged2"), "second");
}

TEST_F(Files, WhatIsNoFileIsToldFromAFileThatCannotBeReadAndNeitherHoldsUpTheReader) {
    namespace fs = std::filesystem;
    const fs::path folder = storage.hostPath("");
    fs::create_directories(folder / "folder" / "inside");
    fs::create_symlink("loop", folder / "loop");
    fs::create_symlink("/dev/zero", folder / "zeros");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    test::makeUnreadable(folder / "unreadable");
    storage.write("save", "0123456789");

    // A reader that waited for the pipe would never come back, and one that read the zeros would fill the memory.
    alarm(60);
    // The flag is true for whatever can never be a save, and false for the unreadable file, which
    // may hold one. In none of these cases are there bytes, and none counts as missing.
    const std::pair<const char*, bool> cases[] = {
        {"folder", true}, {"loop", true}, {"zeros", true}, {"pipe", true}, {"unreadable", false}};
    for (const auto& [name, notAFile] : cases) {
        const auto reading = storage.load(name);
        EXPECT_EQ(reading.notAFile, notAFile) << name;
        EXPECT_FALSE(reading.bytes || reading.missing) << name;
    }
    // The second argument limits how much is read: four of the ten bytes.
    EXPECT_EQ(storage.load("save", 4).bytes, "0123");
    alarm(0);
}

// The first four draft names and the file's own name are taken by things that the storage did not
// make. The write has to find another draft and must replace the link called "save" rather than
// write through it, which the untouched bait shows.
TEST_F(Files, AWriteTakesNoDraftThatItDidNotMakeAndTheStartClearsThemAway) {
    namespace fs = std::filesystem;
    const test::TempDir outside;
    const fs::path bait = outside.write("bait", "the player's own");
    const fs::path folder = storage.hostPath("");
    fs::create_directories(folder);
    fs::create_directories(storage.hostPath("/sdcard/PHOTOS/"));
    ASSERT_EQ(mkfifo((folder / "save.1.part").c_str(), 0600), 0);
    fs::create_directories(folder / "save.2.part" / "inside");
    fs::create_symlink(bait, folder / "save.3.part");
    fs::create_symlink("save.4.part", folder / "save.4.part");
    fs::create_symlink(bait, folder / "save.part");
    fs::create_symlink(bait, folder / "save");

    alarm(60);
    EXPECT_TRUE(storage.write("save", "new"));
    EXPECT_TRUE(storage.write("/sdcard/PHOTOS/a.jpg", "photo"));
    alarm(0);
    EXPECT_EQ(storage.read("save"), "new");
    EXPECT_FALSE(fs::is_symlink(folder / "save"));
    EXPECT_EQ(outside.read("bait"), "the player's own");

    fs::create_symlink(bait, storage.hostPath("/sdcard/PHOTOS/b.jpg.part"));
    storage.sweepDrafts();
    // The sweep removes links and the pipe themselves, never what a link points to. A folder with
    // something in it is not deleted but set aside with its contents.
    EXPECT_THAT(storage.list(""), testing::ElementsAre("save", "save.2.part.damaged"));
    EXPECT_TRUE(fs::is_directory(folder / "save.2.part.damaged" / "inside"));
    EXPECT_THAT(storage.list("/sdcard/PHOTOS/"), testing::ElementsAre("a.jpg"));
    EXPECT_THAT(outside.read("bait"), "the player's own");
}

TEST_F(Files, AKillWhileWritingLeavesTheOldFileOrTheNew) {
    // Different letters and lengths, so a shortened or mixed file equals neither version.
    const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    storage.write("save", versions[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The condition holds in the child alone, which writes without end until it is killed; the
        // parent goes straight past.
        for (unsigned i = 0; writer == 0; ++i)
            storage.write("save", versions[i % 2]);
        // Microseconds, from 0 to 6119 over the thirty rounds, so the kill falls at different
        // points of a write.
        usleep(round * 211);
        kill(writer, SIGKILL);
        // The child must be gone before the file is read, or a write could still be under way.
        waitpid(writer, nullptr, 0);
        const auto found = storage.read("save");
        ASSERT_TRUE(found == versions[0] || found == versions[1]);
    }
}

// The file is synced while it still has its draft name, so its contents are on the disk before
// "save" stands for them. The folder comes second, because the new name is an entry of the folder.
TEST_F(Files, ASavedFileAndTheFolderThatNamesItReachTheDiskBeforeTheWriteReturns) {
    const test::SyncWatch watch;
    ASSERT_TRUE(storage.write("save", "1"));
    EXPECT_THAT(watch.synced(), testing::ElementsAre(storage.hostPath("save.1.part"), dir.path() + "/storage"));
}

TEST_F(Files, AFullDiskLeavesTheOldFile) {
    storage.write("save", "old");
    // Runs in a child process, so the limit of 1000 bytes does not bind the other tests. The
    // signal must be ignored first: by default it would end the process, where now the write of
    // 2000 bytes fails with an error that the storage can report. Exit code 0 means that the write
    // said no.
    const auto writeWithoutRoom = [this] {
        const rlimit room{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        _exit(storage.write("save", std::string(2000, 'n')) ? 1 : 0);
    };
    EXPECT_EXIT(writeWithoutRoom(), testing::ExitedWithCode(0), "Cannot write .*save");
    EXPECT_EQ(storage.read("save"), "old");
    // The half-written draft is cleared away as well.
    EXPECT_THAT(storage.list(""), testing::ElementsAre("save"));
}

} // namespace
} // namespace engine
