/*
 * Works out an item's level, price and picture frame from its category and number alone. The
 * category picks a tariff row, the row's level starts give the level, and the level sets the
 * price. The values of both enums must therefore match the order of the rows.
 */
#include "game/custom/WardrobeItem.h"

#include "game/custom/InGameConst.h"

#include <algorithm>
#include <numeric>

namespace game {

namespace {

struct Tariff {
    int price;                       ///< At level 0.
    std::array<int, 5> firstOfLevel; ///< The first item of each level from 1 on.
};

constexpr int PRICE_PER_LEVEL = 200;

constexpr std::array<Tariff, 7> DECO_CHAR_PRICE{{
    {1800, {6, 7, 8, 10, 12}},
    {1600, {10, 11, 13, 16, 20}},
    {1400, {10, 11, 13, 16, 21}},
    {1200, {5, 6, 7, 9, 11}},
    {1000, {8, 9, 10, 12, 15}},
    {800, {7, 8, 9, 11, 13}},
    {800, {8, 9, 10, 12, 14}},
}};

constexpr std::array HOUSE_LEVELS{7, 8, 9, 11, 13};
constexpr std::array<Tariff, 4> DECO_HOUSE_PRICE{
    {{2000, HOUSE_LEVELS}, {1600, HOUSE_LEVELS}, {1800, HOUSE_LEVELS}, {1400, HOUSE_LEVELS}}};

std::size_t positionOf(const WardrobeItem& item) {
    return std::visit([](auto cate) { return static_cast<std::size_t>(cate); }, item.cate);
}

const Tariff& tariffOf(const WardrobeItem& item) {
    return item.slot() ? DECO_CHAR_PRICE.at(positionOf(item)) : DECO_HOUSE_PRICE.at(positionOf(item));
}

} // namespace

int WardrobeItem::level() const {
    // Counts the level starts at or below the item's number: item 8 of slot 0 passes 6, 7 and 8,
    // so it is level 3 and costs 1800 + 3 * 200 = 2400.
    const auto& firsts = tariffOf(*this).firstOfLevel;
    return static_cast<int>(std::upper_bound(firsts.begin(), firsts.end(), index) - firsts.begin());
}

int WardrobeItem::price() const {
    return tariffOf(*this).price + PRICE_PER_LEVEL * level();
}

int WardrobeItem::pictureFrame() const {
    const int* counts = slot() ? InGameConst::CATE_MAX_FASHION_ARR.data() : InGameConst::CATE_MAX_HOUSE_ARR.data();
    // The frames run on from one category to the next: item 4 of slot 2 is frame 15 + 26 + 4 = 45.
    return std::accumulate(counts, counts + positionOf(*this), index);
}

} // namespace game
