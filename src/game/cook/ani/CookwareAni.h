#pragma once

#include "engine/display/Sprite.h"

#include <string_view>

namespace engine {
class Armature;
}

namespace game {

/// A looping armature that decorates cookware: a flame, steam or bubbles. Its owner places it. It takes no touches,
/// and is on the clock only while it is shown.
class CookwareAni : public engine::Sprite {
public:
    virtual void destroy();

protected:
    CookwareAni(std::string_view kind, engine::BlendMode blend);

    /// Shows the loop from its start.
    void run();
    [[nodiscard]] engine::DisplayObject& display() const;

private:
    std::shared_ptr<engine::Armature> _armature;
};

} // namespace game
