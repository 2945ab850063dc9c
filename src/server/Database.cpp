#include "server/Database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace server {

namespace {

struct Binder {
    sqlite3_stmt* statement;
    int place;

    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, place, number); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(), nullptr,
                                   SQLITE_UTF8);
    }
    int operator()(Database::Blob blob) const {
        return sqlite3_bind_blob64(statement, place, blob.bytes.data(), blob.bytes.size(), nullptr);
    }
};

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        auto& cell = row.emplace_back();
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER)
            cell.number = sqlite3_column_int64(statement, column);
        else if (const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column)))
            cell.text.assign(bytes, sqlite3_column_bytes(statement, column));
    }
    return row;
}

/// A failure of SQLite's, with the code that tells its kind.
struct Failure : std::runtime_error {
    Failure(int code, const char* message)
        : std::runtime_error{std::string{"the server's database failed: "} + message}, code(code), reason(message) {}

    int code;
    std::string reason;
};

/// What the file holds, or that it is not a database at all, rather than what the moment does.
bool isDamage(int code) {
    const int kind = code & 0xFF;
    return kind == SQLITE_CANTOPEN || kind == SQLITE_NOTADB || kind == SQLITE_CORRUPT;
}

/// What the moment does, which the file may well outlast: another program holds it, or the disk or memory is full.
bool isPassing(int code) {
    const int kind = code & 0xFF;
    return kind == SQLITE_BUSY || kind == SQLITE_LOCKED || kind == SQLITE_NOMEM || kind == SQLITE_FULL ||
           kind == SQLITE_INTERRUPT;
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISLNK(mode))
        return "a link";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return S_ISSOCK(mode) ? "a socket" : "something";
}

/// Whether any of the database's files is there. Each must be a plain file, which is looked at without opening it:
/// SQLite would wait on a FIFO for ever, take a device for a disk and follow a link out of the folder.
bool filesThere(const std::string& path) {
    bool there = false;
    for (const char* part : {"", "-wal", "-shm"}) {
        const auto file = path + part;
        struct stat status {};
        if (lstat(file.c_str(), &status) != 0) {
            if (errno == ENOENT)
                continue;
            throw std::runtime_error{"cannot look at " + file + ": " + std::strerror(errno)};
        }
        if (!S_ISREG(status.st_mode))
            throw UnusableDatabase{path, std::string{"cannot be used: "} + (*part ? std::string{"its "} + part : "it") +
                                             " is " + kindOf(status.st_mode) + ", not a file"};
        there = true;
    }
    return there;
}

} // namespace

Database::Database(const std::string& path, const Schema& schema) {
    const bool there = filesThere(path);
    // Closing would otherwise move its log into it.
    const auto leaveAsItIs = [this] {
        if (_db)
            sqlite3_db_config(_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    };
    try {
        open(path, schema);
    } catch (const Failure& failure) {
        leaveAsItIs();
        if (!there)
            throw std::runtime_error{"cannot make the database " + path + ": " + failure.reason};
        if (isDamage(failure.code))
            throw DamagedDatabase{path, failure.reason};
        if (isPassing(failure.code))
            throw std::runtime_error{"the database " + path + " cannot be used now: " + failure.reason};
        throw UnusableDatabase{path, "cannot be used: " + failure.reason};
    } catch (...) {
        leaveAsItIs();
        throw;
    }
}

Database::Database(const std::string& path) : Database(path, Schema{.unmarked = "SELECT 0"}) {}

void Database::open(const std::string& path, const Schema& schema) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &opened,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    _db = {opened, sqlite3_close};
    check(code);
    sqlite3_busy_timeout(opened, 5000);
    // Before anything is written. A damaged page would otherwise be come upon by some later request, or never.
    auto verdict = cell("PRAGMA quick_check(1)").text;
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        throw DamagedDatabase{path, verdict};
    }
    // Also before anything is written, and after the log has been read: a log left by another database replaces
    // the pages that it holds, the first one with its mark included.
    if (schema.mark != 0)
        versionOf(path, schema);
    // Each commit reaches the disk before it returns, so that what was answered outlasts a power cut too.
    script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    if (schema.mark != 0)
        bringUpToDate(path, schema);
}

std::size_t Database::versionOf(const std::string& path, const Schema& schema) {
    const auto mark = cell("PRAGMA application_id").number;
    const auto version = cell("PRAGMA user_version").number;
    if (mark == schema.mark) {
        if (version < 0 || static_cast<std::size_t>(version) > schema.steps.size())
            throw UnusableDatabase{path, "cannot be used: a later server made its tables, of version " +
                                             std::to_string(version)};
        return static_cast<std::size_t>(version);
    }
    if (mark != 0 || version != 0)
        throw DamagedDatabase{path, "it is another program's database"};
    if (cell("SELECT count(*) FROM sqlite_schema").number == 0 || cell(schema.unmarked).number == 1)
        return 0;
    throw DamagedDatabase{path, "it holds another program's tables"};
}

void Database::bringUpToDate(const std::string& path, const Schema& schema) {
    transaction([&] {
        // Read again where no other server can be taking the same steps.
        for (auto step = versionOf(path, schema); step < schema.steps.size(); ++step)
            script(schema.steps[step]);
        // Written even when it stands, as the proof that the file can be written, which the requests will need: a
        // file that cannot be is opened for reading without a word. Numbers of ours, which take no binding here.
        const auto marking = "PRAGMA application_id = " + std::to_string(schema.mark) +
                             "; PRAGMA user_version = " + std::to_string(schema.steps.size());
        check(sqlite3_exec(_db.get(), marking.c_str(), nullptr, nullptr, nullptr));
    });
}

void Database::script(Sql sql) {
    check(sqlite3_exec(_db.get(), sql.text, nullptr, nullptr, nullptr));
}

int Database::run(Sql sql, Values values) {
    rows(sql, values);
    return sqlite3_changes(_db.get());
}

std::vector<Database::Row> Database::rows(Sql sql, Values values) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(_db.get(), sql.text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{prepared, sqlite3_finalize};
    int place = 0;
    for (const auto& value : values)
        check(std::visit(Binder{prepared, ++place}, value));

    std::vector<Row> result;
    int code = 0;
    while ((code = sqlite3_step(prepared)) == SQLITE_ROW)
        result.push_back(readRow(prepared));
    check(code);
    return result;
}

Database::Cell Database::cell(Sql sql, Values values) {
    auto found = rows(sql, values);
    return found.empty() ? Cell{} : std::move(found[0][0]);
}

void Database::transaction(const std::function<void()>& work) {
    script("BEGIN IMMEDIATE");
    try {
        work();
        script("COMMIT");
    } catch (...) {
        sqlite3_exec(_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::check(int code) const {
    if (code != SQLITE_OK && code != SQLITE_DONE)
        throw Failure{code, sqlite3_errmsg(_db.get())};
}

} // namespace server
