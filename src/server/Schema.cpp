/*
 * Defines the schema with which `World` opens its database: the tables for players, contest
 * entries, promotions and pictures, with their views, indexes and triggers. Queries elsewhere rely
 * on more than the tables. The views hide players without a nickname and entries marked as
 * removed, and the triggers adjust `board_size` as entries are added or marked.
 */
#include "server/Schema.h"

namespace server {

namespace {

/// "Dorv", in the file's header.
constexpr std::int32_t MARK = 0x446F7276;

// IF NOT EXISTS leaves a table that is already in the file with the columns it has, even if the
// text here lists others. The triggers see an insertion and the change of `removed` from unset to
// set; marking an entry twice counts once, while a deleted row or a cleared mark would not be
// counted at all. The indexes with a WHERE serve only queries whose own condition implies it, as a
// query through `board` does for `NOT removed`.
const Database::Sql STEPS[] = {
    // 1: the tables as the server made them before its files were marked, which this leaves as it finds them.
    R"(
        CREATE TABLE IF NOT EXISTS players (
            idx INTEGER PRIMARY KEY,
            id TEXT NOT NULL UNIQUE,
            nick TEXT NOT NULL DEFAULT '',
            sdata TEXT NOT NULL DEFAULT '',
            pdata TEXT NOT NULL DEFAULT '',
            likes INTEGER NOT NULL DEFAULT 0,
            new_entry_likes INTEGER NOT NULL DEFAULT 0,
            new_kitchen_likes INTEGER NOT NULL DEFAULT 0,
            new_washes INTEGER NOT NULL DEFAULT 0,
            held_gold INTEGER NOT NULL DEFAULT 0,
            held_hearts INTEGER NOT NULL DEFAULT 0,
            crowns INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS levels (
            id TEXT NOT NULL,
            fcode TEXT NOT NULL,
            lv INTEGER NOT NULL,
            PRIMARY KEY (id, fcode));
        CREATE VIEW IF NOT EXISTS kitchens AS SELECT idx, id, nick, sdata, likes FROM players WHERE nick <> '';

        CREATE TABLE IF NOT EXISTS entries (
            idx INTEGER PRIMARY KEY,
            id TEXT NOT NULL,
            nick TEXT NOT NULL,
            filename TEXT NOT NULL,
            vote INTEGER NOT NULL,
            regdt TEXT NOT NULL,
            closing INTEGER NOT NULL,
            closed INTEGER NOT NULL DEFAULT 0,
            won INTEGER NOT NULL DEFAULT 0,
            removed INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX IF NOT EXISTS open_entries ON entries (closing) WHERE NOT closed;
        CREATE VIEW IF NOT EXISTS board AS SELECT * FROM entries WHERE NOT removed;

        -- Every order of the board has an index, so that a page is read without sorting the whole board.
        CREATE INDEX IF NOT EXISTS liked_entries ON entries (vote DESC, idx DESC) WHERE NOT removed;
        CREATE INDEX IF NOT EXISTS own_entries ON entries (id) WHERE NOT removed;
        CREATE INDEX IF NOT EXISTS won_entries ON entries (idx) WHERE won AND NOT removed;

        -- And counting the board would walk all of it.
        CREATE TABLE IF NOT EXISTS board_size (entries INTEGER NOT NULL);
        INSERT INTO board_size SELECT count(*) FROM board WHERE NOT EXISTS (SELECT 1 FROM board_size);
        CREATE TRIGGER IF NOT EXISTS entry_added AFTER INSERT ON entries WHEN NOT new.removed
            BEGIN UPDATE board_size SET entries = entries + 1; END;
        CREATE TRIGGER IF NOT EXISTS entry_removed AFTER UPDATE OF removed ON entries
            WHEN new.removed AND NOT old.removed
            BEGIN UPDATE board_size SET entries = entries - 1; END;

        CREATE TABLE IF NOT EXISTS reports (time INTEGER, flag TEXT, uid TEXT, adid TEXT, app TEXT);
        CREATE INDEX IF NOT EXISTS reports_of_device ON reports (adid);
        CREATE TABLE IF NOT EXISTS clicks (time INTEGER, game TEXT, place TEXT);

        CREATE TABLE IF NOT EXISTS pictures (path TEXT PRIMARY KEY, bytes BLOB NOT NULL))",
};

} // namespace

// The query `unmarked` yields 1 when all three named tables are there and 0 otherwise: a file with
// only `players` and `entries` counts 2, which is not 3.
const Database::Schema SERVER_SCHEMA{
    .mark = MARK,
    .steps = STEPS,
    .unmarked = "SELECT count(*) = 3 FROM sqlite_schema WHERE type = 'table' AND name IN ('players', 'entries', "
                "'pictures')",
};

} // namespace server
