#pragma once

#include "engine/display/Touch.h"
#include "engine/text/Keyboard.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {

class Runtime;
class Stage;

/// What the player did since the last tick, kept in order until the next. A touch goes to the topmost layer that has
/// something under it, and stays there until it ends.
class Input {
public:
    explicit Input(Runtime& runtime) : _runtime(runtime) {}

    /// In stage points, and held within the stage. Gestures are measured move by move, so the moves of one tick
    /// become one, and a move that goes nowhere, or has no finger down, is dropped.
    void touch(TouchPhase phase, Point at);
    /// Ends the touch, if there is one, where it is.
    void liftFinger();

    void pressBack() { _queue.emplace_back(Back{}); }
    void press(EditKey key) { _queue.emplace_back(key); }
    void type(std::string text) { _queue.emplace_back(Typing{std::move(text), true}); }
    void compose(std::string unfinished) { _queue.emplace_back(Typing{std::move(unfinished), false}); }

    void deliver();
    /// No finger is down and nothing waits to be delivered.
    [[nodiscard]] bool idle() const { return _queue.empty() && !_fingerDown; }

private:
    struct Finger {
        TouchPhase phase;
        Point at;
    };
    struct Back {};
    struct Typing {
        std::string text;
        bool finished;
    };
    using Event = std::variant<Finger, Back, EditKey, Typing>;

    void handle(const Finger& finger);
    void handle(Back back);
    void handle(EditKey key);
    void handle(const Typing& typing);
    [[nodiscard]] Stage& layerAt(Point at) const;

    Runtime& _runtime;
    std::vector<Event> _queue;
    bool _fingerDown = false;
    Point _queuedAt;
    Point _deliveredAt;
    Stage* _touchedLayer = nullptr;
};

} // namespace engine
