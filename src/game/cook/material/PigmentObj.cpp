#include "game/cook/material/PigmentObj.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

PigmentObj::PigmentObj(CookServices& cook, std::string_view textureName)
    : TiltDispenser(cook), _bottle(addToBody(textureName, {0.35F, 0.7F})) {
    addArrow("dirArrow", {{60, -20}, 180});
    _drops = addStream("ParticleConfigPigment", "saltPs0000", {-75, 20});
}

void PigmentObj::init(CallBackFunc report, engine::Colour rgb, int frame) {
    _bottle->setCurrentFrame(frame);
    _drops->setColour(rgb);
    offer(std::move(report), {.restAngle = -45,
                              .pourAngle = -100,
                              .delay = 0.4s,
                              .sound = SOUND_POWDER_POUR,
                              .countsOnLanding = true,
                              .arrowReturns = true});
}

} // namespace game
