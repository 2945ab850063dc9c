/*
 * Checks how numbers and the progress bar look on the stage. Digits are read back from the names
 * of their textures and their places from the images' positions. The bar is judged by pixels of a
 * screenshot, since its fill is only visible there.
 */
#include "game/objects/NumObj.h"

#include "engine/display/Stage.h"
#include "game/base/Assets.h"
#include "game/base/Single.h"
#include "game/objects/BarObj.h"
#include "game/objects/cookCommon/CustomNumObj.h"
#include "support/EngineTest.h"

#include <cmath>

namespace game {
namespace {

struct Numbers : test::EngineTest {
    /// The digits on the screen, from the left.
    static std::string shown() {
        std::string digits;
        // The last character of a digit's texture name is the digit itself, as in numObjWM0000 for
        // 0.
        for (const engine::Image* digit : test::Player::findAll("numObjWM"))
            digits += digit->texture().name().back();
        return digits;
    }

    Singles singles;
};

TEST_F(Numbers, HideLeadingZerosAndKeepTheirAlignment) {
    // Neighbouring digits overlap by 4, so one place is the texture's width less 4.
    const float spacing = Assets::getAtlas().texture("numObjWM0000").width() - 4;
    // Each number gets four places. Right-aligned 305 leaves one free, so it starts at place 1,
    // and centred 7 starts at (4 - 1) / 2 = 1.5. The number 10045 has a digit too many and keeps
    // its last four, zeros included, while -3 is shown as 0.
    const struct {
        int value;
        NumObj::Align align;
        const char* digits;
        float firstPlace;
    } cases[] = {
        {305, NumObj::RIGNT, "305", 1}, {305, NumObj::LEFT, "305", 0},     {7, NumObj::CENTER, "7", 1.5},
        {0, NumObj::RIGNT, "0", 3},     {10045, NumObj::RIGNT, "0045", 0}, {-3, NumObj::LEFT, "0", 0},
    };
    for (const auto& [value, align, digits, firstPlace] : cases) {
        // The last case's digits must go, or shown() would read them along with the new ones.
        stage().removeChildren();
        stage().add<NumObj>(4, NumObj::WM, align)->setNum(value);
        EXPECT_EQ(shown(), digits);
        EXPECT_EQ(player.findAll("numObjWM").at(0)->position().x, firstPlace * spacing) << value;
    }
}

TEST_F(Numbers, ACounterMayKeepItsLeadingZeros) {
    stage().add<CustomNumObj>(2, Assets::getAtlas().textures("numObjWM"), true)->setNum(5);
    EXPECT_EQ(shown(), "05");
}

TEST_F(Numbers, EveryStyleHasAllTenDigits) {
    // The loop relies on the styles being numbered without gaps from WM to PYM2.
    for (int style = NumObj::WM; style <= NumObj::PYM2; ++style)
        EXPECT_NO_THROW(NumObj(1, static_cast<NumObj::Style>(style)).setNum(9)) << style;
}

TEST_F(Numbers, TheBarFillsFromTheLeft) {
    BarObj& bar = *stage().add<BarObj>();
    const auto redAt = [&bar](double fraction) {
        bar.progress(fraction);
        const engine::Bitmap picture = screenshot();
        // One sample lies in the left half of the bar and one in the right, so half progress
        // reddens just the first. NaN must leave both unfilled.
        return std::pair{picture.at(40, 26).r > 200, picture.at(280, 26).r > 200};
    };
    EXPECT_EQ(redAt(0.5), std::pair(true, false));
    EXPECT_EQ(redAt(1), std::pair(true, true));
    EXPECT_EQ(redAt(std::nan("")), std::pair(false, false));
}

} // namespace
} // namespace game
