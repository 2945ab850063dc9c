/*
 * Runs one or two picking acts on the shared picker, ribbon first, and puts the chosen trimming on
 * the candy. A pick and the next button both end in closeMenu, which lets the picker fade and
 * finishes the act; only a pick goes on to putOn.
 */
#include "game/cook/menu/AddDeco.h"

#include "engine/display/Button.h"
#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/cook/meal/CandyObj.h"
#include "game/cook/menu/MatMenuObj.h"
#include "game/cook/menu/UnlockItemIdx.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

// What differs between the two acts. The member pointer names the field of the dish's choices that
// a pick is written to.
struct AddDeco::Trimming {
    std::string_view act;
    std::string_view pictures;
    Text prompt;
    int DishChoices::*choice;
    UnlockItemIdx firstItem;
    CandyObj::Layer layer;
};

AddDeco::AddDeco(CookServices& cook) : CookStep(cook) {
    const TextureAtlas& atlas = Assets::getAtlasCook();
    addProp(*this, atlas, "woodBoard", {240, 540});
    _candy = addAt<CandyObj>(*this, {240, 420}, cook);
    _nextBtn = addAt<Button>(*this, {260, 630}, atlas.texture(localised("nextBtn")));
}

void AddDeco::init(int /*arg*/) {
    // Static because the acts keep a reference to it and run long after init has returned.
    static constexpr Trimming RIBBON{
        .act = "ribon",
        .pictures = "ribonPic",
        .prompt = {.ko = "리본을\n골라보자.", .en = "Let's pick\nribon.", .ja = "リボンを\n選んでみましょう."},
        .choice = &DishChoices::ribon,
        .firstItem = FIRST_RIBON,
        .layer = CandyObj::RIBON,
    };
    static constexpr Trimming TOPPING{
        .act = "topping",
        .pictures = "toppingPic",
        .prompt = {.ko = "토핑을\n골라보자.", .en = "Let's pick\ntopping.", .ja = "トッピングを\n選んでみましょう."},
        .choice = &DishChoices::topping,
        .firstItem = FIRST_TOPPING,
        .layer = CandyObj::TOPPING,
    };

    _nextBtn->setVisible(false);
    _candy->init();
    std::vector acts{offer(RIBBON)};
    // Without fruit the step is over after the ribbon.
    if (_cook.choices().hasFruit())
        acts.push_back(offer(TOPPING));
    play(std::move(acts), {.startAfter = 0.3s, .cheer = false});
}

void AddDeco::destroy() {
    _cook.menuObj().destroy();
    CookStep::destroy();
}

// Builds the act without starting it; the picker is laid out only when the runner arms it.
Act AddDeco::offer(const Trimming& trimming) {
    const auto arm = [this, &trimming](ActRunner& runner) {
        const auto onPick = [this, &trimming, &runner](int choice) {
            closeMenu(runner);
            putOn(trimming, choice);
        };
        _cook.menuObj().init(
            {.pictures = trimming.pictures, .prompt = trimming.prompt, .appearance = MatMenuObj::SAMETIME}, onPick);
        // The button comes after the picker's items, which take presses from 0.8 seconds. Skipping
        // leaves the stored choice as it was.
        runner.scope().after(1s, [this, &runner] {
            showAt(*_nextBtn, _nextBtn->position());
            _nextBtn->setTouchable(true);
            runner.scope().on(_nextBtn->triggered, [this, &runner] { closeMenu(runner); });
        });
    };
    return {trimming.act, arm};
}

// The picker is emptied by timer and not here, because a pick calls this from within
// MatMenuObj::choose, which still uses the picked item afterwards.
void AddDeco::closeMenu(ActRunner& runner) {
    fadeOut(_scope, *_nextBtn, 0.5s);
    _cook.menuObj().hideMenu(true);
    playSound(SOUND_TOUCH);
    // Asked for first, so that it runs before the next act lays the picker out again.
    _scope.after(0.5s, [this] { _cook.menuObj().destroy(); });
    runner.finish();
}

void AddDeco::putOn(const Trimming& trimming, int choice) {
    // Ribbon 2 is item 10 + 2 = 12, and topping 3 is 4 + 3 = 7.
    FoodMgr::getInstance().setUnlockItem({trimming.firstItem + choice});
    playSound(SOUND_MAT_PUTDOWN);
    // Stored before setDeco, which is told only the layer and not which picture to put on it.
    _cook.choices().*trimming.choice = choice;
    _candy->setDeco(trimming.layer);
}

} // namespace game
