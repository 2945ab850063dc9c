#pragma once

#include "support/GameTest.h"

#include <map>

/// The fixture of `scripts/shots`. Each feature has a file in tests/shots/ whose plays run once in each language:
///
///     TEST_P(Shots, Wardrobe) {
///         start();
///         ...
///         shoot("wardrobe");
///     }
class Shots : public test::GameTest, public testing::WithParamInterface<std::string> {
protected:
    Shots() { device.localeName = GetParam(); }

    /// Writes build/shots/LANG/NAME.png.
    static void shoot(const std::string& name);

    /// How a photographer shoots the acts of a step.
    struct ActShots {
        std::string prefix; ///< Followed by the act's number and name.
        /// The acts that take a while, with the tick at which they are half done.
        std::map<std::string_view, int> halfway;
        /// How long after its end an act is shot again.
        std::function<int(const std::string& name)> ticksAfter = [](const std::string& /*name*/) { return 7; };
    };

    /// A player who shoots every act of the steps that they play: with its hint, half done, and just finished.
    test::Player photographer(ActShots shots);
};
