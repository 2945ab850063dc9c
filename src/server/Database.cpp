#include "server/Database.h"

#include <sqlite3.h>

#include <algorithm>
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

/// What the file holds, or that it is not a file at all, rather than what the moment does.
bool isDamage(int code) {
    const int kind = code & 0xFF;
    return kind == SQLITE_CANTOPEN || kind == SQLITE_NOTADB || kind == SQLITE_CORRUPT;
}

} // namespace

Database::Database(const std::string& path) {
    sqlite3* opened = nullptr;
    int code = sqlite3_open(path.c_str(), &opened);
    _db = {opened, sqlite3_close};
    std::string verdict;
    try {
        check(code);
        sqlite3_busy_timeout(opened, 5000);
        // Before anything is written. A damaged page would otherwise be come upon by some later request, or never.
        verdict = cell("PRAGMA quick_check(1)").text;
        // Each commit reaches the disk before it returns, so that what was answered outlasts a power cut too.
        if (verdict == "ok")
            script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    } catch (const std::runtime_error&) {
        if (!isDamage(sqlite3_errcode(opened)))
            throw;
        verdict = sqlite3_errmsg(opened);
    }
    if (verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        // Closing would otherwise move its log into it.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw DamagedDatabase{path, verdict};
    }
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
        throw std::runtime_error{std::string{"the server's database failed: "} + sqlite3_errmsg(_db.get())};
}

} // namespace server
