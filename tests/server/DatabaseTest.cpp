/*
 * Opens small SQLite files under a schema of one or two steps and checks which are brought up to
 * date, which are taken on and which are refused. The file's application_id tells whose it is and
 * its user_version how many steps it has had. Each test prepares a file, closes it and opens it
 * again as another version of the program would.
 */
#include "server/Database.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace server {
namespace {

using testing::HasSubstr;

constexpr std::int32_t MARK = 0x4E6F7465;

// A step's place in the list is the version that it leads to, so the order matters and a new step
// belongs at the end.
const Database::Sql STEPS[] = {
    "CREATE TABLE IF NOT EXISTS notes (text TEXT NOT NULL)",
    "ALTER TABLE notes ADD COLUMN time INTEGER NOT NULL DEFAULT 7",
};

/// A program whose notes gained a time in its second version.
Database::Schema version(std::size_t steps) {
    // The first steps only, so version(1) knows nothing of the time column. The query recognises
    // the program's own table in a file that bears no mark.
    return {.mark = MARK,
            .steps = std::span{STEPS}.first(steps),
            .unmarked = "SELECT count(*) FROM sqlite_schema WHERE name = 'notes'"};
}

std::int64_t count(Database& db, Database::Sql sql) {
    return db.cell(sql).number;
}

TEST(DatabaseSchema, ALaterStepReachesAFileOfAnEarlierVersionOnceAndAnEarlierProgramRefusesIt) {
    const test::TempDir dir;
    const auto file = dir.path() + "/notes.db";
    {
        Database first{file, version(1)};
        first.run("INSERT INTO notes VALUES ('flour')");
        EXPECT_EQ(count(first, "PRAGMA user_version"), 1);
        EXPECT_EQ(count(first, "PRAGMA application_id"), MARK);
    }
    // The second opening proves that the step is not repeated: SQLite refuses to add a column that
    // already exists. The old row gets its 7 from the column's default.
    for (int opening = 0; opening < 2; ++opening) {
        Database second{file, version(2)};
        EXPECT_EQ(count(second, "SELECT time FROM notes WHERE text = 'flour'"), 7);
        EXPECT_EQ(count(second, "PRAGMA user_version"), 2);
    }
    try {
        const Database first{file, version(1)};
        ADD_FAILURE() << "opened";
    } catch (const UnusableDatabase& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("a later server made its tables, of version 2"));
    }
    // Opened without a schema, hence with no version to compare, to see that the refusal left the
    // row in place.
    Database plain{file};
    EXPECT_EQ(count(plain, "SELECT count(*) FROM notes"), 1);
}

std::string bytesOf(const std::string& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

TEST(DatabaseSchema, AnUnmarkedFileIsTakenOnOnlyWhenItHoldsTheProgramsTables) {
    struct Case {
        const char* what;
        Database::Sql before; ///< What the file held, as an unmarked database.
        const char* refusal;  ///< Empty for a file that is taken on.
    };
    const Case cases[] = {
        {"nothing", "PRAGMA user_version", ""},
        {"the program's tables", "CREATE TABLE notes (text TEXT NOT NULL); INSERT INTO notes VALUES ('sugar')", ""},
        {"another program's tables", "CREATE TABLE tracks (title TEXT)", "holds another program's tables"},
        {"another program's mark", "CREATE TABLE notes (text TEXT); PRAGMA application_id = 5",
         "another program's database"},
        {"another program's version", "CREATE TABLE notes (text TEXT); PRAGMA user_version = 3",
         "another program's database"},
    };
    for (const auto& [what, before, refusal] : cases) {
        const test::TempDir dir;
        const auto file = dir.path() + "/notes.db";
        // The temporary closes the file at the end of the statement, so the bytes read next are
        // complete.
        Database{file}.script(before);
        const auto bytes = bytesOf(file);
        try {
            Database taken{file, version(2)};
            EXPECT_STREQ(refusal, "") << what;
            EXPECT_EQ(count(taken, "PRAGMA application_id"), MARK) << what;
            // Compares pointers, not text, which works because both come from the same table
            // entry. The empty file has no rows, while the old note gains the default time.
            EXPECT_EQ(count(taken, "SELECT count(*) FROM notes WHERE time = 7"), what == cases[0].what ? 0 : 1) << what;
        } catch (const DamagedDatabase& damage) {
            EXPECT_THAT(damage.what(), HasSubstr(refusal)) << what;
            // Every message contains the empty string, so the check above would let a refusal of a
            // good file through; this one does not.
            EXPECT_STRNE(refusal, "") << what;
            // A refused file must be left as it was, to the byte.
            EXPECT_EQ(bytesOf(file), bytes) << what;
        }
    }
}

} // namespace
} // namespace server
