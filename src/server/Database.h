#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// A database that cannot be used as it is: one of its files is not a plain file, it cannot be written, or it is
/// another program's or a later server's. It is left as it was, its log unmerged.
struct UnusableDatabase : std::runtime_error {
    UnusableDatabase(const std::string& path, const std::string& problem)
        : std::runtime_error{"the database " + path + " " + problem}, file(path) {}

    std::string file;
};

/// A database file that cannot be opened, whose pages fail SQLite's quick check, or that holds another database.
struct DamagedDatabase : UnusableDatabase {
    DamagedDatabase(const std::string& path, const std::string& reason)
        : UnusableDatabase{path, "is damaged: " + reason} {}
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

    /// What one program keeps in its databases. Its mark and the version of its tables are written into the file, so
    /// that a file or a log of another database is known for what it is.
    struct Schema {
        std::int32_t mark = 0; ///< SQLite's application id; 0 for a file that is only opened.
        /// Step N brings the tables of version N to version N + 1; the first makes them from nothing.
        std::span<const Sql> steps;
        /// Gives 1 when an unmarked file holds this program's tables, as it made them before it marked its files.
        /// Such a file takes the first step, which leaves what it finds as it is, and is marked.
        Sql unmarked;
    };

    /// Throws `UnusableDatabase`, or its `DamagedDatabase`, for a file that is there but cannot be used, and
    /// `std::runtime_error` for one that cannot be made or a moment's trouble, such as a full disk.
    Database(const std::string& path, const Schema& schema);
    /// Opens a file as it is, unmarked or of any program.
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
    void open(const std::string& path, const Schema& schema);
    /// The version of the tables, once the file is known to be of the schema's program.
    std::size_t versionOf(const std::string& path, const Schema& schema);
    void bringUpToDate(const std::string& path, const Schema& schema);
    void check(int code) const;

    std::shared_ptr<sqlite3> _db;
};

} // namespace server
