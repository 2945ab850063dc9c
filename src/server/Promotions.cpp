/*
 * Appends reports and taps as rows, and works out from the reports alone whether a reward is still
 * due. No row is changed or deleted here, so a repeated report is one more row.
 */
#include "server/Promotions.h"

namespace server {

Promotions::Promotions(Database& db) : _db(db) {}

void Promotions::report(const Report& report, std::int64_t now) {
    _db.run("INSERT INTO reports VALUES (?, ?, ?, ?, ?)", {now, report.flag, report.uid, report.adid, report.app});
}

// Takes the rewarded apps from the clicked ones: clicks on A and B and a reward for A leave B,
// hence true.
bool Promotions::clickPending(std::string_view adid) {
    // Devices that withhold their advertising id cannot be told apart.
    return !adid.empty() && !_db.rows("SELECT app FROM reports WHERE adid = ?1 AND flag = 'install_click' EXCEPT"
                                      " SELECT app FROM reports WHERE adid = ?1 AND flag = 'install_reward'",
                                      {adid})
                                 .empty();
}

void Promotions::logClick(std::string_view game, std::string_view place, std::int64_t now) {
    _db.run("INSERT INTO clicks VALUES (?, ?, ?)", {now, game, place});
}

} // namespace server
