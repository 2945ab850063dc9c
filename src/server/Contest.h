#pragma once

#include "server/Database.h"

#include <optional>

namespace server {

class Players;

/// One photo in the contest. The members bear their names on the wire.
struct Entry {
    std::int64_t idx = 0;
    std::string id;
    std::string nick;
    std::string filename;
    std::int64_t vote = 0;
    std::string regdt;
};

/// The photo contest. Its day ends at 01:00 local time, and the most liked of that day's entries wins; of equals, the
/// earliest. Entries stay on the board after their day. Times are Unix seconds.
class Contest {
public:
    enum class Order { Own = 0, Newest = 2, MostLiked = 3, Winners = 4 };

    struct Page {
        std::vector<Entry> entries;
        std::int64_t total = 0;
    };

    Contest(Database& db, Players& players);

    /// Crowns the winner of every day that has ended since the last call.
    void closeDays(std::int64_t now);
    [[nodiscard]] std::optional<Entry> latestWinner();

    /// The number that the next entry will get.
    [[nodiscard]] std::int64_t nextIdx();
    /// Takes all but `idx` and `regdt` from the entry.
    void enter(const Entry& entry, std::int64_t now);
    /// Removed entries count too.
    [[nodiscard]] std::int64_t uploadsToday(std::string_view id, std::int64_t now);
    /// False when there is no such entry.
    [[nodiscard]] bool like(std::int64_t idx);
    /// Gives the entry's file name, or none when the player has no such entry.
    [[nodiscard]] std::optional<std::string> remove(std::int64_t idx, std::string_view id);

    /// Ten entries from `start` on.
    [[nodiscard]] Page page(Order order, std::string_view id, std::int64_t start);
    [[nodiscard]] std::vector<Entry> recentOfOthers(std::string_view id);

private:
    Database& _db;
    Players& _players;
};

} // namespace server
