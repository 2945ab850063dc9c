/*
 * Runs the blender through one list of acts: a swipe up opens it, four fruits go in one after
 * another, a swipe right closes it, and a rub drives the blade. Each gesture ends in a call to the
 * blender's act(), which gets the fruit's index when one is added and a share of the mixing while
 * rubbing.
 */
#include "game/cook/step/ActBlend.h"

#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"

#include <cmath>

namespace game {

using namespace engine;
using ToolAct = BlenderObj::ToolAct;

namespace {

constexpr Text LINE{.ko = "믹서에 재료를\n갈아보자!",
                    .en = "Put the ingredients into\n the blender and mix them.",
                    .ja = "ミキサーで材料を粉にしてみよう."};
constexpr Point MAT_HOME{400, 330};
constexpr Point ARROW{240, 350};
/// Ticks of the blade, each of them three moves of the finger.
constexpr int BLEND_MIX = 100;
// With 100 ticks of three moves, the whole rub takes 300 moves.
constexpr int MOVES_PER_TICK = 3;

} // namespace

ActBlend::ActBlend(CookServices& cook) : CookStep(cook), _blender(add<BlenderObj>(cook)) {
    // The loop variable is a reference to the array slot, so the assignment fills _mats. The index
    // in the texture name is the one addMat() later uses to look the fruit up.
    for (int index = 0; Clip * &mat : _mats) {
        mat = addProp(*this, Assets::getAtlasFurther1(), "blenderMat" + std::to_string(index++));
        mat->setPivot({std::floor(mat->width() / 2), std::floor(mat->height() / 2)});
    }
}

void ActBlend::init(int /*arg*/) {
    _cook.showBubble(LINE);
    _blender->init();
    for (Clip* mat : _mats)
        mat->setVisible(false);

    // Each tick adds 1/100 of the mix, so 100 ticks add up to 1. Amount and tick count share
    // BLEND_MIX and have to change together.
    const Rub blend{.moves = BLEND_MIX,
                    .hintAt = ARROW,
                    .onRub = [this](int /*tick*/) { _blender->act(ToolAct::Mix, 1.0F / BLEND_MIX); },
                    .movesPerUnit = MOVES_PER_TICK};
    // The lid answers a swipe anywhere, however short.
    play({
        swipe("open", {.towards = Towards::Up, .over = 0, .arrowAt = ARROW}, [this] { _blender->act(ToolAct::Open); }),
        addMat(0),
        addMat(1),
        addMat(2),
        addMat(3),
        swipe("close", {.towards = Towards::Right, .over = 0, .arrowAt = ARROW},
              [this] { _blender->act(ToolAct::Close); }),
        rub("mix", blend, {}),
    });
}

void ActBlend::destroy() {
    CookStep::destroy();
    _blender->destroy();
    for (Clip* mat : _mats)
        mat->setTouchable(false);
}

Act ActBlend::addMat(int index) {
    const Drag how{.prop = _mats.at(static_cast<std::size_t>(index)),
                   .home = MAT_HOME,
                   .arrived = onto(_blender),
                   .hint = {{340, 370}, 160},
                   .listenAfter = 0.2s};
    return bringIn("addMat", how, [this, index] { _blender->act(ToolAct::AddMat, static_cast<float>(index)); });
}

} // namespace game
