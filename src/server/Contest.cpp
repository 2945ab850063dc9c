/*
 * Runs the photo contest on SQL tables. enter stamps each photo with the moment its contest day
 * closes, and that stamp stands for the day from then on: uploadsToday counts by it and closeDays
 * picks one winner for each stamp that has passed. Likes and wins are passed on to the players'
 * records, while page serves the board in its several orders.
 */
#include "server/Contest.h"

#include "server/Players.h"

#include <ctime>

namespace server {

namespace {

constexpr int CLOSING_HOUR = 1;
constexpr int PAGE_SIZE = 10;
/// The random vote draws from this many of the newest entries.
constexpr int RECENT = 100;

/// The first closing after a moment.
std::int64_t closingAfter(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // At 00:30 on 5 March the closing is 01:00 that same day; at 01:00 exactly it is 01:00 on the
    // 6th. mktime carries a day past the month's end into the next month, and -1 lets it work out
    // whether summer time applies.
    std::tm closing{.tm_hour = CLOSING_HOUR,
                    .tm_mday = local.tm_mday + (local.tm_hour >= CLOSING_HOUR ? 1 : 0),
                    .tm_mon = local.tm_mon,
                    .tm_year = local.tm_year,
                    .tm_isdst = -1};
    return std::mktime(&closing);
}

std::vector<Entry> entries(const std::vector<Database::Row>& rows) {
    std::vector<Entry> result;
    result.reserve(rows.size());
    // Reads columns by position, so the board's must stay in the order idx, id, nick, filename,
    // vote, regdt.
    for (const auto& row : rows)
        result.push_back({row[0].number, row[1].text, row[2].text, row[3].text, row[4].number, row[5].text});
    return result;
}

} // namespace

Contest::Contest(Database& db, Players& players) : _db(db), _players(players) {}

void Contest::closeDays(std::int64_t now) {
    // Several days may have ended since the last call, and each gets its own winner.
    for (const auto& day : _db.rows("SELECT DISTINCT closing FROM entries WHERE NOT closed AND closing <= ?", {now})) {
        const auto closing = day[0].number;
        for (const auto& winner :
             entries(_db.rows("SELECT * FROM board WHERE closing = ? ORDER BY vote DESC, idx LIMIT 1", {closing}))) {
            _db.run("UPDATE entries SET won = 1 WHERE idx = ?", {winner.idx});
            _players.crown(winner.id);
        }
        // Marks the whole day, also when the board gave no winner, so that later calls pass over
        // it and crown nobody twice.
        _db.run("UPDATE entries SET closed = 1 WHERE closing = ?", {closing});
    }
}

std::optional<Entry> Contest::latestWinner() {
    const auto winners = page(Order::Winners, "", 0).entries;
    // Winners come by descending number, so the first is the latest entry that won.
    return winners.empty() ? std::nullopt : std::optional{winners.front()};
}

std::int64_t Contest::nextIdx() {
    // Removed entries keep their rows and still count here, so their numbers are not given out
    // again.
    return _db.cell("SELECT max(idx) FROM entries").number + 1;
}

void Contest::enter(const Entry& entry, std::int64_t now) {
    _db.run("INSERT INTO entries (id, nick, filename, vote, regdt, closing)"
            " VALUES (?, ?, ?, ?, datetime(?, 'unixepoch', 'localtime'), ?)",
            {entry.id, entry.nick, entry.filename, entry.vote, now, closingAfter(now)});
}

std::int64_t Contest::uploadsToday(std::string_view id, std::int64_t now) {
    // Every moment of a contest day has the same closing, so uploads at 23:00 and at 00:30 the
    // next morning count together.
    return _db.cell("SELECT count(*) FROM entries WHERE id = ? AND closing = ?", {id, closingAfter(now)}).number;
}

bool Contest::like(std::int64_t idx) {
    // One statement both tests the entry and counts the like; an empty owner below means that no
    // row matched.
    const auto owner = _db.cell("UPDATE entries SET vote = vote + 1 WHERE idx = ? AND NOT removed RETURNING id", {idx});
    _players.noteEntryLike(owner.text);
    return !owner.text.empty();
}

std::optional<std::string> Contest::remove(std::int64_t idx, std::string_view id) {
    // The player's id is part of the condition, so nobody removes another's entry, and a second
    // removal finds nothing.
    const auto filename = _db.cell(
        "UPDATE entries SET removed = 1 WHERE idx = ? AND id = ? AND NOT removed RETURNING filename", {idx, id});
    return filename.text.empty() ? std::nullopt : std::optional{filename.text};
}

Contest::Page Contest::page(Order order, std::string_view id, std::int64_t start) {
    switch (order) {
    case Order::Own:
        // A start of 20 gives the 21st to 30th entries. The total beside them counts the player's
        // whole list, not the page.
        return {entries(_db.rows("SELECT * FROM board WHERE id = ? ORDER BY idx DESC LIMIT ? OFFSET ?",
                                 {id, PAGE_SIZE, start})),
                _db.cell("SELECT count(*) FROM board WHERE id = ?", {id}).number};
    case Order::MostLiked:
        return {
            entries(_db.rows("SELECT * FROM board ORDER BY vote DESC, idx DESC LIMIT ? OFFSET ?", {PAGE_SIZE, start})),
            _db.cell("SELECT entries FROM board_size").number};
    case Order::Winners:
        return {
            entries(_db.rows("SELECT * FROM board WHERE won ORDER BY idx DESC LIMIT ? OFFSET ?", {PAGE_SIZE, start})),
            _db.cell("SELECT count(*) FROM board WHERE won").number};
    case Order::Newest: break;
    }
    // Reached by Newest, and by any value that is not among the named orders.
    return {entries(_db.rows("SELECT * FROM board ORDER BY idx DESC LIMIT ? OFFSET ?", {PAGE_SIZE, start})),
            _db.cell("SELECT entries FROM board_size").number};
}

std::vector<Entry> Contest::recentOfOthers(std::string_view id) {
    return entries(_db.rows("SELECT * FROM board WHERE id <> ? ORDER BY idx DESC LIMIT ?", {id, RECENT}));
}

} // namespace server
