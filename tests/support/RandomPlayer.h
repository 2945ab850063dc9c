#pragma once

#include "engine/core/Random.h"
#include "support/Player.h"

namespace test {

class Harness;

/// A small child with the phone. They know nothing of the game: they touch whatever a finger can reach, in any way
/// and at any moment, and now and then use the keys or put the game away.
class RandomPlayer {
public:
    /// A picture on a button that nothing covers.
    struct Target {
        std::string picture;
        engine::Point at;
    };

    RandomPlayer(Harness& harness, std::uint64_t seed);

    /// Does one thing, which takes from a tick to a few seconds.
    void act();

    [[nodiscard]] static std::vector<Target> buttons();

private:
    void tapButton();
    void tapSomething();
    void tapInHaste();
    void drag();
    void swipe();
    void scribble();
    void holdThroughInterruption();
    void type();
    void pressBack();
    void putAway();
    void idle();

    engine::Point anywhere();
    engine::Point onButton();
    engine::Point onSomething();
    engine::Seconds upTo(engine::Seconds longest) { return longest * _dice.next(); }

    Harness& _harness;
    Player& _player;
    engine::Random _dice;
};

} // namespace test
