#pragma once

#include "engine/display/Clip.h"
#include "game/cook/CookStep.h"
#include "game/cook/tool/BlenderObj.h"

namespace game {

/// Blending fruit: the lid is swiped open, four fruits go into the jar, the lid is swiped shut, and rubbing anywhere
/// on the screen runs the blade until the mix is smooth.
class ActBlend : public CookStep {
public:
    explicit ActBlend(CookServices& cook);

    void init(int arg) override;
    void destroy() override;

private:
    [[nodiscard]] Act addMat(int index);

    BlenderObj* _blender;
    std::array<engine::Clip*, BlenderObj::MATERIALS> _mats{};
};

} // namespace game
