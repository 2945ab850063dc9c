#include "game/cook/material/PowderObj.h"

#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"

#include <array>

namespace game {

using namespace engine;

namespace {

struct Dust {
    std::string_view description;
    Point at;
};

struct Powder {
    std::string_view stream;
    std::string_view grain;
    Point spout;
    std::optional<Dust> dust;
    Seconds fall;
};

// In the order of PowderObj::Kind.
const std::array<Powder, PowderObj::POWDERS + 1> BAGS{{
    {"ParticleConfigPowder_popcorn", "popcornPs0000", {-95, 55}, {}, 0.5s},
    {"ParticleConfigPowder", "bubblePs0000", {-100, 55}, Dust{"ParticleConfigPowder_splash", {-110, 170}}, 0.9s},
    {"ParticleConfigPigment", "saltPs0000", {-90, 45}, {}, 0.5s},
}};

} // namespace

PowderObj::PowderObj(CookServices& cook, std::string_view textureName, Kind kind) : TiltDispenser(cook) {
    const Powder& powder = BAGS.at(kind);
    addToBody(Assets::getAtlasFurther2(), textureName, {0.5F, 0.5F});
    addArrow("dirArrow", {{60, -20}, 180});
    _stream = addStream(powder.stream, powder.grain, powder.spout);
    addChildAt(_stream->shared_from_this(), 0);
    if (powder.dust) {
        _dust = addSplash(powder.dust->description, powder.grain, powder.dust->at);
        addChildAt(_dust->shared_from_this(), 0);
    }
    // Without particles nothing is seen to fall, and each unit counts as it leaves the bag.
    const Seconds fall = _stream->config().count > 0 ? powder.fall : 0s;
    _rule = {.restAngle = -45,
             .pourAngle = -85,
             .delay = fall,
             .sound = SOUND_POWDER_POUR,
             .splashAfter = fall,
             .splashEndsAfter = fall,
             .countsOnLanding = true,
             .hearsTheLastRelease = true};
}

void PowderObj::init(CallBackFunc report, std::optional<Colour> rgb) {
    if (rgb) {
        _stream->setColour(*rgb);
        if (_dust)
            _dust->setColour(*rgb);
    }
    offer(std::move(report), _rule);
}

} // namespace game
