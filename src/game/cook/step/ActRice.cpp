/*
 * Runs the rice step as a timed list of acts: a bowl is poured, the lid closes, the burner is lit,
 * the pot boils for a fixed number of ticks, and the lid comes off. The rice, beans and water are
 * children of one sprite, so pouring moves them together by changing its height. The private
 * methods are the callbacks of those acts and rely on that order, as each starts from the frame,
 * speed or visibility the one before left behind. init() puts back what openLid() changed, so the
 * step can be played again.
 */
#include "game/cook/step/ActRice.h"

#include "engine/display/Button.h"
#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/ani/FogAni.h"
#include "game/cook/material/LiquidObj.h"
#include "game/cook/tool/GasRangeObjS.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

struct Bean {
    Point at; ///< In the pot's contents.
    float degrees;
};

// One entry for each of the BEANS clips: the constructor takes the angle and init() the position
// by the same index, so both counts must change together.
constexpr std::array<Bean, 9> BEAN_PLACES{{
    {{191, 31}, 0},
    {{154, 67}, 180},
    {{213, 63}, 34},
    {{118, 39}, -145},
    {{70, 23}, 111},
    {{186, 103}, 158},
    {{42, 70}, 34},
    {{82, 99}, 68},
    {{125, 126}, 0},
}};

constexpr Point CONTENTS{110, 400};
/// How far below their place the contents begin, as the first of the rice comes in.
constexpr float EMPTY_DEPTH = 60;
constexpr Point LID{240, 420};
constexpr Point WEIGHT{240, 350};
// Frame rates of the weight's clip. At 0.1 a frame lasts ten seconds, so the weight looks still
// although the clip is playing, and its speed can be tweened smoothly from there.
constexpr float WEIGHT_SPINNING = 24;
constexpr float WEIGHT_RESTING = 0.1F;
constexpr int RAW = 0;
constexpr int COOKED = 1;

// Glides from the clip's present frame rate to fps, so the caller sets the starting rate
// beforehand. The clip is captured by reference and must outlive the tween.
void setFps(Scope& scope, Clip& clip, Seconds time, float fps) {
    tweenValue(scope, time, {.from = clip.fps(), .to = fps},
               [&clip](double now) { clip.setFps(static_cast<float>(now)); });
}

} // namespace

// Children are added from back to front: the pot's back, the contents, the bowl, then the pot's
// front, which hides the lower part of what is poured, and last the lid and weight.
ActRice::ActRice(CookServices& cook) : CookStep(cook), _range(add<GasRangeObjS>()) {
    const TextureAtlas& atlas = Assets::getAtlasFurther1();
    addProp(*this, atlas, "ricePotB", {240, 430});
    _riceSp = addAt<Sprite>(*this, CONTENTS);
    _riceSp->setTouchable(false);
    // The rice and its water hang from their top left corners.
    _rice = untouchable(addAt<Clip>(*_riceSp, {0, -15}, atlas.textures("potRiceMat")));
    for (std::size_t index = 0; index < BEANS; ++index) {
        _beans.at(index) = addProp(*_riceSp, atlas, "ricePotBean");
        _beans.at(index)->setRotation(radians(BEAN_PLACES.at(index).degrees));
    }
    _water = untouchable(addAt<Clip>(*_riceSp, {}, atlas.textures("potRiceWater")));
    _bowlObj = addAt<LiquidObj>(*this, {390, 335}, cook, LiquidObj::BOWL_RICE, "bowlM");
    addProp(*this, atlas, "ricePotF", {239.5F, 522});
    _lid = addProp(*this, atlas, "ricePotC", LID);
    _cock = addProp(*this, atlas, "cock", WEIGHT);
    _cock->setFps(WEIGHT_SPINNING);
    _fireBtn = addFireBtn(*this, {420, 400});
    _smokeAni = addAt<FogAni>(*this, {250, 270}, FogAni::RICEPOT);
    _fogAni = addAt<FogAni>(*this, {250, 270});
}

