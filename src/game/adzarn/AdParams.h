#pragma once

/// Sizes and alignments of an ad, by the numbers that the native side knows them by.
namespace game::AdParams {

enum Size {
    SIZE_BANNER = 1,
    SIZE_MEDIUM_RECTANGLE = 2,
    SIZE_FULL_BANNER = 3,
    SIZE_LEADERBOARD = 4,
    SIZE_SMART_BANNER = 5,
    SIZE_WIDE_SKYSCRAPER = 6,
};
enum HAlign { HALIGN_LEFT = 9, HALIGN_CENTER = 14, HALIGN_RIGHT = 11 };
enum VAlign { VALIGN_TOP = 10, VALIGN_MIDDLE = 15, VALIGN_BOTTOM = 12 };

} // namespace game::AdParams
