/*
 * Plays the takes its owner asks for, and chooses by the rig's name which look to set and which
 * ends to report.
 */
#include "game/cook/ani/CustomAni.h"

#include "engine/skeleton/Armature.h"

namespace game {

CustomAni::CustomAni(std::string_view name) : IngredientAni(name), _aName(name) {}

void CustomAni::init(int variant, CallBackFunc report) {
    start(std::move(report));
    // Variant 2 gives "t2"; rigs other than "cream" and "lotto" ignore it.
    const std::string look = "t" + std::to_string(variant);
    if (_aName == "cream") {
        setTouchable(false);
        rig().child("cream").play(look);
    } else if (_aName == "lotto") {
        rig().child("egg").play(look);
    }
    // Starts take 1, so "lotto" reports no phase until its owner plays take 2.
    ani();
}

void CustomAni::play() {
    rig().setOnClock(true);
}

void CustomAni::stop() {
    rig().setOnClock(false);
}

void CustomAni::onTakeEnded() {
    if (_aName == "tteok" || (_aName == "lotto" && _frm == 2))
        _report.phaseEnded();
}

void CustomAni::onMoment(std::string_view label) {
    if (label == "cut")
        _report.finished();
}

} // namespace game
