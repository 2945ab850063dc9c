/*
 * Dresses and animates one avatar and shoots it many times to a picture. ContactSheet holds the
 * avatar and a full-stage page: a test changes the avatar, calls snap() for each look, then
 * publish() to lay the collected snaps out and shoot them. The snaps pile up between the two
 * calls, so one publish() covers whatever was snapped since the last.
 */
#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "game/manager/AniMgr.h"
#include "game/objects/ani/CharAni.h"
#include "support/Shots.h"

namespace {

using game::CharAni;
using game::FashionCate;

/// Covers the stage with a grid of nine pictures of the avatar at a small size.
class ContactSheet {
public:
    static constexpr int CELLS = 9;

    ContactSheet() : _page(engine::runtime().stage().add<engine::Sprite>()) {
        _page->add<engine::Quad>(engine::Size{480, 800}, engine::Colour::rgb(0xE3F2FC));
        _page->addChild(_avatar);
        _avatar->setPosition(240, 485);
        _avatar->init(CharAni::SCENE_DEFAULT);
        _cells = _page->add<engine::Sprite>();
    }

    [[nodiscard]] CharAni& avatar() const { return *_avatar; }

    // The crop of 300 by 500 shrinks to 160 by 266, so three columns fill the stage's 480 and
    // three rows take 798 of its 800. The avatar has to be visible at this point.
    void snap() { _snaps.push_back(engine::runtime().captureStage({90, 10, 300, 500}).scaled(160, 266)); }

    /// Lays the snaps out, nine at a time, for the camera.
    void publish(const std::string& name, void (*shoot)(const std::string&)) {
        for (std::size_t i = 0; i < _snaps.size(); ++i) {
            // Snap 10, for example, goes to cell 1 in row 0, at x 160 and y 0, on the sheet whose
            // name ends in "-1".
            const auto cell = static_cast<int>(i % CELLS);
            const int row = cell / 3;
            _avatar->setVisible(false);
            _cells->add<engine::Image>(engine::Texture::fromBitmap(_snaps[i]))
                ->setPosition(static_cast<float>(cell % 3 * 160), static_cast<float>(row * 266));
            // Shoots when the ninth cell is filled or the snaps run out: 20 snaps give sheets 0, 1
            // and 2, the last with two pictures. Emptying the cells readies the page for the next
            // nine.
            if (cell + 1 == CELLS || i + 1 == _snaps.size()) {
                shoot(name + '-' + std::to_string(i / CELLS));
                _cells->removeChildren();
            }
        }
        // Without this the next publish() would show the old snaps again under its own name.
        _snaps.clear();
        _avatar->setVisible(true);
    }

private:
    std::shared_ptr<CharAni> _avatar = game::AniMgr::getChar<CharAni>();
    engine::Sprite* _page;
    engine::Sprite* _cells = nullptr;
    std::vector<engine::Bitmap> _snaps;
};

} // namespace

TEST_P(Shots, AvatarItems) {
    startAtHub();
    ContactSheet sheet;
    // Indexed by slot, so the order has to match CATE_MAX_FASHION_ARR and the outfit's slots.
    const std::array names{"faces", "clothes", "headwear", "glasses", "tools", "earrings", "bracelets"};
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        for (int item = 0; item < game::InGameConst::CATE_MAX_FASHION_ARR[slot]; ++item) {
            game::DorvaObj outfit = game::InGameConst::DEFAULT_OUTFIT;
            // The character cycles along with the item, wrapping at its own maximum. In the
            // character's own slot the next line writes the same number again.
            outfit[FashionCate::CATE_CHAR] = item % game::InGameConst::CATE_MAX_FASHION_ARR[FashionCate::CATE_CHAR];
            outfit[slot] = item;
            sheet.avatar().changeAllFriendFashion(outfit);
            sheet.snap();
        }
        sheet.publish(std::string("avatar-") + names.at(slot), shoot);
    }
    for (int look = 0; look < 6; ++look) {
        sheet.avatar().changeCusFashion(look);
        sheet.snap();
    }
    sheet.publish("avatar-customers", shoot);
}

TEST_P(Shots, AvatarTakes) {
    using namespace std::chrono_literals;
    startAtHub();
    ContactSheet sheet;
    for (int take = 0; take < static_cast<int>(CharAni::ANI_PHOTO); ++take) {
        sheet.avatar().changeAllFriendFashion({{take % 15, take * 7 % 26, -1, -1, take, -1, take}});
        sheet.avatar().ani(static_cast<game::CharAniType>(take));
        // Three moments fill one row, so a sheet of nine cells shows three takes.
        for (int moment = 0; moment < 3; ++moment) {
            player.wait(0.3s);
            sheet.snap();
        }
    }
    sheet.publish("avatar-takes", shoot);
}

TEST_P(Shots, AvatarThumbnails) {
    startAtHub();
    ContactSheet sheet;
    std::vector<engine::Bitmap> thumbnails;
    for (int item = 0; item < 15; ++item) {
        sheet.avatar().changeAllFriendFashion({{item, item, item % 2 == 0 ? -1 : item, -1, -1, item, -1}});
        thumbnails.push_back(sheet.avatar().getCharThumb(true));
    }
    // Starts one step left of the stage, so the first thumbnail lands at x 0. The row runs 0, 98,
    // 196, 294 and then wraps 95 lower, which gives 15 thumbnails four rows.
    engine::Point place{-98, 0};
    for (const auto& thumbnail : thumbnails) {
        place = place.x < 290 ? engine::Point{place.x + 98, place.y} : engine::Point{0, place.y + 95};
        engine::runtime().stage().add<engine::Image>(engine::Texture::fromBitmap(thumbnail))->setPosition(place);
    }
    sheet.avatar().changeOneFashion(FashionCate::CATE_HAND, 0);
    sheet.avatar().changeAllFashion();
    sheet.avatar().setY(760);
    player.wait(std::chrono::seconds(1));
    shoot("avatar-thumbnails");
}
