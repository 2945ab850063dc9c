#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/AdSettings.h"

namespace engine {
class Button;
class ParticleSystem;
} // namespace engine

namespace game {

class AdZarnImage;

/// The hub's offer of hearts and gold for installing another of the maker's games: a button on the first visit of a
/// run, the poster it opens, and the reward once the player comes back with the game installed.
class InstallPromotion : public engine::Sprite {
public:
    explicit InstallPromotion(const AdSettings& settings);

    /// Offers the first application that is not installed, or rewards one that was installed since an earlier run's
    /// click. For the hub's first arrival.
    void isAdzarn();
    void removeAdzarnBtn();

private:
    void offer(const InstallAppData& app);
    /// Grants the reward if it is due.
    void activeAdZarn();

    std::vector<InstallAppData> _apps;
    bool _clickedEarlier;
    std::optional<InstallAppData> _awaited; ///< What the player has gone to install.
    engine::Button* _button;
    std::shared_ptr<engine::ParticleSystem> _sparkle;
    AdZarnImage* _poster;
    std::shared_ptr<engine::ParticleSystem> _burst;
    engine::Scope _scope;
};

} // namespace game
