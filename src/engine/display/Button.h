#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine {

/// A picture to press. While held it shrinks, or shows its pressed picture when it has one; a finger that strays
/// far from it gives up the press. Children added to it, such as a price, shrink with the picture.
class Button : public Sprite {
public:
    explicit Button(Texture up, std::optional<Texture> down = std::nullopt);

    /// The finger was lifted while the button was held.
    Signal<> triggered;

    void setUpState(Texture up);
    void setScaleWhenDown(float scale) { _scaleWhenDown = scale; }

    /// A disabled button is half transparent; it swallows touches but does not react to them.
    [[nodiscard]] bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

protected:
    void draw(Painter& painter, const DrawState& state) const override;

private:
    void onTouch(const Touch& touch);
    void setDown(bool down);

    Texture _up;
    std::optional<Texture> _downState;
    Image* _face;
    float _scaleWhenDown;
    bool _enabled = true;
    bool _down = false;
    Scope _listening;
};

} // namespace engine
