#pragma once

namespace game {

/// The scenes of the cook screen. A dish is cooked as a queue of these; StepTable.cpp says which scene plays each.
enum class StepId {
    Guest = -1, ///< Opens every visit, and is never queued.
    YesOrNo = 0,
    Menu = 1, ///< The candy the first time, the box the second.
    Bowl = 2,
    Cut = 3,
    Pot = 4,
    Frypan = 5,
    Pan = 6,
    Oven = 7,
    Meringue = 8,
    Dough = 9,
    Wash = 10,
    Rice = 11,
    Drink = 12,
    Grill = 13,
    Freeze = 14,
    CubeTray = 15,
    Mixer = 16,
    WidePot = 17,
    Steam = 18,
    SteamB = 19,
    Mortar = 20,
    Blend = 21,
    Basket = 22,
    MakeFrame = 31,
    MakeShape = 32,
    RemoveCup = 33,
    DrawCandy = 34,
    AddDeco = 35,
    PutInDish = 40,
    Deco = 50,
    GuestFinish = 60,
};

} // namespace game
