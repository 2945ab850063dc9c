#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"

namespace game {

/// The rays of light that turn behind a celebration, about the middle of the stage. Hidden at first.
class LightBurst : public engine::Image {
public:
    explicit LightBurst(float scale);

    void setShining(bool shining);

private:
    engine::Scope _turning;
};

} // namespace game
