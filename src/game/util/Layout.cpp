/*
 * Works out a screen scale, a text style for the player's language, and touch handlers that are
 * registered through the caller's scope. A press runs as the touch begins, a tap only once it has
 * ended.
 */
#include "game/util/Layout.h"

#include "engine/Runtime.h"
#include "game/base/Text.h"

#include <algorithm>

namespace game {

// The sides are sorted first, so turning the screen does not change the scale.
float classicScale(engine::Size screen) {
    // The second bound keeps the buttons on a screen that is nearly square.
    const auto [shorter, longer] = std::minmax(screen.width, screen.height);
    return std::min(shorter / engine::STAGE_SIZE.width, longer / engine::STAGE_SIZE.height);
}

engine::TextStyle localisedStyle(engine::TextStyle style, float japaneseSize) {
    if (lang() == Lang::Ja) {
        style.face = engine::Face::Device;
        style.bold = true;
        style.size = japaneseSize > 0 ? japaneseSize : style.size;
    }
    return style;
}

void onPress(engine::Scope& scope, const engine::DisplayObject& object, std::function<void()> handler) {
    scope.on(object.touched, [handler = std::move(handler)](const engine::Touch& touch) {
        if (touch.began())
            handler();
    });
}

void onTap(engine::Scope& scope, const engine::DisplayObject& object, Axis axis, std::function<void()> handler,
           float slack) {
    scope.on(object.touched, [=, handler = std::move(handler)](const engine::Touch& touch) {
        const engine::Point way = touch.at - touch.start;
        // The axis that is not measured counts as 0: with Horizontal and a slack of 5, a touch
        // that ends 3 across and 40 down is still a tap.
        const engine::Point measured{axis == Axis::Vertical ? 0 : way.x, axis == Axis::Horizontal ? 0 : way.y};
        if (touch.ended() && measured.length() < slack)
            handler();
    });
}

} // namespace game
