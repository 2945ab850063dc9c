#pragma once

#include "server/Contest.h"
#include "server/Dice.h"
#include "server/Pictures.h"
#include "server/Players.h"
#include "server/Promotions.h"
#include "server/Schema.h"

namespace server {

/// All that the server knows, and the time of the request that it is answering.
struct World {
    World(const std::string& databaseFile, const std::string& pictureFolder, std::uint64_t seed)
        : db(databaseFile, SERVER_SCHEMA), pictures(db, pictureFolder), dice(seed) {}

    Database db;
    Players players{db};
    Contest contest{db, players};
    Promotions promotions{db};
    Pictures pictures;
    Dice dice;
    std::int64_t now = 0; ///< Unix seconds.
};

} // namespace server
