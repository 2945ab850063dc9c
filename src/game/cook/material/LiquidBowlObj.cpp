/*
 * Builds a tilting container from a back picture, a content picture and a front picture, placed by
 * a table row for its kind. The constructor also prepares the pouring rule, which init completes
 * with a delay and a sound before offering it to the base class. As units are poured, the content
 * fades in proportion.
 */
#include "game/cook/material/LiquidBowlObj.h"

#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"

#include <array>

namespace game {

using namespace engine;

namespace {

/// Which width the content is centred in.
enum class Across { Back, Front, Whole };

// The front and the spout are placed by points, the content by a shift from the centre and a
// height. Angles are in degrees, and the pour angle is always the more negative: the can rests at
// -45 and pours at -105.
struct Shape {
    Point front;
    Across across;
    float dx;
    float contentY;
    int restAngle;
    int pourAngle;
    std::string_view stream;
    std::string_view drop;
    Point spout;
};

// In the order of LiquidBowlObj::Kind.
// clang-format off
constexpr std::array<Shape, LiquidBowlObj::C_CUSTOM + 1> SHAPES{{
    {{0, 76},  Across::Back,  0,   30, 0,   -45,  "ParticleConfig_Liquid_Dough_Wide", "bubblePs0000", {-70, 50}},
    {{-6, 42}, Across::Front, -7,  15, 0,   -45,  "ParticleConfig_Liquid_Dough_Wide", "bubblePs0000", {-65, 50}},
    {{0, 33},  Across::Front, 0,   25, 0,   -45,  "ParticleConfig_Liquid_Egg",        "bubblePs0000", {-55, 40}},
    {{0, -40}, Across::Whole, -10, 10, -45, -105, "ParticleConfig_Liquid_Egg",        "oilPs0000",    {-55, 70}},
    {{8, 53},  Across::Whole, 0,   20, 0,   -20,  "ParticleConfig_Liquid_Dough_Wide", "bubblePs0000", {-60, 30}},
    {{0, -37}, Across::Back,  0,   15, 0,   -75,  "ParticleConfig_Liquid_Dough",      "bubblePs0000", {-50, 45}},
}};
// clang-format on

} // namespace

LiquidBowlObj::LiquidBowlObj(CookServices& cook, Colour rgb, Kind kind, std::string_view containerName,
                             std::string_view materialName, bool automatic, const TextureAtlas* pictures)
    : TiltDispenser(cook), _rgb(rgb) {
    const Shape& shape = SHAPES.at(kind);
    const TextureAtlas& atlas = pictures ? *pictures : Assets::getAtlasFurther2();
    const Clip* back = addToBody(atlas, std::string(containerName) + "B", {});
    _content = addToBody(atlas, materialName, {});
    Clip* front = addToBody(atlas, std::string(containerName) + "F", {});
    front->setPosition(shape.front);
    // The whole width is that of the body with all three pictures in it, so the front has to be
    // positioned before this is measured.
    const float across = shape.across == Across::Back    ? back->width()
                         : shape.across == Across::Front ? front->width()
                                                         : _body->localBounds().width;
    // In a width of 200, a content 120 wide with a dx of -7 sits at 33.
    _content->setPosition((across - _content->width()) / 2 + shape.dx, shape.contentY);
    _content->setTouchable(false);
    front->setTouchable(false);
    _body->centrePivot();

    addArrow("dirArrow", {{50, -20}, 180});
    _stream = addStream(shape.stream, shape.drop, shape.spout);
    // Kept as a member because init fills in the rest and poured needs its number of units.
    _rule = {.restAngle = shape.restAngle,
             .pourAngle = shape.pourAngle,
             .automatic = automatic,
             .hearsTheLastRelease = true,
             .destroyAfter = 1.5s};
}

void LiquidBowlObj::init(CallBackFunc report, Seconds delay, Effect sound, std::optional<Seconds> lifespan, int frame) {
    _rule.delay = delay;
    _rule.sound = sound;
    _stream->setColour(_rgb);
    // The new value is written into the stream's own settings, so a later init without a lifespan
    // keeps it.
    if (lifespan)
        _stream->config().lifespan.value = static_cast<float>(lifespan->count());
    _content->setCurrentFrame(frame);
    _content->setAlpha(1);
    offer(std::move(report), _rule);
}

// Opacity falls evenly from the 1 that init sets: half the units leave 0.5, and the last leaves 0.
void LiquidBowlObj::poured(int unit) {
    _content->setAlpha(1 - static_cast<float>(unit) / static_cast<float>(_rule.units));
}

} // namespace game
