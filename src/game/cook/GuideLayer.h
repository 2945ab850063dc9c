#pragma once

#include "engine/display/Sprite.h"
#include "game/cook/Guide.h"

namespace game {

/// The controller's six hints, one of each kind, above everything that they may point at.
class GuideLayer : public engine::Sprite {
public:
    GuideLayer();

    void show(GuideKind kind, GuidePlace place);
    void hide(GuideKind kind);
    void hideAll();

private:
    [[nodiscard]] engine::DisplayObject& guide(GuideKind kind) const;
};

} // namespace game
