#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// A database file that cannot be opened, or whose pages fail SQLite's quick check. It is left as it was.
struct DamagedDatabase : std::runtime_error {
    DamagedDatabase(const std::string& path, const std::string& reason)
        : std::runtime_error{"the database " + path + " is damaged: " + reason}, file(path) {}

    std::string file;
};

/// The server's SQLite file. Statements are literals and values are always bound, so nothing that a client sends can
/// become SQL. Every failure throws. One thread at a time.
class Database {
public:
    struct Blob {
        std::string_view bytes;
    };
    using Values = std::initializer_list<std::variant<std::int64_t, std::string_view, Blob>>;

    /// A statement's text, which can only be made at compile time.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {} // NOLINT(google-explicit-constructor)
        const char* text;
    };

    struct Cell {
        std::int64_t number = 0;
        std::string text;
    };
    using Row = std::vector<Cell>;

    /// Throws `DamagedDatabase` for a file that cannot be opened or is damaged.
    explicit Database(const std::string& path);

    /// Runs statements that take no values, such as a schema.
    void script(Sql sql);
    /// Gives the number of rows changed.
    int run(Sql sql, Values values = {});
    std::vector<Row> rows(Sql sql, Values values = {});
    /// The first cell of the first row; 0 and empty when there is none.
    Cell cell(Sql sql, Values values = {});

    /// Stores all that the work does, or nothing when it throws.
    void transaction(const std::function<void()>& work);

private:
    void check(int code) const;

    std::shared_ptr<sqlite3> _db;
};

} // namespace server
