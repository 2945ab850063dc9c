/*
 * Runs the contest board as a cycle of request and refill. A tap on a page or an order calls
 * load(), which asks BoardMgr for entries; setList() then puts a page of them into the same fixed
 * set of tiles and updates the menu, page strip and scroll list. initialize() builds the parts and
 * requests the first page, and disposeTemporarily() takes everything down so that it can be built
 * again.
 */
#include "game/screens/InBoard.h"

#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/base/Text.h"
#include "game/manager/AdMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/board/BoardObj.h"
#include "game/objects/board/OrderMenu.h"
#include "game/objects/board/PageStrip.h"
#include "game/util/Layout.h"

#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr float TILE_STEP = 440;
constexpr Text TIME_LEFT{.ko = "요리왕 마감\n{}", .en = "{}", .ja = "{}"};

} // namespace

void InBoard::initialize() {
    _nowType = BoardOrder::ORDER_TIME;
    _firstView = true;
    add<Image>(Assets::getBoard().texture("boardBg0000"));
    // The order of building is the order of drawing: the foot and header come after the list, so
    // they cover tiles that slide under them.
    buildList();
    buildPageStrip();
    buildHeader();
    setVisible(true);
    // Comes last, because setList() uses the tiles, page strip and order menu built above.
    load(_nowType, 0);
}

void InBoard::disposeTemporarily() {
    setVisible(false);
    // Listeners and raw tile pointers go before the children they refer to, and the atlas goes
    // once no child draws from it.
    _listening.clear();
    _tiles.clear();
    removeChildren();
    Assets::removeTextureAtlas(Assets::ScreenAtlas::Board);
}

void InBoard::buildList() {
    std::vector<std::shared_ptr<DisplayObject>> items;
    for (int i = 0; i < InBoard::MAX_PAGE_OBJ; ++i) {
        const auto tile = std::make_shared<BoardObj>();
        // The raw pointer is for refilling; the shared one goes to the scroll list.
        _tiles.push_back(tile.get());
        items.push_back(tile);
    }
    // Not clipped: the tiles slide away beneath the header and the shelf of page buttons.
    _list = addAt<ScrollSprite>(*this, {0, 146});
    _list->initData(items, {.view = {0, 0, 480, 550},
                            .direction = ScrollSprite::COL,
                            .step = TILE_STEP,
                            .clip = false,
                            .realVisible = Rect{0, -100, 480, 900}});
    _list->init();
}

void InBoard::buildPageStrip() {
    addAt(*this, {0, 676}, Assets::getBoard().texture("boardFoot0000"));
    _pages = addAt<PageStrip>(*this, {121, 695});
    _listening.on(_pages->tapped, [this](int page) {
        if (page == _nowPage)
            return;
        playSound(SOUND_BTN_CLICK);
        load(_nowType, page);
    });
}

void InBoard::buildHeader() {
    const auto& atlas = Assets::getBoard();
    add<Image>(atlas.texture("boardTop0000"));

    addAt(*this, {304, 78}, atlas.texture("cBoardTimeBg0000"));
    addAt<TextField>(*this, {356, 85}, Size{106, 42}, TIME_LEFT.with(DataMgr::getInstance().getRankLimitTime()),
                     localisedStyle({.size = 17, .colour = WHITE, .bold = true, .fit = Fit::Shrink}));

    auto* backBtn = addCentred<Button>(*this, {40, 108}, atlas.texture("backBtn0000"));
    _listening.on(backBtn->triggered, [] {
        // Stops the other sounds before the click starts, or the click would be silenced with
        // them.
        SoundMgr::getInstance().stopAll();
        playSound(SOUND_BTN_CLICK);
        shell().changeScreen(ChangeScreenId::BoardToGame);
    });

    _orders = addAt<OrderMenu>(*this, {78, 78});
    _orders->show(_nowType);
    _listening.on(_orders->chosen, [this](BoardOrder order) {
        // Picking the current order again loads nothing; a new one starts at its first page.
        if (order != _nowType)
            load(order, 0);
    });
}

void InBoard::load(BoardOrder order, int page) {
    // The page is noted at once, but _nowType changes when setList() brings the entries. The
    // request takes an offset in entries: with ten tiles, page 3 starts at 30.
    _nowPage = page;
    BoardMgr::getInstance().getMoreList(order, page * InBoard::MAX_PAGE_OBJ);
}

void InBoard::setList(BoardOrder order, const std::vector<BoardData>& page, int total) {
    // exchange() returns the old order, so the page strip rewinds on a change of order but not on
    // a change of page.
    const bool orderChanged = std::exchange(_nowType, order) != order;
    _orders->show(order);
    _pages->show(total, _nowPage, orderChanged);

    // With three entries, tiles 0 to 2 stand at 0, 440 and 880. The rest are cleared and moved to
    // 0, so that none is left at an old place further down.
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
        if (i < page.size())
            _tiles[i]->init(page[i], order);
        else
            _tiles[i]->clear();
        _tiles[i]->setY(i < page.size() ? TILE_STEP * static_cast<float>(i) : 0);
    }
    _list->update();

    // The first list after initialize() shows no banner; each later one, for a new page or order,
    // asks for one.
    if (!std::exchange(_firstView, false))
        AdMgr::getInstance().showFullBanner(AdMgr::getInstance().fullBannerProb2());
}

} // namespace game
