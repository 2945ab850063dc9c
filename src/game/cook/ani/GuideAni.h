#pragma once

#include "engine/display/Sprite.h"

#include <string_view>

namespace engine {
class Armature;
}

namespace game {

/// A glove that shows, again and again, where to tap or which way to drag. It never takes a touch, and it is on the
/// clock only while it is shown.
class GuideAni : public engine::Sprite {
public:
    static constexpr std::string_view TOUCH = "touchGuide";
    static constexpr std::string_view DRAG = "dragGuide";

    explicit GuideAni(std::string_view kind);

    /// Shows the gesture from its beginning.
    void init();
    void destroy();

private:
    std::shared_ptr<engine::Armature> _armature;
};

} // namespace game
