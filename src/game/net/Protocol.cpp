/*
 * Turns server replies into typed records and game data into JSON text. `read` parses a text,
 * views it through `Value`, checks that its essential part is there and hands `info` and `result`
 * to the `fill` overload for the record, which uses row readers such as `entryOf` for lists.
 * Absent or odd fields become defaults instead of errors, and only a `fill` that returns false
 * makes a present reply unreadable. The `write` overloads go the other way, through `dump`. No
 * call leaves state behind for the next.
 */
#include "game/net/Protocol.h"

#include "game/custom/InGameConst.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace game::protocol {

namespace {

using Json = nlohmann::json;

// Marks a number that could not be read. It fails every ordered comparison, so range checks reject
// it without a test of their own.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t DATE_LENGTH = 10;
/// The end of the year 9999, beyond which calendars fail.
constexpr double LATEST_TIME = 253'402'300'799;

// `nameOf` uses the enumerator's number as an index here, so the rows must stand in the order of
// the enumerators, from 0 and without gaps. `fill` for `VideoReward` searches the same table by
// name.
constexpr std::pair<VideoCallType, std::string_view> CALL_TYPES[] = {
    {VideoCallType::RandHeart, "rand_heart"},
    {VideoCallType::Double, "double"},
    {VideoCallType::Unlock, "unlock"},
    {VideoCallType::Char, "char"},
};

/// A lenient view of one JSON value, which may be missing or of any type.
class Value {
public:
    // Keeps only a pointer, so the parsed document must outlive every view taken from it.
    explicit Value(const Json& json) : _json(&json) {}

    // `contains` is false for anything but an object, so a lookup in a list, a text or a missing
    // value gives `NOTHING`, and chained lookups need no checks between them. Both branches are
    // lvalues, so no temporary copy is pointed to.
    Value operator[](const char* name) const { return Value{_json->contains(name) ? (*_json)[name] : NOTHING}; }

    [[nodiscard]] bool isObject() const { return _json->is_object(); }
    [[nodiscard]] bool isList() const { return _json->is_array(); }
    [[nodiscard]] bool missing() const { return _json->is_null(); }

    // A number is given as its JSON text, so an id sent as 17 or as "17" reads the same. Booleans,
    // null, lists and objects read as empty.
    [[nodiscard]] std::string text() const {
        return _json->is_string() ? _json->get<std::string>() : _json->is_number() ? _json->dump() : "";
    }

    [[nodiscard]] double real(double otherwise = NOT_A_NUMBER) const {
        if (_json->is_number())
            return _json->get<double>();
        auto digits = text();
        // `from_chars` does not skip leading spaces, and the check below wants the whole text used
        // up. " 3.5 " therefore reads as 3.5, while "3.5x" and a text of spaces alone give
        // `otherwise`.
        digits.erase(digits.find_last_not_of(' ') + 1).erase(0, digits.find_first_not_of(' '));
        double number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // `from_chars` also accepts "inf" and "nan", which the finite check turns away.
        return error == std::errc{} && end == digits.data() + digits.size() && std::isfinite(number) ? number
                                                                                                     : otherwise;
    }

    [[nodiscard]] int integer() const {
        using Limits = std::numeric_limits<int>;
        // The fallback of 0 keeps not-a-number out of the cast, and clamping comes first because
        // casting a double outside the range of int is undefined. "2.9" gives 2, and 3e10 gives
        // 2147483647.
        return static_cast<int>(std::clamp<double>(real(0), Limits::min(), Limits::max()));
    }

    [[nodiscard]] std::vector<Value> items() const {
        return isList() ? std::vector<Value>(_json->begin(), _json->end()) : std::vector<Value>{};
    }

    /// One record for each object in the list.
    template <typename Record>
    std::vector<Record> rows(Record (*readRow)(Value)) const {
        std::vector<Record> records;
        for (const auto row : items())
            if (row.isObject())
                records.push_back(readRow(row));
        return records;
    }

private:
    // A null shared by all failed lookups. It is static so that pointers to it stay valid.
    static inline const Json NOTHING;

