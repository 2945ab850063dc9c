/*
 * Checks by texture name which pictures a room shows when its set comes from DataMgr, from a
 * preview through changeBg, or from the numbers given to initBg.
 */
#include "game/objects/BgObj.h"

#include "game/manager/DataMgr.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

class Kitchen : public test::GameTest {
protected:
    Kitchen() { start(); }

    /// The room's pictures, back to front.
    static Names pictures(const BgObj& room) {
        Names names;
        for (const auto& child : room.children())
            names.push_back(dynamic_cast<const engine::Image&>(*child).texture().name());
        return names;
    }
};

TEST_F(Kitchen, APreviewGivesWayToWhatThePlayerChose) {
    DataMgr::getInstance().setHouseSetValue(HouseCate::CATE_CARPET, 12);
    BgObj room;
    room.initBg();
    // Wall names count from one, so wall 15 is Wall16, while table 0 is the pair tableA0000 and
    // tableB0000.
    room.changeBg(HouseCate::CATE_WALL, 15);
    room.changeBg(HouseCate::CATE_TABLE, 0);
    EXPECT_EQ(pictures(room), (Names{"Wall16", "Floor6", "tableA0000", "tableB0000", "carpet0012"}));

    room.restoreBg();
    EXPECT_EQ(pictures(room), (Names{"Wall6", "Floor6", "tableA0005", "tableB0005", "carpet0012"}));
}

TEST_F(Kitchen, AnItemWithoutAPictureShowsTheDefault) {
    BgObj room;
    for (const int item : {-1, 16, 1'000'000}) {
        // A valid set goes in first, so the defaults seen afterwards must come from the second
        // call and cannot be left over from construction.
        room.initBg({{1, 2, 3, 4}});
        room.initBg({{item, item, item, item}});
        EXPECT_EQ(pictures(room), (Names{"Wall6", "Floor6", "tableA0005", "tableB0005", "carpet0005"})) << item;
    }
}

} // namespace
} // namespace game
