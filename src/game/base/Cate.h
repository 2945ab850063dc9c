#pragma once

#include <array>

namespace game {

/// The slots of an outfit, and the categories of a kitchen's furnishing, in the order of every list of them.
enum class FashionCate { CATE_CHAR, CATE_CLOTH, CATE_CAP, CATE_GLASS, CATE_HAND, CATE_EAR, CATE_BAND };
enum class HouseCate { CATE_WALL, CATE_FLOOR, CATE_TABLE, CATE_CARPET };

/// One number for each slot or category, reached by name or by position.
template <typename Cate, std::size_t N>
struct PerCate : std::array<int, N> {
    using std::array<int, N>::operator[];
    constexpr int& operator[](Cate cate) { return (*this)[static_cast<std::size_t>(cate)]; }
    constexpr int operator[](Cate cate) const { return (*this)[static_cast<std::size_t>(cate)]; }
};

using PerFashionCate = PerCate<FashionCate, 7>;
using PerHouseCate = PerCate<HouseCate, 4>;

/// An outfit: the item worn in each slot, or -1. The first two slots are never empty.
using DorvaObj = PerFashionCate;

} // namespace game
