/*
 * Runs the cream step as four tools used one after another: butter, cream, sugar and the mixer.
 * Each tool is started by its own init() when its act comes up and is given a report callback to
 * tell the act how it is getting on. The mixer's reports also drive a spray of particles, which
 * lasts as long as the whipping.
 */
#include "game/cook/step/ActWhisk.h"

#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/ani/ButterAni.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/material/PowderSObj.h"
#include "game/cook/tool/WhiskerObj.h"
#include "game/custom/ColorConst.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Text OPENING_LINE{.ko = "필링을\n만들어보자!", .en = "Let's make\n cream!", .ja = "クリームを作ってみよう!"};

} // namespace

ActWhisk::ActWhisk(CookServices& cook)
    : CookStep(cook), _whisker(addAt<WhiskerObj>(*this, {345, 440}, cook)),
      _butter(addAt<ButterAni>(*this, {300, 500})), _cream(addAt<LiquidObj>(*this, {350, 450}, cook, LiquidObj::CREAM)),
      _sugar(addAt<PowderSObj>(*this, {350, 450}, cook, PowderSObj::SUGAR)),
      _spray(Assets::particles("ParticleConfigWhisk_cream", Assets::getAtlasPng().texture("bubblePs0000"))) {
    // Added after the tools and before the rim, so the spray is drawn over the beaters but behind
    // the bowl's edge. The member shares ownership with the display tree.
    addChild(_spray);
    _spray->setEmitter({235, 550});
    // The beaters and what goes in pass behind the bowl's rim.
    addProp(*this, Assets::getAtlasFurther2(), "bowlH", {240, 600});
}

void ActWhisk::init(int /*menu*/) {
    _cook.showBubble(OPENING_LINE);
    _spray->clear();
    _spray->setColour(ColorConst::WHITE);
    play({
        useTool("butter", [this](const CallBackFunc& report) { _butter->init(report); }),
        useTool("cream", [this](const CallBackFunc& report) { _cream->init(report); }),
        useTool("sugar", [this](const CallBackFunc& report) { _sugar->init(report); }),
        useTool(
            "whisker", [this](const CallBackFunc& report) { _whisker->init(report); },
            [this](float /*tick*/) {
                // Reports keep coming while the mixer runs, so the spray is started just when it
                // is idle and not set off anew on every tick. The closing callback gives it a last
                // tenth of a second.
                if (!_spray->emitting())
                    _spray->start();
            },
            [this] { _spray->start(0.1s); }),
    });
}

void ActWhisk::destroy() {
    CookStep::destroy();
    _spray->clear();
    _whisker->destroy();
    _butter->destroy();
    _cream->destroy();
    _sugar->destroy();
}

} // namespace game
