/*
 * Keeps the rows of `players` and `levels`, each method through one or two SQL statements with
 * bound values. `meet` alone makes a row in `players`; the other writers to that table are
 * updates, which change nothing for an id it does not hold, so `meet` has to come first. Lists and
 * ranks of kitchens go through the view `kitchens`, which leaves out players without a nickname.
 * `takeNews` and `takeCredit` read and then clear, so they count on the caller's transaction to
 * make the two statements one step.
 */
#include "server/Players.h"

#include <limits>

namespace server {

namespace {

/// The game counts gold and hearts in 32 bits.
constexpr std::int64_t MAX_HELD = std::numeric_limits<std::int32_t>::max();

// The columns are read by place: idx, id, nick, sdata, likes. `kitchenOf` selects them in that
// order and the view `kitchens` declares them so; a column moved in either would land in the wrong
// field here.
std::vector<Kitchen> kitchens(const std::vector<Database::Row>& rows) {
    std::vector<Kitchen> result;
    result.reserve(rows.size());
    for (const auto& row : rows)
        result.push_back({row[0].number, row[1].text, row[2].text, row[3].text, row[4].number});
    return result;
}

} // namespace

Players::Players(Database& db) : _db(db) {}

bool Players::empty() {
    return _db.rows("SELECT 1 FROM players LIMIT 1").empty();
}

void Players::meet(std::string_view id) {
    _db.run("INSERT OR IGNORE INTO players (id) VALUES (?)", {id});
}

void Players::rename(std::string_view id, std::string_view nick) {
    _db.run("UPDATE players SET nick = ? WHERE id = ?", {nick, id});
}

void Players::saveLook(std::string_view id, std::string_view sdata, std::string_view pdata) {
    _db.run("UPDATE players SET sdata = ?, pdata = ? WHERE id = ?", {sdata, pdata, id});
}

std::string Players::possessions(std::string_view id) {
    return _db.cell("SELECT pdata FROM players WHERE id = ?", {id}).text;
}

// The key of `levels` is the pair of id and fcode, so a second report of a pair takes the conflict
// branch: with 5 stored, 3 leaves 5 and 7 makes it 7.
void Players::raiseLevel(std::string_view id, std::string_view fcode, int level) {
    _db.run("INSERT INTO levels VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET lv = max(lv, excluded.lv)",
            {id, fcode, level});
}

std::vector<Level> Players::levels(std::string_view id) {
    std::vector<Level> result;
    for (const auto& row : _db.rows("SELECT fcode, lv FROM levels WHERE id = ? ORDER BY fcode", {id}))
        result.push_back({row[0].text, row[1].number});
    return result;
}

// Reads the table and not the view, so it also finds a player who has no nickname yet. For an
// unknown id there is no row, and `at(0)` throws.
Kitchen Players::kitchenOf(std::string_view id) {
    return kitchens(_db.rows("SELECT idx, id, nick, sdata, likes FROM players WHERE id = ?", {id})).at(0);
}

std::vector<Kitchen> Players::kitchensOfOthers(std::string_view id) {
    return kitchens(_db.rows("SELECT * FROM kitchens WHERE id <> ? ORDER BY idx", {id}));
}

std::vector<Kitchen> Players::mostLiked(int count) {
    return kitchens(_db.rows("SELECT * FROM kitchens ORDER BY likes DESC, idx LIMIT ?", {count}));
}

// Counts the kitchens that `mostLiked` puts before this one, with more likes or with as many and a
// lower idx. Of three kitchens with 9, 5 and 5 likes, the later of the last two gets 1 + 2 = 3.
std::int64_t Players::rank(const Kitchen& kitchen) {
    return _db
        .cell("SELECT 1 + count(*) FROM kitchens WHERE likes > ?1 OR (likes = ?1 AND idx < ?2)",
              {kitchen.like_cnt, kitchen.idx})
        .number;
}

// The number of changed rows is the answer, as the condition matches no row for an unknown idx or
// the visitor's own.
bool Players::visit(std::string_view visitor, std::int64_t kitchen, int likes, int washes) {
    return _db.run("UPDATE players SET likes = likes + ?1, new_kitchen_likes = new_kitchen_likes + ?1,"
                   " new_washes = new_washes + ?2 WHERE idx = ?3 AND id <> ?4",
                   {likes, washes, kitchen, visitor}) > 0;
}

void Players::setKitchenLikes(std::string_view id, int likes) {
    _db.run("UPDATE players SET likes = ? WHERE id = ?", {likes, id});
}

void Players::noteEntryLike(std::string_view id) {
    _db.run("UPDATE players SET new_entry_likes = new_entry_likes + 1 WHERE id = ?", {id});
}

News Players::takeNews(std::string_view id) {
    const auto row =
        _db.rows("SELECT new_entry_likes, new_kitchen_likes, new_washes FROM players WHERE id = ?", {id}).at(0);
    _db.run("UPDATE players SET new_entry_likes = 0, new_kitchen_likes = 0, new_washes = 0 WHERE id = ?", {id});
    return {row[0].number, row[1].number, row[2].number};
}

// The sum is capped, not refused: 1,000 more gold on 2,147,483,000 leaves 2,147,483,647.
void Players::hold(std::string_view id, Credit credit) {
    _db.run("UPDATE players SET held_gold = min(held_gold + ?1, ?3), held_hearts = min(held_hearts + ?2, ?3)"
            " WHERE id = ?4",
            {credit.gold, credit.hearts, MAX_HELD, id});
}

Credit Players::takeCredit(std::string_view id) {
    const auto row = _db.rows("SELECT held_gold, held_hearts FROM players WHERE id = ?", {id}).at(0);
    _db.run("UPDATE players SET held_gold = 0, held_hearts = 0 WHERE id = ?", {id});
    return {row[0].number, row[1].number};
}

void Players::crown(std::string_view id) {
    _db.run("UPDATE players SET crowns = crowns + 1 WHERE id = ?", {id});
}

std::int64_t Players::crowns(std::string_view id) {
    return _db.cell("SELECT crowns FROM players WHERE id = ?", {id}).number;
}

// The test on `crowns` makes a second call change no row, so one debt is not reported as paid
// twice.
bool Players::payCrowns(std::string_view id) {
    return _db.run("UPDATE players SET crowns = 0 WHERE id = ? AND crowns > 0", {id}) > 0;
}

} // namespace server
