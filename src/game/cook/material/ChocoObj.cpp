#include "game/cook/material/ChocoObj.h"

#include "engine/skeleton/Armature.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/AniMgr.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

namespace {

constexpr int CHIPS = 17;
constexpr Pour TIP{.restAngle = -40, .pourAngle = -70, .units = 0};

} // namespace

ChocoObj::ChocoObj(CookServices& cook)
    : TiltDispenser(cook), _chips(AniMgr::getInstance().getFactoryCook().build("chocolate")),
      _tray(addToBody(Assets::getAtlasFurther2(), "chocoT", {0.5F, 0.5F})) {
    addChildAt(_chips, 0);
    _chips->setPosition(-126, 119);
    _chips->setTouchable(false);
    // The arrow lies over the tray's edge, and a finger on it takes the tray as well.
    addArrow("dirArrow", {{50, -30}, 180})->setTouchable(true);
}

void ChocoObj::init(CallBackFunc report, int type) {
    _type = type;
    _report = std::move(report);
    _tray->setCurrentFrame(type);
    _chips->setOnClock(false);
    _chips->setVisible(false);
    offer({}, TIP);
}

void ChocoObj::destroy() {
    _chips->setOnClock(false);
    TiltDispenser::destroy();
}

void ChocoObj::tipped() {
    ignoreTouches();
    _scope.on(_chips->started, [this](std::string_view /*take*/) {
        for (int chip = 1; chip <= CHIPS; ++chip)
            _chips->child("choco_" + std::to_string(chip)).play("t" + std::to_string(_type));
    });
    _scope.on(_chips->frameEvent, [](std::string_view label) {
        if (label == "sound")
            playSound(SOUND_MAT_PUTDOWN);
    });
    _scope.on(_chips->completed, [this](std::string_view /*take*/) { landed(); });
    _chips->setVisible(true);
    _chips->setOnClock(true);
    _chips->play("a1");
}

void ChocoObj::landed() {
    _cook.progressObj().clearEff();
    setTouchable(false);
    // Asked for first, so that it still arrives when the tray destroys itself in the same tick.
    _scope.after(FADE_TIME, [this] { _report(); });
    leave();
}

} // namespace game
