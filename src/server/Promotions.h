#pragma once

#include "server/Database.h"

namespace server {

/// The record of what players did with our promotions: the steps of the install reward, and taps on our other games.
class Promotions {
public:
    struct Report {
        std::string flag;
        std::string uid;
        std::string adid;
        std::string app;
    };

    explicit Promotions(Database& db);

    void report(const Report& report, std::int64_t now);
    /// True when the device clicked on a promotion whose reward it has not had yet.
    [[nodiscard]] bool clickPending(std::string_view adid);
    void logClick(std::string_view game, std::string_view place, std::int64_t now);

private:
    Database& _db;
};

} // namespace server
