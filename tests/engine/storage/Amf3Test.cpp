#include "engine/storage/Amf3.h"

#include "support/Hex.h"

#include <gtest/gtest.h>

namespace engine::amf3 {
namespace {

using test::bytesOf;

TEST(Amf3, WritesAndReadsThePublishedForms) {
    const std::pair<Value, std::string_view> cases[] = {
        {{}, "01"},
        {{true}, "03"},
        {{127.0}, "04 7F"},
        {{128.0}, "04 81 00"},
        {{16384.0}, "04 81 80 00"},
        {{2097152.0}, "04 80 C0 80 00"},
        {{268435455.0}, "04 BF FF FF FF"},
        {{-1.0}, "04 FF FF FF FF"},
        {{-268435456.0}, "04 C0 80 80 00"},
        {{268435456.0}, "05 41 B0 00 00 00 00 00 00"},
        {{1.5}, "05 3F F8 00 00 00 00 00 00"},
        {{Array{{false}, {std::string{"a"}}}}, "09 05 01 02 06 03 61"},
        {{Object{{"id", {std::string{}}}}}, "0A 0B 01 05 69 64 06 01 01"},
    };
    for (const auto& [value, hex] : cases) {
        const auto bytes = bytesOf(hex);
        EXPECT_EQ(encode(value), bytes) << hex;
        EXPECT_EQ(encode(decode(bytes).value()), bytes) << hex;
        EXPECT_FALSE(decode(bytes.substr(0, bytes.size() - 1))) << hex;
    }
}

TEST(Amf3, FollowsReferencesAndSealedMembers) {
    // An object of class C with the sealed member n, one that reuses its traits and the text "n", and the first again.
    const auto list = decode(bytesOf("09 07 01 0A 13 03 43 03 6E 04 05 0A 01 06 02 0A 02")).value();
    const auto& items = *list.as<Array>();
    EXPECT_EQ(items.at(0)["n"].integer(), 5);
    EXPECT_EQ(*items.at(1)["n"].as<std::string>(), "n");
    EXPECT_EQ(items.at(2)["n"].integer(), 5);
}

TEST(Amf3, DropsAMemberWithoutANameSoThatWhatFollowsItIsKept) {
    // Sealed members "" and "n". Written back as they were, the first would end the object before the second.
    const auto object = decode(bytesOf("0A 23 01 01 03 6E 04 05 04 07")).value();
    EXPECT_EQ(encode(object), bytesOf("0A 0B 01 03 6E 04 07 01"));
}

TEST(Amf3, RefusesWhatWouldNeverEnd) {
    std::string deep;
    std::string doubling = bytesOf("09 7F 01 09 01 01");
    for (int i = 1; i < 63; ++i) {
        deep += bytesOf("09 03 01");
        const std::string previous{'\x09', static_cast<char>(i * 2)};
        doubling += bytesOf("09 05 01") + previous + previous;
    }
    for (const auto& bytes :
         {deep + '\x01', doubling, bytesOf("09 03 01 09 00"), bytesOf("09 FF FF FF FF 01"), bytesOf("06 02")})
        EXPECT_FALSE(decode(bytes));
}

// Arrays of one item, `levels` deep, ending in an empty one.
std::string nested(int levels, const std::string& innermost = bytesOf("09 01 01")) {
    std::string bytes;
    for (int i = 1; i < levels; ++i)
        bytes += bytesOf("09 03 01");
    return bytes + innermost;
}

TEST(Amf3, ReadsOnlyWhatItCouldReadAgainOnceWrittenBack) {
    // A pair whose first item is `chain` levels deep; the second holds, `around` levels down, a reference to the
    // first, which is written back as a copy there.
    const auto pair = [](int chain, int around) {
        return bytesOf("09 05 01") + nested(chain) + nested(around, bytesOf("09 02"));
    };
    const struct {
        std::string bytes;
        bool read;
    } cases[] = {
        {nested(32), true},  {nested(33), false},  {pair(31, 1), true}, {pair(31, 2), false},
        {pair(2, 30), true}, {pair(2, 31), false}, {pair(1, 31), true}, {pair(1, 32), false},
    };
    for (const auto& [bytes, read] : cases) {
        const auto value = decode(bytes);
        ASSERT_EQ(value.has_value(), read) << bytes.size() << " bytes";
        if (value) {
            EXPECT_TRUE(decode(encode(*value))) << bytes.size() << " bytes";
        }
    }
}

} // namespace
} // namespace engine::amf3