void ActRice::init(int menu) {
    _range->init();
    _fireBtn->setVisible(false);
    _riceSp->setVisible(false);
    _cock->setVisible(false);
    _lid->setVisible(false);
    // A menu below zero or past the last bean picture falls back to frame 0; with four frames,
    // menu 4 would show bean 0.
    const int bean = menu >= 0 && menu < _beans.front()->frameCount() ? menu : 0;
    for (std::size_t index = 0; index < BEANS; ++index) {
        // openLid() moves the beans up from where they are, so without this reset they would climb
        // higher with each replay.
        _beans.at(index)->setPosition(BEAN_PLACES.at(index).at);
        _beans.at(index)->setCurrentFrame(bean);
    }

    constexpr int BOIL_TICKS = 400;
    const auto startPouring = [this] {
        _water->setVisible(true);
        _rice->setCurrentFrame(RAW);
    };
    // The boil has no tick callback and just lets 400 ticks pass before putOut(). The two seconds
    // after it give the weight time to slow down before the steam and its sound stop.
    play(
        {
            useTool(
                "bowl", [this](const CallBackFunc& report) { _bowlObj->init(report, {.splash = false}); },
                [this](float poured) { pourIn(poured); })
                .preparedBy(startPouring),
            happen("close", [this] { closeLid(); }),
            fire("fire", {.button = _fireBtn, .light = [this] { _range->fire(); }}).thenWait(1s),
            ticking("boil", {.total = BOIL_TICKS}, [this] { putOut(); })
                .preparedBy([this] { startBoiling(); })
                .thenWait(2s),
            happen("boil", [this] { stopBoiling(); }).thenWait(1s),
            happen("open", [this] { openLid(); }),
        },
        {.endAfter = 1s});
}

void ActRice::destroy() {
    CookStep::destroy();
    _fireBtn->setTouchable(false);
    _cock->stop();
    _range->destroy();
    _fogAni->destroy();
    _smokeAni->destroy();
    _bowlObj->destroy();
}

void ActRice::pourIn(float poured) {
    _riceSp->setVisible(true);
    // The contents rise as the bowl empties: y is 460 at 0, 430 at 0.5 and 400, their resting
    // place, at 1.
    _riceSp->setY(CONTENTS.y + EMPTY_DEPTH * (1 - poured));
}

void ActRice::closeLid() {
    dropIn(_scope, *_cock, WEIGHT);
    dropIn(_scope, *_lid, LID);
    playSound(SOUND_COVER_CLOSE);
}

void ActRice::startBoiling() {
    _cock->setCurrentFrame(0);
    // The resting rate has to be set before setFps(), which starts from the current one. The
    // constructor leaves it at 24, and a tween from 24 to 24 would show no speeding up.
    _cock->setFps(WEIGHT_RESTING);
    _cock->play();
    setFps(_scope, *_cock, 1s, WEIGHT_SPINNING);
    _smokeAni->setAlpha(1);
    _smokeAni->init();
    // The steam is heard once the weight has reached full speed, one second on. The delay belongs
    // to _scope, like the tweens.
    _scope.after(1s, [this] { _cook.playSound(SOUND_RICE_STEAM, SoundMgr::RUNNING); });
}

// Steam and sound carry on while the weight slows; stopBoiling() ends them in a later act.
void ActRice::putOut() {
    _range->turnoff();
    setFps(_scope, *_cock, 2s, WEIGHT_RESTING);
}

void ActRice::stopBoiling() {
    _cook.stopSound();
    _smokeAni->destroy();
}

// Swaps to the cooked look as the lid starts to rise. The beans go up by 20, so one at y 31 ends
// at 11.
void ActRice::openLid() {
    _water->setVisible(false);
    _rice->setCurrentFrame(COOKED);
    for (Clip* bean : _beans)
        bean->setY(bean->y() - 20);
    _cock->stop();
    _fogAni->init();
    liftAway(_scope, *_lid);
    liftAway(_scope, *_cock);
    playSound(SOUND_COVER_OPEN);
}

} // namespace game
