#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "engine/text/Keyboard.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
class Image;
class TextField;
} // namespace engine

namespace test {

/// Somebody with a finger and eyes. Every touch goes through the real input queue and hit test, and game time
/// passes while they act. Places are stage points. What they cannot find or wait for ends the test with the reason.
class Player {
public:
    /// A place: a point, the middle of an object, or the middle of the topmost shown picture of a name.
    class Place {
    public:
        Place(float x, float y) : _point{x, y} {}
        Place(engine::Point point) : _point(point) {}
        Place(const engine::DisplayObject& object);
        Place(const char* picture) : _picture(picture) {}
        Place(std::string picture) : _picture(std::move(picture)) {}

        [[nodiscard]] engine::Point point() const;

    private:
        engine::Point _point;
        std::string _picture;
    };

    explicit Player(std::function<void()> tick) : _tick(std::move(tick)) {}

    void wait(engine::Seconds time);
    void waitUntil(const std::function<bool()>& condition, engine::Seconds patience = 30s);
    void waitFor(const std::string& picture, engine::Seconds patience = 30s);

    void tap(const Place& place);
    /// Taps the topmost shown text that holds these words.
    void tapText(std::string_view words);
    /// Presses, moves evenly and lets go.
    void drag(const Place& from, const Place& to, engine::Seconds time = 0.3s);
    /// A quick drag.
    void swipe(const Place& from, engine::Point by) { drag(from, from.point() + by, 0.1s); }

    /// The steps of a gesture. Each takes at least a tick.
    void press(const Place& place);
    void moveTo(const Place& place, engine::Seconds time = 0s);
    void release();

    void pressBack();
    void type(std::string text);
    void pressKey(engine::EditKey key);

    /// The pictures on the screen, bottom to top, whether or not something covers them. "cookBtn" finds every frame
    /// of that sequence and "cookBtn0001" only that one.
    [[nodiscard]] static std::vector<const engine::Image*> findAll(std::string_view picture);
    [[nodiscard]] static bool sees(std::string_view picture) { return !findAll(picture).empty(); }
    /// The texts on the screen, bottom to top.
    [[nodiscard]] static std::vector<std::string> texts();
    [[nodiscard]] static std::vector<const engine::TextField*> textFields();
    /// Whether any of them holds these words.
    [[nodiscard]] static bool reads(std::string_view words);

private:
    std::function<void()> _tick;
    engine::Point _finger;
};

} // namespace test
