#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game {

/// A strawberry on the cutting board: whole, then without its hull, then in halves.
class StrawberryObj : public engine::Sprite {
public:
    StrawberryObj();

    void show();
    void destroy();

    void pullHull();
    void halve();

private:
    engine::Image* _body;
    engine::Image* _hull;
    engine::Image* _halves;
    engine::Scope _scope;
};

} // namespace game
