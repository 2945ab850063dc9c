/*
 * Fills a mould in two or three acts: fruit for the kinds that have it, then the stick, then syrup
 * from the kettle. init() resets the props and builds the list of acts for the kind. While the
 * kettle pours, the fraction it reports drives both the syrup's opacity and the look of the fruit
 * in the mould.
 */
#include "game/cook/step/MakeShape.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/material/ChangeObj.h"
#include "game/cook/material/KettleObj.h"
#include "game/custom/ColorConst.h"
#include "game/manager/SoundMgr.h"

namespace game {

using namespace engine;

namespace {

/// By the kind of candy.
constexpr std::array STREAMS{ColorConst::IVORY, ColorConst::YELLOW_GREEN, ColorConst::ORNAGE, ColorConst::BROWN};

} // namespace

MakeShape::MakeShape(CookServices& cook) : CookStep(cook) {
    const auto& atlas = Assets::getAtlasCook();
    addProp(*this, atlas, "woodBoard", {240, 540});
    addProp(*this, atlas, "cupBB", {240, 436});
    _stick = addProp(*this, atlas, "cupStick");
    _syrup = addProp(*this, atlas, "cupSyrup", {240, 430});
    // Children are drawn in the order they are added: the fruit in the mould lies over the syrup
    // and under the front of the cup, the loose pieces over both.
    _fruits[0].inMould = add<ChangeObj>(atlas.textures("cupStrawBerry"));
    _fruits[1].inMould = add<ChangeObj>(atlas.textures("cupKiwi"));
    _cupF = addProp(*this, atlas, "cupBF", {240, 465});
    _fruits[0].loose = addProp(*this, atlas, "cupMat0");
    _fruits[1].loose = addProp(*this, atlas, "cupMat1");
    _kettle = add<KettleObj>(cook);
    _kettle->setPosition(365, 310);
}

void MakeShape::init(int kind) {
    _cupF->setCurrentFrame(0);
    _stick->setVisible(false);
    _syrup->setCurrentFrame(kind);
    _syrup->setAlpha(0);
    for (const Fruit& fruit : _fruits)
        fruit.loose->setVisible(false);

    // Kinds 0 and 1 have fruit; kind 2 gives a null pointer here and in pour(). The pointer leads
    // into the member array, so it still holds when the acts run after init() has returned.
    const Fruit* fruit = kind < std::ssize(_fruits) ? &_fruits.at(static_cast<std::size_t>(kind)) : nullptr;
    std::vector<Act> acts{
        swipe("stick", {.towards = Towards::Up, .arrowAt = {290, 550}}, [this] { pushStick(); })
            .slidingIn(_stick, {242, 695}, Ease::BackOut),
        pour(kind, fruit),
    };
    // The fruit goes in before the other two acts, which keep their order.
    if (fruit)
        acts.insert(acts.begin(), addFruit(*fruit));
    play(std::move(acts), {.startAfter = 0.3s});
}

void MakeShape::destroy() {
    CookStep::destroy();
    // Both fruits are put away, as the step does not record which one was used.
    for (const Fruit& fruit : _fruits)
        fruit.inMould->destroy();
    _kettle->destroy();
}

Act MakeShape::addFruit(const Fruit& fruit) {
    const Drag in{.prop = fruit.loose, .home = {390, 350}, .arrived = closeTo({240, 530}), .hint = {{320, 400}, 145}};
    return bringIn("addMat", in, [this, &fruit] {
        playSound(SOUND_MAT_PUTDOWN);
        fruit.inMould->init();
        dropIn(_scope, *fruit.inMould, {240, 435});
    });
}

Act MakeShape::pour(int kind, const Fruit* fruit) {
    const auto start = [this, kind](CallBackFunc report) {
        // STREAMS has four entries, so at() throws for a kind above 3 once the act starts.
        _kettle->init(std::move(report), {kind, STREAMS.at(static_cast<std::size_t>(kind))}, true);
    };
    return useTool("kettle", start, [this, fruit](float poured) {
        // At 0.5 poured the syrup has an alpha of 0.5, and the fruit gets the same 0.5.
        _syrup->setAlpha(poured);
        if (fruit)
            fruit->inMould->replaceSet(poured);
    });
}

void MakeShape::pushStick() {
    playSound(SOUND_HOOK_IN);
    _cupF->setCurrentFrame(1);
    tweenTo(_scope, *_stick, 0.2s, {.y = 580});
}

} // namespace game
