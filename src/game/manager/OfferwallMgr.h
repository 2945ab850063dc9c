#pragma once

#include "game/base/Single.h"
#include "game/extensions/ExtensionContext.h"

namespace game {

/// Opens the three offerwalls, and tells the analytics service when the game is in use. It never credits a reward:
/// the offerwalls report to the maker's server, which holds gold and hearts until the game asks.
class OfferwallMgr : public Single<OfferwallMgr> {
public:
    void init();

    /// The game's number in the product family decides which offerwall pays hearts and which gold.
    void showHeartWall() const;
    void showGoldWall() const;
    /// Opens the offerwall that a notice's action word names. Tells whether the word was one of theirs.
    [[nodiscard]] bool showForAction(std::string_view action) const;

    static void showTNK();
    void showAdpop() const;
    void openNas(const std::string& userData) const;

    void analyticsStart() const;
    void analyticsEnd() const { _analytics.call("endSession"); }

private:
    void initNas(bool testMode);

    ExtensionContext _analytics;
    ExtensionContext _adpop;
    ExtensionContext _nas;
};

} // namespace game
