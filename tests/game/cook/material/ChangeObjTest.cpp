/*
 * Fades one picture of food into another in small steps and reads each layer's opacity as a whole
 * percent. The same object is initialised again for every round, so anything left from one dish
 * would show in the next.
 */
#include "game/cook/material/ChangeObj.h"

#include "game/base/Assets.h"
#include "support/GameTest.h"

namespace game {
namespace {

using CrossFading = test::GameTest;

TEST_F(CrossFading, TheOldLookGoesWhenTheNewOneIsWholeAndIsBackForTheNextDish) {
    start();
    const engine::TextureAtlas& atlas = Assets::getAtlasCook2();
    auto* food = stage().add<ChangeObj>(atlas.textures("frypanWaterMix"), atlas.textures("frypanSugar"));
    const auto opacities = [food] {
        std::vector<int> percent;
        for (const auto& layer : food->children())
            percent.push_back(static_cast<int>(std::lround(100 * layer->alpha())));
        return percent;
    };

    for (const int steps : {100, 200}) {
        food->init();
        player.wait(0.4s);
        EXPECT_EQ(opacities(), (std::vector{100, 0, 0}));
        food->addSubMat(0, 0.5F);
        // One step is held back to catch the old look just before it goes. Neither 0.01 nor 0.005
        // is exact in a float, so the sum may miss 1 slightly.
        for (int i = 1; i < steps; ++i)
            food->replace(1 / static_cast<float>(steps));
        player.wait(0.4s);
        EXPECT_GE(opacities()[0], 20);
        food->replace(1 / static_cast<float>(steps));
        player.wait(0.4s);
        EXPECT_EQ(opacities(), (std::vector{0, 50, 100}));
    }

    food->replaceSet(1);
    food->init();
    food->replaceSet(0.5F);
    player.wait(0.4s);
    EXPECT_EQ(opacities(), (std::vector{60, 0, 50}));
}

} // namespace
} // namespace game
