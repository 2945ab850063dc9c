#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

namespace game {

/// A material that changes its look little by little: fruit that comes clean, or sinks under syrup. Two frames of one
/// sequence lie centred on its origin, the second fading in over the first, with any seasonings between them.
class ChangeObj : public engine::Sprite {
public:
    explicit ChangeObj(const std::vector<engine::Texture>& frames, const std::vector<engine::Texture>& subLayers = {});

    /// Shows the first look alone.
    void init(int frameA = 0, int frameB = 1);
    void destroy();

    /// Brings the second look up by a step, over the first.
    void overlap(float step);
    /// The same while the first look gives way.
    void replace(float step);
    /// Like `replace`, but says how far the change has come.
    void replaceSet(float ratio);
    void autoOverlap(engine::Seconds time, float target = 1);
    void addSubMat(std::size_t index, float alpha);

private:
    void dropOldLookIfCovered();

    engine::Clip* _mat0;
    std::vector<engine::Image*> _subMats;
    engine::Clip* _mat1 = nullptr;
    engine::Scope _scope;
};

} // namespace game
