#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/AdSettings.h"
#include "game/base/Single.h"

namespace game {

/// Advertises the maker's other games on the title screen: one banner, drawn by the rows' weights and shown for as
/// long as the server says, and by the server's chance an invitation to install. It starts with the version check.
class HouseAdMgr : public engine::Sprite, public Single<HouseAdMgr> {
public:
    HouseAdMgr();

    /// For the rest of the run.
    void hide();

private:
    void init(HouseAdSettings settings);
    void show(const HouseAdData& row, const HouseAdSettings& settings);
    void openAlert(const HouseAdData& row);
    void follow(const HouseAdData& row);

    engine::Scope _showing;
    engine::Scope _scope;
    /// The click log of the banner and the alert, which hiding drops.
    engine::Scope _clickLog;
};

} // namespace game
