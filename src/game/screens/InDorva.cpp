/*
 * Runs the wardrobe as one chain: a mode offers a set of tabs, a tab picks a list of items, and
 * that list is written into a fixed row of tiles made once per visit. A tap on a tile goes to the
 * fitting room, whose `changed` signal refreshes the tiles. `_buyMode` and `_nowCate` are the
 * state that the list and the button pictures are worked out from. On entry the fitting room and
 * the controls must exist before the strip, and all of them before `setMode`, which fills them.
 */
#include "game/screens/InDorva.h"

#include "engine/Runtime.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/base/Text.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/BgObj.h"
#include "game/objects/NickObj.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/dorva/ItemObj.h"
#include "game/screens/FittingRoom.h"
#include "game/util/Layout.h"
#include "game/util/ScrollSprite.h"
#include "game/util/ZarnUtil.h"

namespace game {

namespace {

/// The accessories' tab needs them all: the tile for none, 16 earrings and 17 bracelets.
constexpr std::size_t MAX_ITEM_LEN = 34;
constexpr float ITEM_DIST = 99;

// What differs between the modes. `tabPictures` is only a prefix: the tab's number and then a
// frame are added to it, so outfit tab 2 starts from `cateBtn2`.
struct ModeLook {
    const char* button;
    engine::Point place;
    const char* tabPictures;
    int tabs;
};

// Indexed by `Mode`, so the entries must stay in the order of that enum.
constexpr std::array<ModeLook, 2> MODES{{
    {"charCateBtn", {50, 474}, "cateBtn", 6},
    {"houseCateBtn", {430, 474}, "cateHBtn", 4},
}};

void takePhoto() {
    playSound(SOUND_CAMERA);
    const engine::Rect stage{0, 0, engine::STAGE_SIZE.width, engine::STAGE_SIZE.height};
    SaveMgr::saveFileImage(ZarnUtil::StageCapture(stage), SaveMgr::WARDROBE_PHOTO);
}

} // namespace

void InDorva::initialize() {
    _room.initBg();
    _room.setY(0);
    const auto dorva = AniMgr::getChar<CharAni>();
    addChild(dorva);
    dorva->setPosition(240, 485);
    dorva->init(CharAni::SCENE_SHOP);
    // The look upload relies on a stored outfit.
    if (DataMgr& data = DataMgr::getInstance(); !data.getDorvaObj())
        data.setDorvaObj(dorva->returnSaveObj());

    _fitting = std::make_shared<FittingRoom>(_room);
    buildControls();
    buildStrip();
    _nick = addAt<NickObj>(*_controls, {137, 88});
    _nick->init();
    // Also forgets the tab of the last visit, so the new tiles are filled even if that was tab 0.
    setMode(Outfit);
    setVisible(true);
}

void InDorva::disposeTemporarily() {
    _nick->destroy();
    // The handlers go before the fitting room and the tiles they refer to. The vectors hold bare
    // pointers to parts under `_controls`, and the next entry appends to them, so they must be
    // emptied here.
    _scope.clear();
    _fitting.reset();
    _modeBtns.clear();
    _tabs.clear();
    _tiles.clear();
    _controls->removeFromParent();
    Assets::removeTextureAtlas(Assets::ScreenAtlas::Dorva);
    setVisible(false);
}

engine::Button* InDorva::addButton(const std::string& picture, engine::Point centre, std::function<void()> action) {
    auto* button = addCentred<engine::Button>(*_controls, centre, Assets::getDorva().texture(picture));
    _scope.on(button->triggered, std::move(action));
    return button;
}

void InDorva::buildControls() {
    _controls = add<Sprite>();
    addButton("backBtn0000", {40, 112}, [this] { leave(); });
    addButton(localised("cameraBtn"), {440, 112}, takePhoto);
    // Pushed in enum order, because `setModeBtn` finds a button by its mode.
    for (const Mode mode : {Outfit, Kitchen})
        _modeBtns.push_back(addButton(frameName(MODES[mode].button, 0), MODES[mode].place, [this, mode] {
            setMode(mode);
            playSound(SOUND_CLICK);
        }));
    // One row serves both modes, so it has the larger number of tabs, and `setModeBtn` hides the
    // last two for the kitchen. Tab 3 is centred at x 45 + 78 * 3 = 279.
    for (int tab = 0; tab < MODES[Outfit].tabs; ++tab)
        _tabs.push_back(addButton("cateBtn00000", {45 + 78 * static_cast<float>(tab), 570}, [this, tab] {
            selectCategory(tab);
            playSound(SOUND_CLICK);
        }));
    addAt(*_controls, {0, 588}, Assets::getDorva().texture("lowBg0000"));
}

void InDorva::buildStrip() {
    std::vector<std::shared_ptr<DisplayObject>> items;
    // The tiles are all made now; changing tabs only refills them. `_tiles` does not own them and
    // relies on the strip to keep them alive.
    while (items.size() < MAX_ITEM_LEN) {
        const auto tile = std::make_shared<ItemObj>();
        onTap(_scope, *tile, Axis::Horizontal, [this, &tapped = *tile] { _fitting->selectItem(tapped); });
        _tiles.push_back(tile.get());
        items.push_back(tile);
    }
    _strip = addAt<ScrollSprite>(*_controls, {10, 604});
    _strip->initData(items, {.view = {0, 0, 460, 122}, .clip = false});
    _strip->init();

    _scope.on(_fitting->changed, [this] {
        for (ItemObj* tile : _tiles)
            tile->refresh();
    });
}

void InDorva::setMode(Mode mode) {
    _buyMode = mode;
    _nowCate.reset();
    selectCategory(0);
}

void InDorva::selectCategory(int tab) {
    // An empty `_nowCate` equals no tab, so a call from `setMode` gets past this even for the tab
    // number already on show.
    if (tab == _nowCate)
        return;
    _fitting->unselectedItem();
    _nowCate = tab;
    setModeBtn();

    const std::vector<WardrobeItem> items = itemsOfTab();
    // Tiles beyond the list are emptied, hidden and put back at x 0. With ten items, the last one
    // stands at 99 * 9 = 891 and tile 10 onwards is unused.
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        const bool used = i < items.size();
        _tiles[i]->setItem(used ? items[i] : WardrobeItem{});
        _tiles[i]->setVisible(used);
        _tiles[i]->setX(used ? ITEM_DIST * static_cast<float>(i) : 0);
    }
    _strip->update();
}

