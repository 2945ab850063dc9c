/*
 * Passes a step's commands on to a Roaster, which holds the grill's one piece and its physics. The
 * step calls init with its callback, adds the piece, and then starts roasting, where each reported
 * tick reaches that callback. Stopping, whether by command or through the function handed to the
 * Roaster, goes through stopRoasting.
 */
#include "game/cook/tool/GrillObj.h"

#include "game/base/Assets.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/tool/LayerMode.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Seconds TICK_EVERY = 0.01s;

/// The gridiron, and above it the one piece that it knows.
std::vector<std::vector<ChangeObj*>> buildGrill(Sprite& grill) {
    const TextureAtlas& atlas = Assets::getAtlasFurther3();
    untouchable(addCentred(grill, {240, 495}, atlas.texture("grill0000")));
    return {{grill.add<ChangeObj>(atlas.textures("grillMat0"),
                                  std::vector{atlas.texture("grillSalt0000"), atlas.texture("grillPepper0000")})}};
}

} // namespace

// The Vessel base is already built when buildGrill runs in this list, so it can add its pictures
// to the grill.
GrillObj::GrillObj(CookServices& cook)
    : Vessel(cook), _roaster(PhisicsWhisk::TOOL_GRILL, buildGrill(*this), TICK_EVERY) {
    addFog({230, 320});
}

void GrillObj::init(CallBackFunc callback) {
    destroy();
    _callBackFunc = std::move(callback);
    setVisible(true);
}

void GrillObj::stopRoasting() {
    // Ended unpins the paddle, so it no longer pulls towards the last touch once roasting stops.
    _roaster.phisics().act(TouchPhase::Ended);
    _roaster.stop();
}

void GrillObj::destroy() {
    Vessel::destroy();
    _roaster.destroy();
}

void GrillObj::act(ToolAct key, float value, float value2, const RoastShape& shape) {
    switch (key) {
    case ToolAct::AddRoastMat: _roaster.add(static_cast<std::size_t>(value), shape); break;
    case ToolAct::ShowRoastMat: _roaster.show(true); break;
    case ToolAct::HideRoastMat: _roaster.show(false); break;
    case ToolAct::Salt:
    // Both keys do the same, so the value alone decides which seasoning shows.
    case ToolAct::Pepper: _roaster.season(static_cast<std::size_t>(value), value2); break;
    case ToolAct::Fog: fog(); break;
    case ToolAct::Turner:
        // Any value but 0 stops. The total loses its fraction, so 12.9 becomes 12.
        if (value == turner::START)
            _roaster.start(
                static_cast<int>(value2), [this] { stopRoasting(); }, [this](int /*count*/) { _callBackFunc(); });
        else
            stopRoasting();
        break;
    case ToolAct::RemovePhisics: _roaster.clear(); break;
    }
}

} // namespace game
