#pragma once

#include "game/base/AdSettings.h"
#include "game/base/FriendData.h"
#include "game/base/GameInfo.h"
#include "game/base/VideoCall.h"

#include <string_view>
#include <variant>

/// The JSON that the game and its servers exchange. Nothing else in the game reads or writes any.
namespace game::protocol {

struct Member {
    std::string name;
    std::variant<std::string, int, double> value;
};
using Members = std::vector<Member>;

std::string write(const Members& flat);
/// An object of `info` and, unless it is empty, `value`.
std::string write(const Members& info, const Members& value);
std::string write(const Showcase& showcase);
std::string write(const Ownership& ownership);

std::string nameOf(VideoCallType type);

/// What any reply may say of how its operation went.
struct Outcome {
    enum class Errcode { Missing, Granted, Refused };

    Errcode errcode = Errcode::Missing;
    std::string flag;
    int idx = 0;

    [[nodiscard]] bool granted() const { return errcode == Errcode::Granted; }
};

/// The answer to the new-user check.
struct NewUser {
    bool shopEvent = false;
};

struct Version {
    double current = 0; ///< Not a number when the server did not say.
    HouseAdSettings houseAds;
    AdSettings ads;
};

struct BoardPage {
    std::vector<BoardData> entries;
    int total = 0;
};

struct RandomPhotos {
    std::vector<BoardData> entries;
};

struct RandomKitchens {
    std::vector<FriendData> kitchens;
};

struct Ranking {
    std::vector<FriendData> kitchens;
    int myRank = 0;
    int myLike = 0;
};

struct VideoReward {
    std::optional<VideoCallType> type;
    int hearts = 0;
};

/// Reads a reply as one of the records above, `GameInfo` or `HeldCredit`. Values are read leniently, and integers
/// stop at the ends of their range. There is none for a text that is not JSON, lacks its `result` or the list that
/// the record is about, or is a refused game information.
template <typename Record>
std::optional<Record> read(std::string_view text);

} // namespace game::protocol
