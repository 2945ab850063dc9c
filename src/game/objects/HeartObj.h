#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"

namespace game {

/// One heart or coin of an award. It waits its turn, is thrown up, falls and lies still until it is collected or
/// tires of waiting, and then flies to the top bar. Between awards it is hidden and can be thrown again.
class HeartObj : public engine::Image {
public:
    enum class Type { Heart, Coin };

    /// Calls back when the piece has reached the top bar.
    explicit HeartObj(std::function<void(Type, int value)> onArrival);

    /// Each piece of an award waits four frames longer than the one before it.
    void init(Type type, int value, engine::Point from, int order);
    /// One frame.
    void update();
    /// Collects the piece if it is lying still.
    void act();

    [[nodiscard]] bool idle() const { return _state == State::Idle; }
    /// Whether its frames still move it, as they do until it starts for the bar.
    [[nodiscard]] bool falling() const {
        return _state == State::Waiting || _state == State::Moving || _state == State::Resting;
    }

    static void playSoundOf(Type type);

private:
    enum class State { Idle, Waiting, Moving, Resting, Homing };

    std::function<void(Type, int)> _onArrival;
    Type _type = Type::Heart;
    int _value = 0;
    State _state = State::Idle;
    int _framesLeft = 0; ///< Of waiting or of resting.
    engine::Point _speed;
    engine::Scope _scope;
};

} // namespace game
