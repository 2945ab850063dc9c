/*
 * Runs one award piece through its states, from waiting through moving and resting to homing and
 * back to idle. `init` starts it, `update` advances it frame by frame, and `act` hands it to a
 * timed flight that ends in the arrival callback.
 */
#include "game/objects/HeartObj.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

namespace game {

namespace {

constexpr float GRAVITY = 0.4F;
constexpr float LANDING_LINE = 560;
constexpr int RESTING_FRAMES = 280;

} // namespace

HeartObj::HeartObj(std::function<void(Type, int)> onArrival) : Image({}), _onArrival(std::move(onArrival)) {
    setVisible(false);
}

void HeartObj::playSoundOf(Type type) {
    playSound(type == Type::Heart ? SOUND_HEART : SOUND_COIN);
}

void HeartObj::init(Type type, int value, engine::Point from, int order) {
    _type = type;
    _value = value;
    setTexture(Assets::getAtlas().texture(type == Type::Heart ? "heartObj0000" : "goldObj0000"));
    centreAt(from);

    // The lower the start the harder the throw, and always with a drift towards the middle.
    _speed.y = -5 - from.y / 60 - dice().between(0, 3);
    const float side = dice().chance(0.5) ? -1 : 1;
    // From 100 left of the centre the pull is 1.5 to the right, and the random part adds 1 to 2
    // either way.
    _speed.x = (STAGE_CENTRE.x - from.x) * 0.015F + side * dice().between(1, 2);

    _framesLeft = order * 4;
    _state = order == 0 ? State::Moving : State::Waiting;
    setVisible(order == 0);
}

void HeartObj::update() {
    if (_state == State::Waiting && --_framesLeft <= 0) {
        _state = State::Moving;
        setVisible(true);
    }
    if (_state == State::Moving) {
        moveBy(_speed);
        _speed.y += GRAVITY;
        // The speed check keeps a piece thrown from below the line from landing while it still
        // rises.
        if (y() > LANDING_LINE && _speed.y > 0) {
            _state = State::Resting;
            _framesLeft = RESTING_FRAMES;
            playSoundOf(_type);
        }
    }
    if (_state == State::Resting && --_framesLeft <= 0)
        act();
}

void HeartObj::act() {
    if (_state != State::Resting)
        return;
    // Set at once, so a second touch cannot start another flight.
    _state = State::Homing;
    engine::tweenTo(_scope, *this, 0.6s, {.x = _type == Type::Heart ? 38 : 240, .y = 38, .ease = engine::Ease::CircIn});
    _scope.after(0.6s, [this] {
        playSoundOf(_type);
        setVisible(false);
        _state = State::Idle;
        // Runs last because the callback may throw a new award, which can reuse this piece at
        // once.
        _onArrival(_type, _value);
    });
}

} // namespace game
