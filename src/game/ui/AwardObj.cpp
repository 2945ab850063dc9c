/*
 * Builds one cell of the awards grid. The stored level and played() pick the frame, title colour
 * and opacity once, at construction. The heart meter and title follow, and the icon is added when
 * its picture has been fetched. Afterwards updateHeart() moves the meter alone.
 */
#include "game/ui/AwardObj.h"

#include "engine/display/Clip.h"
#include "engine/render/Filter.h"
#include "engine/text/TextField.h"
#include "game/base/AppCodes.h"
#include "game/base/Assets.h"
#include "game/manager/DataMgr.h"
#include "game/net/Addresses.h"
#include "game/util/Layout.h"
#include "game/util/Pictures.h"

namespace game {

namespace {

struct CellLook {
    const char* frame;
    std::uint32_t titleColour;
    float alpha;
};

constexpr CellLook PLAYED{"awardObj0000", 0xFFFFFF, 1};
constexpr CellLook MASTERED{"awardObj0001", 0x3D1707, 1};
constexpr CellLook UNPLAYED{"awardObj0002", 0x3E3E3E, 0.7F};

} // namespace

AwardObj::AwardObj() {
    add<engine::Image>(Assets::getPopup().texture("awardObj0003"));
}

AwardObj::AwardObj(const NewGameData& game) : _game(game) {
    // Mastered is tested first, so a game at the top level gets that frame even when it is the
    // running one. The running game counts as played even without a stored level.
    const CellLook& look = game.lv == DataMgr::MAX_LEVEL ? MASTERED : played() ? PLAYED : UNPLAYED;
    add<engine::Image>(Assets::getPopup().texture(look.frame));
    setAlpha(look.alpha);
    _meter = addAt<engine::Clip>(*this, {7, 134}, Assets::getPopup().textures("awardHeart"));
    updateHeart(game.lv.value_or(0));
    addAt<engine::TextField>(
        *this, {6, 3}, engine::Size{108, 22}, lang() == Lang::Ko ? game.titleK : game.titleE,
        engine::TextStyle{.size = 18, .colour = engine::Colour::rgb(look.titleColour), .fit = engine::Fit::Shrink});
    loadIcon();
}

bool AwardObj::isThisGame() const {
    return _game && _game->fcode == AppCodes::TAVOLIN_ID;
}

// Needs a cell built from a game, since a blank one has no meter. A level below 0 gives frame 0,
// one above MAX_LEVEL the frame of MAX_LEVEL.
void AwardObj::updateHeart(int level) {
    _meter->setCurrentFrame(std::clamp(level, 0, DataMgr::MAX_LEVEL));
}

void AwardObj::loadIcon() {
    fetchCachedPicture(_loading, {"/sdcard/Android/data/com.zarn.tl/.img/", _game->fcode + ".png"},
                       addresses::icon(_game->thumb), PicturePlace::Thumbnail, [this](engine::Bitmap picture) {
                           auto* icon = addAt(*this, {10, 28}, engine::Texture::fromBitmap(std::move(picture), "icon"));
                           icon->setSize({100, 100});
                           if (!played())
                               icon->setFilter(engine::ColourMatrix::saturation(-1));
                       });
}

} // namespace game
