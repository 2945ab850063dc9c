/*
 * Makes harmed input in two forms: byte strings spoiled in memory, and files spoiled on the disk.
 * damaged draws its choices from the caller's dice and applies either replaceValue, which aims to
 * keep JSON readable, or mangle, which heeds no format. Each entry of the two tables puts
 * something harmful at or beside server.db in the folder it is given. Entries that need a real
 * database call makeServerDatabase first, whose server is gone again before the file is touched.
 */
#include "support/Damage.h"

#include "server/Database.h"
#include "server/Server.h"
#include "support/Harness.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace test {

namespace {

// Each entry is JSON text that is put in as it stands, so strings carry their own quotes: the
// entry written "" between the raw string's brackets is an empty JSON string, not an empty entry.
constexpr std::array ODD_VALUES{"null",
                                "true",
                                "0",
                                "-1",
                                "7",
                                "99999",
                                "2147483647",
                                "-2147483648",
                                "1e300",
                                "0.5",
                                "[]",
                                "[[]]",
                                "{}",
                                "[{}]",
                                R"("")",
                                R"("TRUE")",
                                R"("FALSE")",
                                R"("../..")",
                                R"("\u0000{}%s\n")",
                                R"("😀사탕あめ")"};

// Replaces the value of the first key whose closing quote and colon lie at or after the offset,
// and does nothing if there is none. In {"a":12,"b":"x"} with offset 0, the quote is at 3, the
// value begins at 5 and ends at 6, and those two characters are replaced.
void replaceValue(std::string& json, std::size_t from, engine::Random& dice) {
    const auto colon = json.find("\":", from);
    if (colon == std::string::npos)
        return;
    const auto begin = colon + 2;
    const bool quoted = json[begin] == '"';
    const auto last = quoted ? json.find('"', begin + 1) : json.find_first_of(",}", begin) - 1;
    // Objects and arrays stay, since the search for an end would stop inside them. A value without
    // an end is left too: its position is then beyond the size.
    if (json[begin] != '{' && json[begin] != '[' && last < json.size())
        json.replace(begin, last + 1 - begin, ODD_VALUES.at(dice.below(ODD_VALUES.size())));
}

// The offset must lie within the bytes. The length may run past the end, where erase and substr
// stop by themselves.
void mangle(std::string& bytes, std::size_t at, engine::Random& dice) {
    const std::size_t length = 1 + dice.below(16);
    switch (dice.below(6)) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, length); break;
    case 2: bytes.insert(at, bytes.substr(at, length)); break;
    case 3: bytes[at] = static_cast<char>(dice.bits()); break;
    // Takes two of the six throws and flips one bit, as the shift binds tighter than the exclusive
    // or: flipping bit 1 turns 0x41 into 0x43.
    default: bytes[at] = static_cast<char>(bytes[at] ^ 1 << dice.below(8));
    }
}

} // namespace

std::string damaged(std::string bytes, engine::Random& dice) {
    const bool staysJson = bytes.starts_with('{') && dice.chance(0.8);
    // Between 1 and 12 values are replaced, or between 1 and 3 mishaps happen to raw bytes. A cut
    // at offset 0 leaves nothing, and the loop must then stop, because no offset is left to draw.
    for (int left = 1 + dice.below(staysJson ? 12 : 3); left > 0 && !bytes.empty(); --left)
        (staysJson ? replaceValue : mangle)(bytes, dice.below(static_cast<int>(bytes.size())), dice);
    return bytes;
}

void makeUnreadable(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path{path}.parent_path());
    // This process's memory, of which a read from the start fails: nothing is mapped there.
    std::filesystem::create_symlink("/proc/self/mem", path);
}

const std::array<DatabaseDamage, 4> DATABASE_DAMAGES{{
    {"random bytes",
     [](const std::string& folder) {
         // The fixed seed gives the same 65536 bytes in each run, so that a failure can be
         // repeated.
         engine::Random dice{7};
         std::string bytes(64 << 10, '\0');
         for (char& byte : bytes)
             byte = static_cast<char>(dice.below(256));
         std::ofstream{folder + "/server.db", std::ios::binary} << bytes;
     }},
    {"cut",
     [](const std::string& folder) {
         makeServerDatabase(folder);
         std::filesystem::resize_file(folder + "/server.db", std::filesystem::file_size(folder + "/server.db") / 2);
     }},
    {"a folder", [](const std::string& folder) { std::filesystem::create_directories(folder + "/server.db/x"); }},
    {"damaged pages",
     [](const std::string& folder) {
         makeServerDatabase(folder);
         // Where each of the last pages begins, which tells what the page holds.
         const auto file = folder + "/server.db";
         std::fstream database{file, std::ios::in | std::ios::out | std::ios::binary};
         std::array<unsigned char, 2> size{};
         database.seekg(16).read(reinterpret_cast<char*>(size.data()), 2);
         // SQLite keeps the page size in bytes 16 and 17 of the file, the high byte first: 0x10
         // and 0x00 give 4096.
         const std::size_t pageSize = size[0] << 8 | size[1];
         const std::size_t pages = std::filesystem::file_size(file) / pageSize;
         // Of 10 pages, those at 7, 8 and 9, counted from 0, lose their first 100 bytes. The file
         // must have more than three pages for the first one, with the file's header, to stay
         // whole.
         for (std::size_t page = pages - 3; page < pages; ++page)
             database.seekp(static_cast<std::streamoff>(page * pageSize)) << std::string(100, 'Z');
     }},
}};

const std::array<DatabaseDamage, 4> ODD_DATABASE_FILES{{
    {"a FIFO", [](const std::string& folder) { mkfifo((folder + "/server.db").c_str(), 0600); }},
    // The numbers of the device that swallows what is written and reads as empty.
    {"a device",
     [](const std::string& folder) { mknod((folder + "/server.db").c_str(), S_IFCHR | 0600, makedev(1, 3)); }},
    {"a link to a file elsewhere",
     [](const std::string& folder) {
         // An output stream makes a file but no folder, so the folder has to be there first.
         std::filesystem::create_directories(folder + "/elsewhere");
         std::ofstream{folder + "/" + ELSEWHERE};
         std::filesystem::create_symlink(folder + "/" + ELSEWHERE, folder + "/server.db");
     }},
    {"another database's log",
     [](const std::string& folder) {
         makeServerDatabase(folder);
         {
             // Taken while the other is open, before its log is moved into it.
             server::Database other{folder + "/other.db"};
             other.script("CREATE TABLE tracks (title TEXT); INSERT INTO tracks VALUES ('Rain')");
             // SQLite looks for the log of server.db under this name, and so finds one that was
             // written for other.db.
             std::filesystem::copy_file(folder + "/other.db-wal", folder + "/server.db-wal");
         }
         // Comes after the block, when the other database has been closed, so that only its copied
         // log stays behind.
         std::filesystem::remove(folder + "/other.db");
     }},
}};

void makeServerDatabase(const std::string& folder) {
    // The server lives only until the function returns, so callers may change the file afterwards.
    const server::Server made{{.dataDir = folder, .assetDir = Harness::assetDir()}};
}

} // namespace test
