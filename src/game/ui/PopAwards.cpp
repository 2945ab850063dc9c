/*
 * Shows the family's games as a scrolling grid with a progress bar above it. The constructor lays
 * out the frame, and the first init() calls buildCells(), which fills the list and keeps plain
 * pointers to the cells in _cells. Each init() then goes through those cells to refresh this
 * game's hearts, count the played games and connect the store taps.
 */
#include "game/ui/PopAwards.h"

#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/base/Text.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/objects/BarObj.h"
#include "game/ui/AwardObj.h"
#include "game/util/Layout.h"
#include "game/util/ScrollSprite.h"

namespace game {

namespace {

constexpr std::size_t COLUMNS = 3;
constexpr engine::Size CELL{123, 161};

constexpr Text INVITATION{.ko = "모든 타볼린 게임에서 하트를 모아 보세요.",
                          .en = "Please try to collect the heart in all of Tavolin game.",
                          .ja = "すべてのタヴォリンゲームでハートを集めてみましょう."};
/// By language.
constexpr std::array INVITATION_SIZE{18.0F, 14.0F, 13.0F};

} // namespace

PopAwards::PopAwards() {
    const auto& atlas = Assets::getPopup();
    untouchable(addAt(*this, {15, 122}, atlas.texture("popBgM0000")))->setScale(1.12F);
    untouchable(addAt(*this, {47, 251}, atlas.texture("popInBg0000")));
    addAt(*this, {70, 94}, atlas.texture(localised("awardTitle")));
    _closeBtn = addAt<engine::Button>(*this, {410, 98}, atlas.texture("xBtn0000"));
    untouchable(addAt(*this, {52, 167}, atlas.texture(localised("progressTxt"))));
    _bar = addAt<BarObj>(*this, {117, 161});
    untouchable(addAt(*this, {48, 205}, atlas.texture("popBar0000")));
    // The text size is looked up by the number of the language, so INVITATION_SIZE needs an entry
    // for each one.
    addAt<engine::TextField>(*this, {48, 213}, engine::Size{383, 22}, INVITATION.str(),
                             localisedStyle({.size = INVITATION_SIZE.at(static_cast<std::size_t>(lang())),
                                             .colour = engine::Colour::rgb(0xFDDB55),
                                             .fit = engine::Fit::Shrink}));
    _list = addAt<ScrollSprite>(*this, {58, 258});
}

void PopAwards::buildCells() {
    std::vector<std::shared_ptr<DisplayObject>> items;
    const auto append = [&](std::shared_ptr<AwardObj> cell) {
        _cells.push_back(cell.get());
        items.push_back(std::move(cell));
    };
    for (const NewGameData& game : DataMgr::getInstance().getNewList())
        append(std::make_shared<AwardObj>(game));
    // Blank cells complete the last row: seven games get two of them. An empty list gets a full
    // blank row, so _cells is never empty after building and the grid is not built again.
    while (items.empty() || items.size() % COLUMNS != 0)
        append(std::make_shared<AwardObj>());

    _list->initData(items, {.view = {0, 0, 380, 376}, .direction = ScrollSprite::COL});
    // Cells run left to right, then down. Index 4 falls in column 1 of row 1, at 123, 161.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t row = i / COLUMNS;
        items[i]->setPosition(CELL.width * static_cast<float>(i % COLUMNS), CELL.height * static_cast<float>(row));
    }
    _list->update();
}

void PopAwards::init() {
    if (_cells.empty())
        buildCells();
    open();
    _list->init();

    int collected = 0;
    int total = 0;
    for (AwardObj* cell : _cells) {
        // Blank cells have no game, so they must not be counted, nor reach updateHeart() or the
        // tap that reads their data.
        if (!cell->getData())
            continue;
        ++total;
        // The cells outlive a single opening, so the level reached since the last one has to be
        // set again.
        if (cell->isThisGame())
            cell->updateHeart(DataMgr::getInstance().getLevel());
        if (cell->played())
            ++collected;
        else
            onTap(_whileOpen, *cell, Axis::Vertical, [cell] { ConnectMgr::linkMarket(cell->getData()->appId); });
    }
    // Without games the bar stays at 0 instead of dividing by zero. With 3 of 12 played it stands
    // at 0.25.
    _bar->progress(total > 0 ? static_cast<double>(collected) / total : 0);
    _bar->setHNum(collected);
    _bar->setHMaxNum(total);

    playSound(SOUND_POP_OPEN);
    _whileOpen.on(_closeBtn->triggered, [this] {
        shrinkAway();
        _list->destroy();
        playSound(SOUND_POP_CLOSE);
    });
}

} // namespace game
