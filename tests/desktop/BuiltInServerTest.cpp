/*
 * Starts the built-in server on folders whose database is damaged, odd or not writable, and checks
 * what the player is told and which files are left. The fixture keeps each server it starts and
 * points the game at the newest. Where the database can be moved, it must turn up under a .damaged
 * name with its log, and one toast must say so; where the folder itself refuses writing, the start
 * must throw and leave things as they were. The permission cases switch the thread's file identity
 * and so depend on running as root.
 */
#include "desktop/BuiltInServer.h"

#include "engine/storage/Amf3.h"
#include "engine/storage/Storage.h"
#include "game/extensions/ExtensionIds.h"
#include "game/manager/DataMgr.h"
#include "support/Damage.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/fsuid.h>

#include <filesystem>
#include <list>
#include <optional>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr const char* SAVE = "com.zarn.velmo.data2";
constexpr const char* STARTED_OVER = "Your contest and friend records\ncannot be read, so they start over.";

struct BuiltInServer : test::GameTest {
    // The list keeps the reference valid when later servers are added. The address is set after
    // the constructor has returned, so a failed start leaves the previous one in place.
    desktop::BuiltInServer& startOn(const std::string& folder) {
        auto& server = servers.emplace_back(server::Settings{
            .dataDir = folder,
            .assetDir = assetDir(),
            .clock = [this] { return device.wallTime().time_since_epoch() / 1s; },
            .seed = seed,
        });
        serverAddress = server.get()->address();
        return server;
    }

    // Lists the recorded calls without clearing them, so a test clears them itself before it looks
    // for new ones.
    std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const auto& arguments : device.fakeExtension(game::extensionId::CONTACT).callsOf("ToastMsg"))
            texts.push_back(arguments.at(0).as<std::string>());
        return texts;
    }

    /// They outlast the plays on them.
    std::list<desktop::BuiltInServer> servers;
};

TEST_F(BuiltInServer, ADamagedDatabaseIsKeptAsideWithItsLogAndThePlayerPlaysOnWithTheirSaveAndHearsOfItOnce) {
    const std::string save =
        engine::amf3::encode({engine::amf3::Object{{"nick", {std::string{"Mina"}}}, {"gold", {700.0}}}});
    for (const auto& [what, harm] : test::DATABASE_DAMAGES) {
        const test::TempDir folder;
        harm(folder.path());
        const auto damaged = [&](const char* part) { return folder.path() + "/server.db" + part; };
        const std::string database = folder.read("server.db");
        const bool aFolder = fs::is_directory(damaged(""));
        folder.write("server.db-wal", "a log");
        folder.write("server.db-shm", "");
        // Written before start(), so that the game loads its 700 gold from it.
        engine::runtime().storage().write(SAVE, save);

        auto& server = startOn(folder.path());
        start();
        // Called here and again once the game is up; the check below accepts one toast in all.
        server.tellPlayer();
        player.waitFor("bgPattern");
        player.wait(3.4s);
        pressPlay();
        EXPECT_TRUE(player.sees("cookBtn0001")) << what;
        EXPECT_EQ(game::DataMgr::getInstance().getGold(), 700) << what;
        EXPECT_EQ(engine::runtime().storage().read(SAVE), save) << what;
        server.tellPlayer();
        EXPECT_THAT(toasts(), ElementsAre(STARTED_OVER)) << what;
        device.fakeExtension(game::extensionId::CONTACT).calls.clear();

        EXPECT_EQ(fs::is_directory(damaged(".damaged")), aFolder) << what;
        // EXPECT_TRUE keeps the database's bytes out of the failure message.
        EXPECT_TRUE(folder.read("server.db.damaged") == database) << what;
        EXPECT_EQ(folder.read("server.db.damaged-wal"), "a log") << what;
        // An index of the log, which may be made again from it.
        EXPECT_TRUE(fs::exists(damaged(".damaged-shm"))) << what;
        // A second start in the same folder finds the fresh database, so the news is not repeated.
        startOn(folder.path()).tellPlayer();
        EXPECT_THAT(toasts(), ElementsAre()) << what;
    }
}

