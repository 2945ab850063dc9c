#pragma once

#include "support/GameTest.h"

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
};
