#include "game/cook/step/ActMixer.h"

#include "engine/display/PixelMask.h"
#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/material/LiquidBowlObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

#include <array>

namespace game {

using namespace engine;

namespace {

constexpr Point MAT_HOME{400, 250};
constexpr GuidePlace DRAG_HINT{{340, 300}, 145};

struct JarPicture {
    std::string_view name;
    Point at;
};

// In the order of the materials: strawberry, mango, blueberry, pineapple, grapefruit, salt.
constexpr std::array<JarPicture, 6> IN_JAR{{
    {"mixerStrawberry0000", {235, 500}},
    {"mixerMango0000", {235, 480}},
    {"mixerBlueberry0000", {235, 490}},
    {"mixerPineapple0000", {235, 480}},
    {"mixerGrapefruit0000", {235, 450}},
    {"mixerSalt0000", {235, 460}},
}};

/// The materials of each menu, salt always last.
const std::array<std::vector<int>, 4> MENUS{{{0, 5}, {1, 5}, {2, 5}, {3, 4, 5}}};

const TextureAtlas& atlas() {
    return Assets::getAtlasFurther3();
}

} // namespace

ActMixer::ActMixer(CookServices& cook)
    : CookStep(cook), _mixerB(untouchable(addCentred(*this, {240, 480}, atlas().texture("mixerB0000")))) {
    for (const JarPicture& picture : IN_JAR)
        _inJar.push_back(untouchable(addCentred(*this, picture.at, atlas().texture(picture.name))));
    auto* jar = untouchable(addAt<PixelMask>(*this, {156, 397}, atlas().texture("mixerMask0000")));
    _milk = untouchable(jar->add<Image>(atlas().texture("mixerMilk0000")));
    for (const char menu : {'a', 'b', 'c', 'd'})
        _mixtures.push_back(untouchable(jar->add<Clip>(atlas().textures(std::string(1, menu) + "MixerMixture"))));
    _milkBowl = addAt<LiquidBowlObj>(*this, {350, 250}, cook, ColorConst::WHITE, LiquidBowlObj::C_CUSTOM, "milkMixture",
                                     "milkMixture", false, &atlas());
    untouchable(addCentred(*this, {222, 430}, atlas().texture("mixerF0000")));
    _lid = untouchable(addCentred(*this, {235, 328}, atlas().texture("mixerC0000")));
    _button = addProp(*this, atlas(), "mixerBtn", {235, 605});
    for (std::size_t mat = 0; mat < IN_JAR.size(); ++mat)
        _vMat.push_back(addProp(*this, atlas(), "mixerMat" + std::to_string(mat), MAT_HOME));
}

void ActMixer::init(int menu) {
    const std::size_t known = menu >= 0 && menu < static_cast<int>(MENUS.size()) ? static_cast<std::size_t>(menu) : 0;
    _lid->setVisible(false);
    _milk->setVisible(false);
    for (Image* picture : _inJar)
        picture->setVisible(false);
    for (Clip* mat : _vMat)
        mat->setVisible(false);
    _button->setCurrentFrame(0);
    _spin.clear();
    for (Clip* mixture : _mixtures) {
        mixture->setVisible(false);
        mixture->stop();
    }
    _mixture = _mixtures.at(known);

    std::vector<Act> acts;
    for (const int mat : MENUS.at(known))
        acts.push_back(addMat(mat));
    acts.push_back(pourMilk());
    acts.push_back(cover());
    acts.push_back(turnOn());
    acts.push_back(turnOff());
    play(std::move(acts));
}

void ActMixer::destroy() {
    CookStep::destroy();
    _spin.clear();
    for (Clip* mixture : _mixtures)
        mixture->pause();
    _milkBowl->destroy();
    _button->setTouchable(false);
}

Act ActMixer::addMat(int mat) {
    Clip* prop = _vMat.at(static_cast<std::size_t>(mat));
    const Drag how{.prop = prop,
                   .home = MAT_HOME,
                   .arrived = [this](Point at) { return _mixerB->bounds().contains(at); },
                   .hint = DRAG_HINT};
    return bringIn("addMat", how, [this, mat] {
        Image& inJar = *_inJar.at(static_cast<std::size_t>(mat));
        dropIn(_scope, inJar, inJar.position(), 0.4s);
        playSound(SOUND_MAT_PUTDOWN);
    });
}

Act ActMixer::pourMilk() {
    const auto pour = [this](const CallBackFunc& report) { _milkBowl->init(report, 0s, SOUND_WATER_POUR, 0.5s, 0); };
    const auto rise = [this](float fraction) {
        if (!_milk->visible())
            showAt(*_milk, {0, _milk->height()});
        _milk->setY(_milk->height() * (1 - fraction));
    };
    return useTool("milk", pour, rise);
}

Act ActMixer::cover() {
    return happen("cover", [this] {
        showAt(*_lid, _lid->position());
        tweenFrom(_scope, *_lid, 0.3s, {.y = _lid->y() - 50});
        playSound(SOUND_COVER_CLOSE);
    });
}

Act ActMixer::turnOn() {
    return tap("turnOn", {.on = _button, .hintAt = {240, 560}},
               [this] {
                   _button->setCurrentFrame(1);
                   playSound(SOUND_MAIN_BTN_CLICK);
                   showAt(*_mixture, {});
                   _mixture->setCurrentFrame(0);
                   // From the slow turn at which the last run stopped, it would be a frame ahead or behind.
                   _mixture->setFps(1);
                   _mixture->play();
                   tweenValue(_spin, 0.3s, {.from = 1, .to = 24},
                              [this](double fps) { _mixture->setFps(static_cast<float>(fps)); });
                   tweenFrom(_scope, *_mixture, 0.5s, {.alpha = 0});
                   tweenTo(_scope, *_milk, 1s, {.alpha = 0});
                   _cook.playSound(SOUND_GRIND_ING, SoundMgr::RUNNING);
                   _cook.playSound(SOUND_GRIND_START);
               })
        .sounding({})
        .thenWait(3s);
}

Act ActMixer::turnOff() {
    const auto slowDown = [this](ActRunner& runner) {
        _cook.stopSound(true);
        _cook.playSound(SOUND_GRIND_END);
        _button->setCurrentFrame(0);
        _spin.clear();
        tweenValue(_spin, 1s, {.from = _mixture->fps(), .to = 0.1},
                   [this](double fps) { _mixture->setFps(static_cast<float>(fps)); });
        runner.scope().after(1s, [this, &runner] {
            _spin.clear();
            _mixture->pause();
            _mixture->setCurrentFrame(_mixture->frameCount() - 1);
            runner.finish();
        });
    };
    return {"turnOff", slowDown};
}

} // namespace game
