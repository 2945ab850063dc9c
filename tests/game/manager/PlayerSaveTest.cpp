/*
 * Decodes a complete save from another encoder into a PlayerSave, checks its values, encodes it
 * again and checks the result of its own writing in the same way. A second test covers gold below
 * zero.
 */
#include "game/manager/PlayerSave.h"

#include "game/base/Single.h"
#include "support/Hex.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

/// A whole save as an independent encoder wrote it: members in an order of its own, and repeated texts and object
/// shapes as references.
constexpr std::string_view FOREIGN_SAVE =
    "0A 0B 01 15 6D 79 48 6F 75 73 65 53 65 74 09 09 01 04 02 04 05 04 0F 04 00 09 67 6F 6C 64 05 41 D2 65 80 B4 "
    "80 00 00 09 6E 69 63 6B 06 13 EB 8F 84 EB A5 B4 EB B0 94 07 65 78 70 04 88 4C 0B 64 6F 72 76 61 0A 01 13 43 "
    "41 54 45 5F 42 41 4E 44 04 FF FF FF FF 11 43 41 54 45 5F 43 41 50 04 1A 13 43 41 54 45 5F 43 48 41 52 04 00 "
    "15 43 41 54 45 5F 43 4C 4F 54 48 04 03 11 43 41 54 45 5F 45 41 52 04 FF FF FF FF 15 43 41 54 45 5F 47 4C 41 "
    "53 53 04 FF FF FF FF 13 43 41 54 45 5F 48 41 4E 44 04 07 01 09 66 6F 6F 64 0A 01 17 6D 61 6B 65 46 6F 6F 64 "
    "41 72 72 09 01 01 0F 66 6C 79 54 69 6D 65 05 41 DA D2 74 80 00 00 00 0F 64 69 73 68 4E 75 6D 04 03 13 69 73 "
    "4C 6F 63 6B 41 72 72 09 21 01 04 01 04 00 04 00 04 00 04 00 04 00 04 00 04 00 04 00 04 01 04 00 04 00 04 00 "
    "04 00 04 00 04 01 19 6D 61 6B 65 46 6F 6F 64 41 72 72 32 09 03 01 06 06 19 6D 61 6B 65 46 6F 6F 64 41 72 72 "
    "33 09 01 01 19 6D 61 6B 65 46 6F 6F 64 41 72 72 34 09 01 01 19 6D 61 6B 65 46 6F 6F 64 41 72 72 35 09 01 01 "
    "01 0D 6D 79 43 68 61 72 09 0F 01 09 1F 01 03 02 02 02 02 02 02 02 02 02 02 02 02 02 02 09 35 01 03 02 02 03 "
    "02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 09 37 01 02 02 02 02 02 02 02 02 02 02 02 "
    "02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 03 09 1D 01 02 02 02 02 02 02 02 02 02 02 02 02 02 02 09 27 01 "
    "02 02 02 02 02 02 02 03 02 02 02 02 02 02 02 02 02 02 02 09 21 01 02 02 02 02 02 02 02 02 02 02 02 02 02 02 "
    "02 02 09 23 01 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 02 15 6D 79 48 6F 75 73 65 42 75 79 09 09 01 "
    "09 21 01 02 02 03 02 02 03 02 02 02 02 02 02 02 02 02 02 09 21 01 02 02 02 02 02 03 02 02 02 02 02 02 02 02 "
    "02 02 09 21 01 02 02 02 02 02 03 02 02 02 02 02 02 02 02 02 03 09 21 01 03 02 02 02 02 03 02 02 02 02 02 02 "
    "02 02 02 02 01";

TEST(SaveFormat, AnotherEncodersWholeSaveLoadsAndIsWrittenBackWithoutLoss) {
    const Singles singles;
    std::string bytes = test::bytesOf(FOREIGN_SAVE);
    // The first round reads the foreign bytes, the second the bytes that toObject() and encode()
    // made at the end of the first. The same expectations hold for both, so a value lost in
    // writing shows up under "ours".
    for (const char* writer : {"theirs", "ours"}) {
        SCOPED_TRACE(writer);
        const PlayerSave save = PlayerSave::from(engine::amf3::decode(bytes).value());
        EXPECT_EQ(save.nick, "도르바");
        EXPECT_EQ(save.gold, 1'234'567'890);
        EXPECT_EQ(save.exp, 1100);
        // The outfit is saved by category name and in another order, but comes out in the order of
        // the categories. Here -1 stands for a category with nothing worn.
        EXPECT_THAT(save.dorva.value(), ElementsAre(0, 3, 26, -1, 7, -1, -1));
        EXPECT_THAT(save.myHouseSet, ElementsAre(2, 5, 15, 0));
        // Item 26 is the last of its category and item 15 the last of the carpets, so a list read
        // too short or shifted by one fails here or in the line below.
        EXPECT_TRUE(save.myChar.has(2, 26) && save.myHouseBuy.has(2, 15));
        EXPECT_FALSE(save.myChar.has(2, 25) || save.myHouseBuy.has(1, 15));

        const FoodSave& food = save.food.value();
        EXPECT_EQ(food.dishNum, 3);
        EXPECT_EQ(food.flyTime, 1'800'000'000);
        EXPECT_TRUE(food.unlocked[9] && !food.unlocked[10]);
        // This text equals the nick and is stored as a reference to it, so it comes out right only
        // if the decoder keeps its table of texts in step.
        EXPECT_EQ(*food.madeFood[1].at(0).as<std::string>(), save.nick);
        bytes = engine::amf3::encode(save.toObject());
    }
}

TEST(SaveFormat, ADebtReadsAsNoGold) {
    const Singles singles;
    // Gold is never negative in the game, so -5.0 becomes 0.
    EXPECT_EQ(PlayerSave::from({engine::amf3::Object{{"gold", {-5.0}}}}).gold, 0);
}

} // namespace
} // namespace game
