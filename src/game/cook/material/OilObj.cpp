#include "game/cook/material/OilObj.h"

#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

namespace {

constexpr Pour GLUG{.restAngle = -51,
                    .pourAngle = -105,
                    .sound = SOUND_OIL_START,
                    .soundLoops = SoundMgr::RUNNING,
                    .endSound = SOUND_OIL_END,
                    .splashAfter = 0.2s,
                    .splashEndsAfter = 0.1s,
                    .hearsTheLastRelease = true};

} // namespace

OilObj::OilObj(CookServices& cook, Kind kind) : TiltDispenser(cook) {
    Clip* bottle = addToBody(Assets::getAtlasFurther2(), "oil", {});
    bottle->setPivot({38, 100});
    addArrow("dirArrow", {{60, 0}, 180});
    ParticleSystem* stream = addStream("ParticleConfigOil", "oilPs0000", {-90, 30});
    if (kind == ABOVE_LIQUID) {
        ParticleConfig& spread = stream->config();
        spread.endSize.variance = 1.7F;
        spread.speed = {185, 108};
        addSplash("ParticleConfigOil_liquid_splash", "oilPs0000", {-94, 120});
    } else {
        addSplash("ParticleConfigOil_solid_splash", "oilPs0000", {-94, 155});
    }
}

void OilObj::init(CallBackFunc report) {
    offer(std::move(report), GLUG);
}

} // namespace game