// Needs `_nowCate` to be set, since it is read without a check. Its number is the category's own
// value in the current mode.
std::vector<WardrobeItem> InDorva::itemsOfTab() const {
    std::vector<WardrobeItem> items;
    // `count` is where the indices end, not how many are added: from 2 with a count of 5 gives 2,
    // 3 and 4.
    const auto list = [&items](auto cate, int first, int count) {
        for (int index = first; index < count; ++index)
            items.push_back({cate, index});
    };

    if (_buyMode == Kitchen) {
        const auto category = static_cast<HouseCate>(*_nowCate);
        list(category, 0, InGameConst::CATE_MAX_HOUSE_ARR[category]);
        // Brings the default item to the front and keeps the order of the rest: with default 2,
        // the items 0 1 2 3 become 2 0 1 3. The default must lie below the category's count.
        const auto owned = items.begin() + InGameConst::DEFAULT_HOUSE_ITEM[category];
        std::rotate(items.begin(), owned, owned + 1);
        return items;
    }
    const auto slot = static_cast<FashionCate>(*_nowCate);
    list(slot, InGameConst::DEFAULT_OUTFIT[slot], InGameConst::CATE_MAX_FASHION_ARR[slot]); // From none, if it may be.
    if (slot == FashionCate::CATE_EAR)
        list(FashionCate::CATE_BAND, 0, InGameConst::CATE_MAX_FASHION_ARR[FashionCate::CATE_BAND]);
    return items;
}

void InDorva::setModeBtn() {
    const auto& atlas = Assets::getDorva();
    for (const Mode mode : {Outfit, Kitchen}) {
        // Each language has a pair of frames, the even one for a mode at rest and the odd one for
        // the current mode. Language value 1 uses frames 2 and 3.
        const int frame = 2 * static_cast<int>(lang()) + (mode == _buyMode ? 1 : 0);
        _modeBtns[mode]->setUpState(atlas.texture(frameName(MODES[mode].button, frame)));
    }
    const ModeLook& look = MODES[_buyMode];
    for (int tab = 0; engine::Button * button : _tabs) {
        button->setVisible(tab < look.tabs);
        // The comparison serves as the frame number, 1 for the tab on show and 0 for the others.
        // Hidden buttons are passed over, as the mode has no tab of their number.
        if (button->visible())
            button->setUpState(atlas.texture(frameName(look.tabPictures + std::to_string(tab), tab == _nowCate)));
        ++tab;
    }
}

void InDorva::leave() {
    _fitting->unselectedItem();
    FittingRoom::uploadLook(true);
    shell().changeScreen(ChangeScreenId::DorvaToGame);
    playSound(SOUND_BTN_CLICK);
}

} // namespace game
