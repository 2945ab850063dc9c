#pragma once

#include "desktop/samples/OfferPage.h"
#include "engine/device/Extension.h"

namespace desktop {

/// Has the game server hold a reward for a user, as an offerwall's own server would.
using HoldReward = std::function<void(const std::string& userId, OfferReward reward)>;

/// The native side of any of the three offerwalls. It learns who is playing from the calls alone, as a real one does.
class SampleOfferwall : public engine::Extension {
public:
    SampleOfferwall(OfferReward reward, HoldReward hold) : _reward(reward), _hold(std::move(hold)) {}

    engine::ExtensionValue call(std::string_view name, const Arguments& arguments) override;

private:
    void open(const std::string& userId) const;

    OfferReward _reward;
    HoldReward _hold;
    std::string _userId;
};

} // namespace desktop
