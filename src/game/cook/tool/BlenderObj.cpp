/*
 * Draws a blender in layers and changes it on the commands given to act(). Each Mix tick moves
 * opacity from the fruit to the mix, keeps the clips running and puts off a timer that ends the
 * run. Tweens live in _scope and that timer in _pause, so clearing the timer at every tick leaves
 * the lid and the falling fruit alone. init() must come before a new run, because it resets the
 * tick count.
 */
#include "game/cook/tool/BlenderObj.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/Props.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr float FPS = 30;
constexpr float OPEN_DEGREES = -110;
/// How long the blade spins on after the last tick.
constexpr Seconds RUNS_ON = 0.2s;

/// Where each material lies in the jar; the third is mirrored.
constexpr std::array<Point, BlenderObj::MATERIALS> MAT_PLACES{{{5, 5}, {45, -20}, {-50, -15}, {-5, -10}}};

Clip* addRunning(Sprite& parent, Point at, const std::vector<Texture>& frames, bool centred) {
    auto* clip = untouchable(parent.add<Clip>(frames, FPS));
    if (centred)
        clip->centreAt(at);
    else
        clip->setPosition(at);
    return clip;
}

} // namespace

// The order of the children is the order of drawing: the blade lies behind the contents, the mix
// covers them, and the pictures added later and the lid lie over the mix.
BlenderObj::BlenderObj(CookServices& cook) : _cook(cook) {
    const TextureAtlas& atlas = Assets::getAtlasFurther1();
    untouchable(addCentred(*this, {240, 575}, atlas.texture("blender0000")));
    _blade = addRunning(*this, {155, 525}, atlas.textures("blenderBlade"), false);
    untouchable(addCentred(*this, {240, 387}, atlas.texture("blenderCB0000")));
    _contents = untouchable(addAt<Sprite>(*this, {240, 520}));
    // The first material lies above the other three.
    for (const std::size_t index : {1, 2, 3, 0}) {
        // Stored under the material's own index, not the order of adding, so AddMat with 0 still
        // finds the first material.
        _mats.at(index) = untouchable(
            addCentred(*_contents, MAT_PLACES.at(index), atlas.texture("blenderMat" + std::to_string(index) + "0000")));
    }
    _mats[2]->setScaleX(-1);
    _mix = addRunning(*this, {240, 520}, atlas.textures("blenderMix"), true);
    untouchable(addAt(*this, {150, 450}, atlas.texture("blenderGloss0000")));
    untouchable(addCentred(*this, {240, 430}, atlas.texture("blenderCF0000")));
    _lid = untouchable(addAt<Sprite>(*this, {185, 395}));
    // The lid turns about this point, its hinge. The cap is a child of the lid and swings with it.
    _lid->setPivot({5, 50});
    addAt(*_lid, {}, atlas.texture("blenderPart0000"));
    _cap = addRunning(*_lid, {-30, -90}, atlas.textures("blenderH"), false);
    setVisible(false);
}

void BlenderObj::init() {
    // Ends tweens and the timer of an earlier run first, or they could still change the parts
    // reset below.
    _scope.clear();
    _pause.clear();
    _ticks = 0;
    _contents->setAlpha(1);
    for (Image* mat : _mats)
        mat->setVisible(false);
    _mix->setVisible(false);
    _lid->setRotation(0);
    _cap->setCurrentFrame(0);
    _blade->stop();
    _mix->stop();
    setVisible(true);
}

void BlenderObj::destroy() {
    _scope.clear();
    _pause.clear();
    _blade->stop();
    _mix->stop();
    setVisible(false);
}

void BlenderObj::act(ToolAct key, float value) {
    switch (key) {
    case ToolAct::AddMat: {
        const auto index = static_cast<std::size_t>(value);
        dropIn(_scope, *_mats.at(index), MAT_PLACES.at(index), 0.3s, 120);
        playSound(SOUND_MAT_PUTDOWN);
        break;
    }
    case ToolAct::Open:
        turnLid(OPEN_DEGREES);
        playSound(SOUND_COVER_OPEN);
        break;
    case ToolAct::Close:
        turnLid(0);
        playSound(SOUND_COVER_CLOSE);
        break;
    case ToolAct::Mix: mix(value); break;
    case ToolAct::Stop: stop(); break;
    }
}

void BlenderObj::mix(float step) {
    if (!_mix->visible()) {
        _mix->setVisible(true);
        _mix->setAlpha(0);
    }
    ++_ticks;
    // Multiplying the count avoids the rounding error that repeated adding would gather. With a
    // step of 0.05, tick 10 gives 0.5 to each side, and tick 20 gives 1 to the mix and 0 to the
    // contents. The step must stay the same through a run, as it also revalues the ticks already
    // made.
    const float mixed = static_cast<float>(_ticks) * step;
    _mix->setAlpha(mixed);
    _contents->setAlpha(1 - mixed);
    // The cap is not played but moves one frame a tick, going back to 0 after the last.
    _cap->setCurrentFrame((_cap->currentFrame() + 1) % _cap->frameCount());
    // Each tick replaces the timer, so ticks less than 0.2 s apart keep the blade going.
    _pause.clear();
    _pause.after(RUNS_ON, [this] { stop(); });
    if (!_mix->playing())
        _mix->play();
    if (!_blade->playing())
        _blade->play();
    _cook.playSound(SOUND_GRIND_ING);
}

void BlenderObj::stop() {
    // Drops the pending timer, which would otherwise call this again and repeat the closing sound.
    _pause.clear();
    _mix->stop();
    _blade->stop();
    _cook.stopSound();
    playSound(SOUND_GRIND_END);
}

void BlenderObj::turnLid(float degrees) {
    tweenTo(_scope, *_lid, 0.3s, {.rotation = radians(degrees)});
}

} // namespace game
