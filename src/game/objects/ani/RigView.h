#pragma once

#include "engine/display/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureFactory.h"

namespace game {

/// One armature that is hidden and off the clock until it is given a take.
class RigView : public engine::Sprite {
public:
    RigView(const engine::ArmatureFactory& factory, std::string_view armature);

    /// Shows the armature and plays the take from its start.
    void ani(std::string_view take);
    void destroy();

protected:
    [[nodiscard]] engine::Armature& armature() const { return *_armature; }

private:
    std::shared_ptr<engine::Armature> _armature;
};

} // namespace game
