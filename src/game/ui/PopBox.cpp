/*
 * Opens a gift box whose prize is drawn and paid during init() itself. getItem() maps a random
 * number to a row of PRIZES through prizeFor(), shows the matching picture and sends the gold to
 * HeartMgr. The like and next buttons pass their work to the KitchenVisit, which is held by
 * reference and must outlive the popup.
 */
#include "game/ui/PopBox.h"

#include "engine/display/Clip.h"
#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/objects/LikeButton.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

#include <array>

namespace game {

using namespace engine;

namespace {

struct Prize {
    double chance;
    int gold;
    // Handed to makeGold() along with the amount. The three largest prizes leave it at ONE_EACH.
    int coins = HeartMgr::ONE_EACH;
};

/// In the order of their pictures, which are followed by the empty box in each language.
constexpr std::array<Prize, 6> PRIZES{{
    {0.0004, 5000},
    {0.004, 1000},
    {0.011, 500},
    {0.024, 100, 10},
    {0.12, 50, 5},
    {0.4, 10, 2},
}};
// Also the frame of the first empty box, so adding a prize means adding its picture at the same
// position.
constexpr int PRIZE_COUNT = PRIZES.size();

constexpr Text DESCRIPTION{.ko = "다음 아이템을 획득할 수 있습니다.",
                           .en = "You can obtain the following items",
                           .ja = "次のアイテムを獲得することができます."};
constexpr std::array<float, 3> DESCRIPTION_SIZES{20, 18, 16};

} // namespace

PopBox::PopBox(KitchenVisit& visit) : _visit(visit) {
    const auto& atlas = Assets::getPopup();
    addCentred(*this, STAGE_CENTRE, atlas.texture("presentBg0000"));
    addCentred(*this, {240, 112}, atlas.texture(localised("presentTitle")));
    _prize = addCentred<Clip>(*this, {240, 280}, atlas.textures("presentImg"));
    const float size = DESCRIPTION_SIZES.at(static_cast<std::size_t>(lang()));
    untouchable(addAt<TextField>(*this, {90, 413}, Size{300, 26}, DESCRIPTION.str(),
                                 localisedStyle({.size = size, .colour = COCOA, .bold = true, .fit = Fit::Shrink})));
    _closeBtn = addCentred<Button>(*this, {430, 112}, atlas.texture("xBtn0000"));
    _likeBtn = addCentred<LikeButton>(*this, {170, 642}, atlas);
    _nextBtn = addCentred<Button>(*this, {310, 642}, atlas.texture(localised("nextBtn")));
}

void PopBox::init() {
    open();
    playSound(SOUND_POP_OPEN);
    _likeBtn->setUsed(!_visit.likeFlag());
    // Each call of init() draws and pays anew, so it should run once per gift box.
    getItem();

    _whileOpen.on(_likeBtn->triggered, [this] {
        // The button is marked as used only if the visit really gave the like.
        if (_visit.actLike({150, 660}))
            _likeBtn->setUsed(true);
    });
    _whileOpen.on(_nextBtn->triggered, [this] {
        playSound(SOUND_BTN_CLICK);
        _visit.nextRandFriend();
    });
    _whileOpen.on(_closeBtn->triggered, [this] {
        playSound(SOUND_POP_CLOSE);
        shrinkAway();
    });
}

std::optional<int> PopBox::prizeFor(double draw) {
    double sum = 0;
    for (int prize = 0; prize < PRIZE_COUNT; ++prize) {
        // The chances add up row by row to 0.5594, and draws from there on win nothing. A draw of
        // 0.1 passes 0.0394 but lies below 0.1594, which gives index 4, the 50 gold. The total
        // must stay at or below 1, or the last prizes lose part of their chance.
        sum += PRIZES[prize].chance;
        if (draw < sum)
            return prize;
    }
    return std::nullopt;
}

void PopBox::getItem() {
    const auto prize = prizeFor(dice().next());
    // An empty box takes frame 6 plus the number of the language.
    _prize->setCurrentFrame(prize.value_or(PRIZE_COUNT + static_cast<int>(lang())));
    if (prize)
        HeartMgr::getInstance().makeGold({240, 240}, PRIZES[*prize].gold, PRIZES[*prize].coins);
    playSound(prize ? SOUND_BOX_GOOD : SOUND_BOX_BAD);
}

} // namespace game
