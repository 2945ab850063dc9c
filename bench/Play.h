#pragma once

#include "game/events/NavigationEvent.h"
#include "support/GameTest.h"

namespace bench {

/// The tests' fixture for the whole game, outside any test, with the desktop's sample ads.
class Play : public test::GameTest {
public:
    Play() { useStandIns(); }

    using GameTest::startAtTitle;

    /// Draws into the window as the game's own loop does, and waits for the driver.
    static void draw();

    /// Each returns on the next screen, with whatever the arrival brought up closed again.
    void enterHub();
    void change(game::ChangeScreenId id);
    void visitFriend();

private:
    void TestBody() override {}
};

} // namespace bench
