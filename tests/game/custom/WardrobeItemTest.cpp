/*
 * Checks what a wardrobe item derives from its category and number alone: its level, its price and
 * its picture frame.
 */
#include "game/custom/WardrobeItem.h"

#include "game/custom/InGameConst.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(WardrobeItem, LevelPriceAndPictureFollowFromItsNumber) {
    using Facts = std::array<int, 3>;
    // Facts are level, price and frame. Frames run on through the categories: clothes start at 15,
    // so cloth 9 is frame 24 and cloth 20 is frame 35.
    const std::pair<WardrobeItem, Facts> cases[]{
        {{FashionCate::CATE_CHAR, 0}, {0, 1800, 0}},    {{FashionCate::CATE_CLOTH, 9}, {0, 1600, 24}},
        {{FashionCate::CATE_CLOTH, 20}, {5, 2600, 35}}, {{FashionCate::CATE_CAP, 20}, {4, 2200, 61}},
        {{FashionCate::CATE_BAND, 16}, {5, 1800, 133}}, {{HouseCate::CATE_CARPET, 7}, {1, 1600, 55}},
    };
    for (const auto& [item, facts] : cases)
        EXPECT_EQ((Facts{item.level(), item.price(), item.pictureFrame()}), facts);
}

TEST(WardrobeItem, EachLevelUnlocksAsManyItemsAsItsPopupShows) {
    // at() throws on a level outside 0 to 5, so a wrong level cannot go unnoticed.
    std::array<int, 6> perLevel{};
    for (int slot = 0; const int count : InGameConst::CATE_MAX_FASHION_ARR) {
        for (int index = 0; index < count; ++index)
            ++perLevel.at(WardrobeItem{static_cast<FashionCate>(slot), index}.level());
        ++slot;
    }
    // Four house categories of 16 items each: index 35 is category 2, item 3. These 64 and the 134
    // fashion items make the 198 counted below.
    for (int index = 0; index < 4 * 16; ++index)
        ++perLevel.at(WardrobeItem{static_cast<HouseCate>(index / 16), index % 16}.level());
    EXPECT_THAT(perLevel, testing::ElementsAre(82, 11, 13, 24, 28, 40));
}

} // namespace
} // namespace game