/// The files that this thread opens from now on are opened as another user's would be, who may not write root's.
class AsAnotherUser {
public:
    // On Linux this changes file access for the calling thread alone. It needs root, and leaving 0
    // also drops the capabilities that let root pass over permissions; going back to 0 restores
    // them.
    AsAnotherUser() { setfsuid(NOBODY); }
    // A copy's destructor would bring root back while the first object was still in use.
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
    ~AsAnotherUser() { setfsuid(0); }

    static constexpr uid_t NOBODY = 65534;
};

TEST_F(BuiltInServer, ADatabaseThatIsNoFileCannotBeWrittenOrLiesBesideAnothersLogIsKeptAsideAndTheGameStarts) {
    struct Case {
        const char* what;
        void (*make)(const std::string& folder);
        bool anotherUser = false;
    };
    std::vector<Case> cases;
    for (const auto& [what, make] : test::ODD_DATABASE_FILES)
        cases.push_back({what, make});
    cases.push_back({"another user's, which they may not write", test::makeServerDatabase, true});

    for (const auto& [what, make, anotherUser] : cases) {
        const test::TempDir folder;
        make(folder.path());
        const auto path = [&](const char* part) { return folder.path() + "/server.db" + part; };
        // Looks at the entry itself and not at what a link points to, so a moved link must still
        // be a link.
        const auto kind = fs::symlink_status(path("")).type();
        const std::string database = kind == fs::file_type::regular ? folder.read("server.db") : "";
        const std::string log = folder.read("server.db-wal");
        if (anotherUser) {
            // The folder is opened to everyone, so that nobody can rename the entry and make a new
            // database, while the old file itself still refuses writing.
            fs::permissions(folder.path(), fs::perms::all);
            const AsAnotherUser nobody;
            // Checks the premise: if nobody could open the file for writing, the case would prove
            // nothing.
            ASSERT_EQ(open(path("").c_str(), O_RDWR | O_CLOEXEC), -1) << "root's file can be written";
        }

        std::optional<AsAnotherUser> nobody;
        if (anotherUser)
            nobody.emplace();
        desktop::BuiltInServer* server = nullptr;
        EXPECT_NO_THROW(server = &startOn(folder.path())) << what;
        // Goes back to root before the game starts and the files are compared, so only the
        // server's start runs as nobody.
        nobody.reset();
        // After a throw the pointer is still null, and the other cases go on.
        if (!server)
            continue;
        start();
        server->tellPlayer();
        player.waitFor("bgPattern");
        server->tellPlayer();
        EXPECT_THAT(toasts(), ElementsAre(STARTED_OVER)) << what;
        device.fakeExtension(game::extensionId::CONTACT).calls.clear();

        EXPECT_EQ(fs::symlink_status(path(".damaged")).type(), kind) << what;
        EXPECT_TRUE(kind != fs::file_type::regular || folder.read("server.db.damaged") == database) << what;
        EXPECT_TRUE(folder.read("server.db.damaged-wal") == log) << what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("")))) << what;
        EXPECT_EQ(folder.read(test::ELSEWHERE), "") << what;
        startOn(folder.path()).tellPlayer();
        EXPECT_THAT(toasts(), ElementsAre()) << what;
    }
}

TEST_F(BuiltInServer, AFolderThatCannotBeWrittenStopsTheStartWithALineThatSaysSoAndMovesNothing) {
    struct Case {
        const char* what;
        bool database;
        const char* said;
    };
    const Case cases[] = {
        {"an empty folder", false, "cannot make the database "},
        {"a database", true, "and it cannot be moved aside"},
    };
    for (const auto& [what, database, said] : cases) {
        const test::TempDir folder;
        if (database)
            test::makeServerDatabase(folder.path());
        const auto before = folder.read("server.db");
        // This is mode 0755: nobody can list and enter the folder but cannot create or rename
        // anything in it.
        fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        try {
            // Lives inside the try, so a throw destroys it before the handler runs and the checks
            // that follow are made as root.
            const AsAnotherUser nobody;
            startOn(folder.path());
            ADD_FAILURE() << what << " started";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(said)) << what;
        }
        EXPECT_TRUE(folder.read("server.db") == before) << what;
        EXPECT_FALSE(fs::exists(folder.path() + "/server.db.damaged")) << what;
    }
}

} // namespace
