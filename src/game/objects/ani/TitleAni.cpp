#include "game/objects/ani/TitleAni.h"

#include "engine/display/Mesh.h"
#include "engine/render/Filter.h"
#include "game/base/Text.h"
#include "game/manager/AniMgr.h"
#include "game/util/Layout.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

constexpr Text LOGO_TAKE{.ko = "a1", .en = "a2", .ja = "a3"};

/// The light that turns behind Dorva: twelve white rays, brightest at the middle and gone at their far ends. They
/// are shapes rather than a picture, as a picture that turns costs many times more to draw.
std::shared_ptr<engine::Mesh> sunRays() {
    using engine::Colour;
    using engine::Point;
    using Corner = engine::Mesh::Corner;
    constexpr int RAYS = 12;
    constexpr float LENGTH = 400;
    constexpr float HALF_WIDTH = 44;
    constexpr float BRIGHTEST = 0.7F;
    // Each long edge fades across a pixel that it halves, as a drawn edge does, so that it does not stair-step as it
    // turns: the ray within stops half a pixel short of it, and a strip runs on to half a pixel beyond. The strip is
    // cut along its length, as a piece fades across only while its far corners still have light; the last piece is
    // left faint.
    constexpr float HALF_SOFT = 0.5F;
    constexpr std::array STRIP_CUTS{0.0F, 0.4F, 0.75F, 1.0F};
    const float slant = std::atan2(HALF_WIDTH, LENGTH);
    const float across = HALF_SOFT / std::cos(slant);
    const float near = -HALF_SOFT / std::sin(slant); ///< Where the two edges of the ray within meet.

    const auto lit = [](Point at) { return Corner{at, Colour{1, 1, 1, BRIGHTEST * (1 + at.y / LENGTH)}}; };
    const auto dark = [](Point at) { return Corner{at, Colour{1, 1, 1, 0}}; };
    // On a ray pointing up from the middle: its edge on a side, at a height, moved outwards by so much.
    const auto edge = [](float side, float y, float out) { return Point{side * (-HALF_WIDTH * y / LENGTH + out), y}; };
    const auto along = [](float from, float cut) { return from + (-LENGTH - from) * cut; };

    std::vector<engine::Mesh::Patch> ray{
        engine::Mesh::triangle(lit({0, near}), lit(edge(-1, -LENGTH, -across)), lit(edge(1, -LENGTH, -across)))};
    for (const float side : {-1.0F, 1.0F})
        for (std::size_t piece = 1; piece < STRIP_CUTS.size(); ++piece) {
            const float from = STRIP_CUTS[piece - 1];
            const float to = STRIP_CUTS[piece];
            ray.push_back({{lit(edge(side, along(near, from), -across)), lit(edge(side, along(near, to), -across)),
                            dark(edge(side, along(0, to), across)), dark(edge(side, along(0, from), across))}});
        }

    std::vector<engine::Mesh::Patch> rays;
    for (int turn = 0; turn < RAYS; ++turn) {
        const float angle = static_cast<float>(turn) * 2 * std::numbers::pi_v<float> / RAYS;
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        for (engine::Mesh::Patch patch : ray) {
            for (Corner& corner : patch)
                corner.at = {corner.at.x * cos - corner.at.y * sin, corner.at.x * sin + corner.at.y * cos};
            rays.push_back(patch);
        }
    }
    return std::make_shared<engine::Mesh>(std::move(rays));
}

/// The soft white light over the middle of the rays.
std::shared_ptr<engine::Mesh> glow() {
    constexpr float RADIUS = 210;
    constexpr int SIDES = 32; ///< Enough that the rim, where the glow is gone, is a pixel from round.
    const std::array<engine::Mesh::Stop, 3> stops{{
        {0, {1, 1, 1, 0.85F}},
        {0.6F, {1, 1, 1, 0.4F}},
        {1, {1, 1, 1, 0}},
    }};
    return std::make_shared<engine::Mesh>(engine::Mesh::disc(RADIUS, stops, SIDES));
}

/// The title's rig, with the light's shapes on its bones.
class TitleRig : public RigView {
public:
    explicit TitleRig(const engine::ArmatureFactory& factory) : RigView(factory, "title") {
        engine::Armature& light = armature().child("Light");
        light.attach("Rays", sunRays());
        light.attach("Glow", glow());
    }
};

} // namespace

TitleAni::TitleAni() {
    const auto& factory = AniMgr::getInstance().getFactoryIntro();
    _title2 = addAt<RigView>(*this, {248, 263}, factory, "title2");
    _title2->setFilter(engine::DropShadow{});
    _sparkles = addAt<RigView>(*this, {248, 263}, factory, "sparkles");
    _title = addAt<TitleRig>(*this, {240, 424}, factory);
}

void TitleAni::init() {
    _title->ani(LOGO_TAKE.str());
    _scope.after(0.5s, [this] {
        _title2->ani("a1");
        _sparkles->ani("a1");
    });
}

} // namespace game
