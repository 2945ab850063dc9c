#pragma once

#include "engine/core/Random.h"

#include <array>
#include <string>

namespace test {

/// The bytes after a mishap or a few. Most JSON stays JSON, with values that nobody expects.
[[nodiscard]] std::string damaged(std::string bytes, engine::Random& dice);

/// Puts at the path a file that opens but cannot be read, as on a failing disk.
void makeUnreadable(const std::string& path);

/// A way in which the server's database comes to harm.
struct DatabaseDamage {
    const char* what;
    /// Leaves server.db in the folder harmed in this way, making a real database there first where it needs one.
    void (*harm)(const std::string& folder);
};

/// Random bytes, a file cut short, a folder in its place, and a database with damaged pages.
extern const std::array<DatabaseDamage, 4> DATABASE_DAMAGES;

/// What may lie at server.db and beside it that SQLite must not be handed: a FIFO, a device, a link to an empty file
/// elsewhere, and a sound database beside the log of another database.
extern const std::array<DatabaseDamage, 4> ODD_DATABASE_FILES;
/// Where that link leads, in the same folder: nothing may be written there.
constexpr const char* ELSEWHERE = "elsewhere/notes";

/// Makes the database that a server leaves in the folder, with sample kitchens and their pictures.
void makeServerDatabase(const std::string& folder);

} // namespace test
