#pragma once

#include "support/GameTest.h"

namespace test {

/// The fixture for plays in which several players take turns against one server, each on a phone of their own.
class SocialTest : public GameTest {
protected:
    /// Ends the run and takes that player's phone to the hub. The name is also their nickname.
    void playAs(const std::string& name);
    /// Presses a message's button and waits until it has gone.
    void answer(const std::string& button);
    /// Waits until every coin and heart in the air has been credited.
    void waitForRewards() { player.wait(std::chrono::seconds{12}); }

private:
    TempDir _otherPhones;
};

} // namespace test
