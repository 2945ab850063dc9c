/*
 * Redecorates the hub's room in place, shooting one matching set per wall and then a mixed one.
 */
#include "game/custom/InGameConst.h"
#include "game/objects/BgObj.h"
#include "support/Shots.h"

TEST_P(Shots, Kitchens) {
    startAtHub();
    // Both at(0) and the reference cast throw if the wall or its room isn't found.
    auto& room = dynamic_cast<game::BgObj&>(*player.findAll("Wall6").at(0)->parent());
    for (int item = 0; item < game::InGameConst::CATE_MAX_HOUSE_ARR[game::HouseCate::CATE_WALL]; ++item) {
        room.initBg({{item, item, item, item}});
        shoot("kitchen-" + std::to_string(item));
    }
    room.initBg({{11, 4, 9, 1}});
    shoot("kitchen-mixed");
}
