#pragma once

#include "server/Database.h"

namespace server {

/// A player as others see them. The members bear their names on the wire.
struct Kitchen {
    std::int64_t idx = 0;
    std::string id;
    std::string nick;
    std::string sdata;
    std::int64_t like_cnt = 0;
};

struct Level {
    std::string fcode;
    std::int64_t lv = 0;
};

/// Gold and hearts that wait on the server.
struct Credit {
    std::int64_t gold = 0;
    std::int64_t hearts = 0;
};

/// What others did for a player since the player was last told.
struct News {
    std::int64_t entryLikes = 0;
    std::int64_t kitchenLikes = 0;
    std::int64_t washes = 0;
};

/// Everybody the server has heard of: their kitchens, levels and possessions, and what is owed or still to be told
/// to them. A kitchen is open to visitors once its owner has sent a nickname.
class Players {
public:
    explicit Players(Database& db);

    [[nodiscard]] bool empty();
    /// Makes the player known, if they are not yet.
    void meet(std::string_view id);
    void rename(std::string_view id, std::string_view nick);
    void saveLook(std::string_view id, std::string_view sdata, std::string_view pdata);
    [[nodiscard]] std::string possessions(std::string_view id);

    /// A level below the stored one changes nothing.
    void raiseLevel(std::string_view id, std::string_view fcode, int level);
    [[nodiscard]] std::vector<Level> levels(std::string_view id);

    [[nodiscard]] Kitchen kitchenOf(std::string_view id);
    [[nodiscard]] std::vector<Kitchen> kitchensOfOthers(std::string_view id);
    [[nodiscard]] std::vector<Kitchen> mostLiked(int count);
    /// The kitchen's place in `mostLiked`, from 1.
    [[nodiscard]] std::int64_t rank(const Kitchen& kitchen);
    /// False when there is no such kitchen, or it is the visitor's own.
    [[nodiscard]] bool visit(std::string_view visitor, std::int64_t kitchen, int likes, int washes);
    void setKitchenLikes(std::string_view id, int likes);

    void noteEntryLike(std::string_view id);
    [[nodiscard]] News takeNews(std::string_view id);

    void hold(std::string_view id, Credit credit);
    [[nodiscard]] Credit takeCredit(std::string_view id);

    void crown(std::string_view id);
    /// The days won whose reward has not been paid.
    [[nodiscard]] std::int64_t crowns(std::string_view id);
    /// False when nothing was owed.
    [[nodiscard]] bool payCrowns(std::string_view id);

private:
    Database& _db;
};

} // namespace server