    const Json* _json;
};

Json parse(std::string_view text) {
    // With exceptions off, bad text yields a discarded value. That is no object, so each lookup in
    // it comes back missing.
    return Json::parse(text, nullptr, false);
}

std::string dump(const Json& json) {
    // Compact output. Bytes that are not valid UTF-8 are replaced, where the default handler would
    // throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json objectOf(const Members& members) {
    // Starting from an explicit object makes an empty list of members `{}` and not null. When a
    // name occurs twice, the last value wins.
    auto object = Json::object();
    for (const auto& member : members)
        std::visit([&](const auto& value) { object[member.name] = value; }, member.value);
    return object;
}

/// Takes from the list the items that exist, and leaves the others at their defaults.
template <std::size_t N, typename Counts>
void takeItems(Value list, std::array<int, N>& items, const Counts& counts) {
    const auto given = list.items();
    // Stops at the shorter of the two lists. With a count of 5, the items 0 to 4 are taken, while
    // 5, -1 and anything that is not a number leave the default.
    for (std::size_t i = 0; i < std::min(N, given.size()); ++i)
        if (const double item = given[i].real(); item >= 0 && item < counts[i])
            items[i] = static_cast<int>(item);
}

Showcase showcaseOf(const std::string& text) {
    // The showcase arrives as JSON inside a JSON string, so it is parsed a second time. An empty
    // or broken text gives the default showcase.
    const auto json = parse(text);
    Showcase showcase;
    takeItems(Value{json}["char"], showcase.outfit, InGameConst::CATE_MAX_FASHION_ARR);
    takeItems(Value{json}["house"], showcase.house, InGameConst::CATE_MAX_HOUSE_ARR);
    return showcase;
}

template <typename Counts>
std::vector<std::vector<int>> flagsOf(Value lists, const Counts& counts) {
    std::vector<std::vector<int>> flags;
    const auto given = lists.items();
    // A reply may hold fewer categories than `counts`. The result then has fewer rows too, so its
    // outer size must be checked before indexing.
    for (std::size_t i = 0; i < std::min(counts.size(), given.size()); ++i) {
        auto& row = flags.emplace_back();
        for (const auto flag : given[i].items())
            row.push_back(flag.integer());
        // Makes the row as long as its category. With a count of 4, the flags 1, 0 become 1, 0, 0,
        // 0, and a list of six is cut to four.
        row.resize(counts[i]);
    }
    return flags;
}

Ownership ownershipOf(const std::string& text) {
    const auto json = parse(text);
    return {flagsOf(Value{json}["char"], InGameConst::CATE_MAX_FASHION_ARR),
            flagsOf(Value{json}["house"], InGameConst::CATE_MAX_HOUSE_ARR)};
}

// The values follow the field order of `BoardData`. Only the first ten characters of `regdt` are
// kept, and a shorter text stays whole.
BoardData entryOf(Value row) {
    return {row["idx"].integer(),   row["id"].text(),      row["nick"].text(),
            row["filename"].text(), row["vote"].integer(), row["regdt"].text().substr(0, DATE_LENGTH)};
}

FriendData kitchenOf(Value row) {
    return {row["idx"].integer(), row["id"].text(), row["nick"].text(), showcaseOf(row["sdata"].text()),
            row["like_cnt"].integer()};
}

NewGameData gameOf(Value row) {
    return {.fcode = row["fcode"].text(),
            .appId = row["app_id"].text(),
            .hasBanner = row["imgYN"].text() == "Y",
            .imgK = row["img_k"].text(),
            .imgE = row["img_e"].text(),
            .imgJ = row["img_j"].text(),
            .thumb = row["thumb"].text(),
            .titleK = row["title_tk"].text(),
            .titleE = row["title_te"].text()};
}

LevelData levelOf(Value row) {
    return {row["fcode"].text(), row["lv"].integer()};
}

std::vector<NoticeData> noticesOf(Value list) {
    std::vector<NoticeData> notices;
    // Rows of other types are dropped, as are items that are not objects, since their type reads
    // as empty. An absent `ver_min` or `ver_max` stays not-a-number, so code that compares
    // versions must allow for it.
    for (const auto row : list.items())
        if (const auto type = row["type"].text(); type == "notice_new" || type == "notice_img")
            notices.push_back({type == "notice_new" ? NoticeType::Text : NoticeType::Picture, row["sdate"].integer(),
                               row["edate"].integer(), row["desc_k"].text(), row["desc_e"].text(), row["data"].text(),
                               row["ver_min"].real(), row["ver_max"].real()});
    return notices;
}

HouseAdData houseAdOf(Value row) {
    return {row["code"].text(),  row["url"].text(),     row["img"].text(),
            row["title"].text(), row["title_e"].text(), row["score"].real(0)};
}

ExitIconData exitIconOf(Value row) {
    return {row["thumbnail"].text(), row["code"].text(), row["url"].text()};
}

InstallAppData installAppOf(Value row) {
    return {.active = row["install_reward"].text() == "Y",
            .activeAbroad = row["enActiveYN"].text() == "Y",
            .packageName = row["package_name"].text(),
            .hearts = row["install_reward_c1"].integer(),
            .gold = row["install_reward_c2"].integer(),
            .imgTl = row["img_tl"].text(),
            .imgTlEn = row["img_tl_en"].text(),
            .installLink = row["install_link"].text()};
}

// Each `fill` tells whether the reply held what its record needs.

bool fill(Outcome& outcome, Value info, Value result) {
    using enum Outcome::Errcode;
    // Absent and null both count as `Missing`. Only the text "TRUE" grants; a JSON boolean true
    // reads as empty text and so counts as `Refused`.
    const auto errcode = info["errcode"];
    outcome = {.errcode = errcode.missing()          ? Missing
                          : errcode.text() == "TRUE" ? Granted
                                                     : Refused,
               .flag = info["flag"].text(),
               .idx = result["idx"].integer()};
    return true;
}

bool fill(NewUser& newUser, Value info, Value /*result*/) {
    newUser.shopEvent = info["shop_evt"].text() == "TRUE";
    return true;
}

bool fill(Version& version, Value /*info*/, Value result) {
    // Has no fallback, unlike the probabilities below, which become 0 when absent.
    version.current = result["version"].real();
    version.houseAds = {.list = result["housead_list"].rows(houseAdOf),
                        .path = result["housead_path"].text(),
                        .seconds = result["housead_time"].integer(),
                        .alertProb = result["housealert_prob"].real(0)};
    version.ads = {.fullBannerProb = result["full_banner_prob"].real(0),
                   .fullBannerProb2 = result["full_banner_prob2"].real(0),
                   .exitHouse = result["admob_exit_house"].rows(exitIconOf),
                   .installApps = result["install_applist"].rows(installAppOf),
                   .installClick = result["install_applist"].isList() && result["install_click"].text() == "TRUE",
                   .videoValueUnity = result["video_value_unityads"].integer(),
                   .videoValueAdmob = result["video_value_rew_admob"].integer()};
    return true;
}

bool fill(HeldCredit& held, Value /*info*/, Value result) {
    held = {result["upgold"].integer(), result["upheart"].integer(), result["remad"].integer() == 1};
    return true;
}

bool fill(GameInfo& game, Value info, Value result) {
    // The time is clamped before the cast, so a negative one becomes 0 and a huge one cannot
    // overflow.
    game = {.svrTime = static_cast<std::int64_t>(std::clamp(result["svrtime"].real(0), 0.0, LATEST_TIME)),
            .uploadsToday = result["cnt"].integer(),
            .king = result["king"].isObject() ? std::optional{entryOf(result["king"])} : std::nullopt,
            .kingReward = result["king_reward"].integer(),
            .games = result["new_list"].rows(gameOf),
            .levels = result["lv_list"].rows(levelOf),
            .contestLikes = result["heart_cnt"].integer(),
            .kitchen = {result["like_new"].integer(), result["wash_cnt"].integer(), result["like_cnt"].integer()},
            .owned = ownershipOf(result["pdata"].text()),
            .notices = noticesOf(result["notice"])};
    // Must come after the assignment above, which resets `held`. The same `result` carries the
    // held credit, so the overload for `HeldCredit` reads it.
    return fill(game.held, info, result) && info["errcode"].text() == "TRUE";
}

bool fill(BoardPage& page, Value /*info*/, Value result) {
    page = {result["rank"].rows(entryOf), std::max(0, result["cnt"].integer())};
    // An empty list is a valid page; only an absent one, or a value of another type, fails the
    // read.
    return result["rank"].isList();
}

bool fill(RandomPhotos& photos, Value /*info*/, Value result) {
    // With a count below 2 the entries stay empty, yet the read succeeds, so callers must check
    // for an empty list.
    if (result["cnt"].integer() >= 2)
        photos.entries = result["select"].rows(entryOf);
    return true;
}

bool fill(RandomKitchens& batch, Value /*info*/, Value result) {
    batch.kitchens = result["list"].rows(kitchenOf);
    return result["list"].isList();
}

bool fill(Ranking& ranking, Value /*info*/, Value result) {
    ranking = {result["rank"].rows(kitchenOf), result["my_rank"].integer(), result["my_like"].integer()};
    return result["rank"].isList();
}

bool fill(VideoReward& reward, Value /*info*/, Value result) {
    // An unknown or absent name leaves `type` empty, while the hearts are still read.
    for (const auto& [type, name] : CALL_TYPES)
        if (result["call_type"].text() == name)
            reward.type = type;
    reward.hearts = result["reward"].integer();
    return true;
}

} // namespace

