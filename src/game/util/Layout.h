#pragma once

#include "engine/display/Button.h"
#include "engine/text/TextStyle.h"

/// Shorthands for putting a screen together.
namespace game {

inline constexpr engine::Point STAGE_CENTRE{240, 400};
inline constexpr engine::Colour COCOA = engine::Colour::rgb(0x4F1A17);
inline constexpr engine::Colour BUTTER = engine::Colour::rgb(0xFEEDAB);

/// Adds a child with its top left corner at a place.
template <typename T = engine::Image, typename... Args>
T* addAt(engine::Sprite& parent, engine::Point corner, Args&&... args) {
    T* child = parent.add<T>(std::forward<Args>(args)...);
    child->setPosition(corner);
    return child;
}

/// Adds a child that is scaled and turned about its centre, with that centre at a place.
template <typename T = engine::Image, typename... Args>
T* addCentred(engine::Sprite& parent, engine::Point centre, Args&&... args) {
    T* child = parent.add<T>(std::forward<Args>(args)...);
    child->centreAt(centre);
    return child;
}

/// Lets touches through to what lies below: `untouchable(addAt(...))`.
template <typename T>
T* untouchable(T* object) {
    object->setTouchable(false);
    return object;
}

/// Screen pixels to one point of what is laid unscaled over the game, such as the exit dialog, on a screen of that
/// size, upright or on its side.
[[nodiscard]] float classicScale(engine::Size screen);

/// The style as it stands, or for a Japanese player in the device's face, bold, and smaller when a size is given.
[[nodiscard]] engine::TextStyle localisedStyle(engine::TextStyle style, float japaneseSize = 0);

/// Runs the handler when a touch begins on the object.
void onPress(engine::Scope& scope, const engine::DisplayObject& object, std::function<void()> handler);

enum class Axis { Horizontal, Vertical, Both };

/// The tap test of lists: runs the handler when a touch on the object ends less than `slack` points from where it
/// began, measured along the axis, so that dragging the list selects nothing.
void onTap(engine::Scope& scope, const engine::DisplayObject& object, Axis axis, std::function<void()> handler,
           float slack = 5);

} // namespace game
