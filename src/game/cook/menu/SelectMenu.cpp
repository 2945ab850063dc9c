/*
 * Puts one of two questions through the shared picker, stores the answer in the dish's choices and
 * moves on to the next scene.
 */
#include "game/cook/menu/SelectMenu.h"

#include "game/cook/menu/MatMenuObj.h"
#include "game/cook/menu/UnlockItemIdx.h"
#include "game/manager/FoodMgr.h"

namespace game {

namespace {

constexpr Text CANDY_QUESTION{
    .ko = "어떤 음식을\n만들까?", .en = "What kind of food should I cook?", .ja = "どんな料理を作ろうかな?"};

} // namespace

// Any value other than CANDY asks for the box, which uses the menu's default of six pictures.
void SelectMenu::init(int question) {
    setVisible(true);
    if (question == CANDY)
        _cook.menuObj().init({.pictures = "mMatPic", .count = DishChoices::CANDY_KINDS, .prompt = CANDY_QUESTION},
                             [this](int kind) { chooseCandy(kind); });
    else
        _cook.menuObj().init({.pictures = "dishPic", .prompt = BOX_QUESTION}, [this](int box) { chooseBox(box); });
}

void SelectMenu::destroy() {
    _cook.menuObj().destroy();
    CookScene::destroy();
}

void SelectMenu::chooseCandy(int kind) {
    _cook.choices().mMat = kind;
    // The recipe is added before end asks for the next scene.
    _cook.addRecipe(kind);
    FoodMgr::getInstance().setUnlockItem({FIRST_CANDY + kind});
    end();
}

void SelectMenu::chooseBox(int box) {
    _cook.choices().dish = box;
    end();
}

void SelectMenu::end() {
    _cook.menuObj().hideMenu();
    // Leaves time for the picked item's half-second bounce.
    _scope.after(0.8s, [this] { _cook.nextScene(); });
}

} // namespace game