std::string write(const Members& flat) {
    return dump(objectOf(flat));
}

std::string write(const Members& info, const Members& value) {
    // The nested braces form a pair led by a string, which the library turns into an object with
    // one key.
    Json object{{"info", objectOf(info)}};
    if (!value.empty())
        object["value"] = objectOf(value);
    return dump(object);
}

std::string write(const Showcase& showcase) {
    // Uses the keys that `showcaseOf` reads, so the two must change together.
    return dump({{"char", showcase.outfit}, {"house", showcase.house}});
}

std::string write(const Ownership& ownership) {
    // The counterpart of `ownershipOf`, with the same two keys.
    return dump({{"char", ownership.outfit}, {"house", ownership.house}});
}

std::string nameOf(VideoCallType type) {
    return std::string{CALL_TYPES[static_cast<int>(type)].second};
}

/// The part of a reply without which a record cannot be read. The new-user check is told in the reply's `info`
/// alone, and its `result` may be left out.
template <typename Record>
const char* essentialPart() {
    return std::is_same_v<Record, NewUser> ? "info" : "result";
}

template <typename Record>
std::optional<Record> read(std::string_view text) {
    // Must stay alive until `fill` is done, because `reply` and all views made from it point into
    // it.
    const auto json = parse(text);
    const Value reply{json};
    Record record;
    // The presence check runs first and skips `fill` when it fails. A null part counts as absent.
    if (reply[essentialPart<Record>()].missing() || !fill(record, reply["info"], reply["result"]))
        return std::nullopt;
    return record;
}

// The template's body is visible only in this file, so a new record type needs its own line here
// or its callers will not link.
template std::optional<Outcome> read(std::string_view);
template std::optional<NewUser> read(std::string_view);
template std::optional<Version> read(std::string_view);
template std::optional<HeldCredit> read(std::string_view);
template std::optional<GameInfo> read(std::string_view);
template std::optional<BoardPage> read(std::string_view);
template std::optional<RandomPhotos> read(std::string_view);
template std::optional<RandomKitchens> read(std::string_view);
template std::optional<Ranking> read(std::string_view);
template std::optional<VideoReward> read(std::string_view);

} // namespace game::protocol
