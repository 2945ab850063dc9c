/*
 * Fills a scroll list with one banner per listed game at each opening. `init` filters the family
 * through `lists` and loads the list before the pop-up opens; the close button empties it before
 * the pop-up closes.
 */
#include "game/ui/PopNewGame.h"

#include "game/base/AppCodes.h"
#include "game/base/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/ui/PopNewGameObj.h"
#include "game/util/Layout.h"
#include "game/util/ScrollSprite.h"

namespace game {

PopNewGame::PopNewGame() {
    const auto& atlas = Assets::getPopup();
    untouchable(addAt(*this, {16, 25}, atlas.texture("gameListBg0000")))->setScale(1.25F);
    untouchable(addAt(*this, {120, 4}, atlas.texture(localised("gameListTiele"))));
    _closeBtn = addAt<engine::Button>(*this, {410, 5}, atlas.texture("xBtn0000"));
    _list = addAt<ScrollSprite>(*this, {58, 81});
}

bool PopNewGame::lists(const NewGameData& game) {
    return game.hasBanner && game.appId != AppCodes::APP_ID;
}

void PopNewGame::init() {
    const std::vector<NewGameData>& family = DataMgr::getInstance().getNewList();
    std::vector<std::shared_ptr<DisplayObject>> banners;
    // The mark goes to the first game of the whole family, so if `lists` drops that one, no banner
    // carries it.
    for (const NewGameData& game : family)
        if (lists(game))
            banners.push_back(std::make_shared<PopNewGameObj>(game, &game == &family.front()));
    // The step is the height of a banner: rows start at 0, 188 and 376, and the view of 540 shows
    // not quite three.
    _list->initData(banners, {.view = {0, 0, 368, 540}, .direction = ScrollSprite::COL, .step = 188});
    _list->init();

    openAtOnce();
    _whileOpen.on(_closeBtn->triggered, [this] {
        playSound(SOUND_BTN_CLICK);
        _list->destroy();
        _list->disposeData();
        closeAtOnce();
    });
}

} // namespace game
