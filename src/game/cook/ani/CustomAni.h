#pragma once

#include "game/cook/ani/IngredientAni.h"

namespace game {

/// An ingredient's rig that its owner plays take by take: the rig's name says which, and how it reports. "cream"
/// and "lotto" show the variant's look in a part of their own; every rig reports (FINISHED) where its take marks a
/// cut; "tteok" reports (PHASE_ENDED) at the end of every take, "lotto" at the end of its second.
class CustomAni : public IngredientAni {
public:
    explicit CustomAni(std::string_view name);

    /// Without a target it reports nothing.
    void init(int variant = 0, CallBackFunc report = {});
    void ani(int take = 1) { playTake(take); }
    void play();
    void stop();

private:
    void onTakeEnded() override;
    void onMoment(std::string_view label) override;

    std::string _aName;
};

} // namespace game
