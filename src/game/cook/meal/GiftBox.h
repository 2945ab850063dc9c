#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

namespace game {

/// The box on the table, as a back and a front with room for its contents between them.
class GiftBox : public engine::Sprite {
public:
    static constexpr engine::Point CENTRE{265, 530};

    GiftBox();

    void setKind(int box);
    /// In stage points, like the box itself.
    [[nodiscard]] engine::Sprite& inside() const { return *_inside; }
    /// Where the front is drawn, on the stage.
    [[nodiscard]] engine::Rect frontInk() const;

private:
    engine::Clip* _back;
    engine::Sprite* _inside;
    engine::Clip* _front;
};

} // namespace game
