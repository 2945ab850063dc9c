/*
 * Answers the game's requests. A caller first runs check(), which examines an uploaded picture
 * without touching the World, and then hands the verdict to answer(). A POST is matched by path
 * and then by flag in ENDPOINTS, and its operation reads checked members from the Call and fills
 * `info` and `result`, which run() turns into the JSON reply. A GET yields the games page, logs a
 * click or serves a stored picture. Malformed input leaves as a BadRequest, which is not caught
 * here, so the caller has to handle it.
 */
#include "server/Api.h"

#include "server/Content.h"
#include "server/World.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace server {

// The member names become the keys of the replies, so renaming a member changes what the game
// receives.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, idx, id, nick, filename, vote, regdt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Kitchen, idx, id, nick, sdata, like_cnt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Level, fcode, lv)

namespace {

using Json = nlohmann::json;

constexpr std::size_t MAX_NAME = 255;
constexpr std::size_t MAX_JSON = 2048;
constexpr int MAX_LEVEL = 5;
constexpr int MAX_WASHES = 100;
constexpr int MAX_RANK_ROWS = 100;
constexpr int KITCHENS_PER_BATCH = 5;

// Ends the whole operation by throwing, so what follows a call may rely on the condition. The text
// names the member at fault, as in "bad lType".
void require(bool sound, const std::string& what) {
    if (!sound)
        throw BadRequest{"bad " + what};
}

Json parseObject(const std::string& text) {
    require(text.size() <= MAX_JSON, "size");
    // With exceptions turned off, broken text gives a discarded value, which is no object and so
    // fails the next check as a BadRequest instead of a parser error.
    auto object = Json::parse(text, nullptr, false);
    require(object.is_object(), "JSON");
    return object;
}

/// The members of a request object, each checked as it is read.
struct Members {
    Json object;

    [[nodiscard]] const Json& at(const char* name) const {
        require(object.contains(name), name);
        // Reading a missing key of a const object is undefined in this library, so the check above
        // has to come first.
        return object[name];
    }

    // A value that is no object gets through here but fails at the first read, because contains()
    // is false for it.
    [[nodiscard]] Members nested(const char* name) const { return {at(name)}; }

    [[nodiscard]] std::string text(const char* name) const {
        // The type is tested first, since get_ref() throws an error of its own for anything but a
        // string. The length is counted in bytes, not in characters.
        require(at(name).is_string() && at(name).get_ref<const std::string&>().size() <= MAX_NAME, name);
        return at(name);
    }

    [[nodiscard]] std::string oneOf(const char* name, std::initializer_list<std::string_view> allowed) const {
        auto value = text(name);
        require(std::find(allowed.begin(), allowed.end(), value) != allowed.end(), name);
        return value;
    }

    /// An id or a code, which may become part of a picture's address.
    [[nodiscard]] std::string code(const char* name) const {
        auto value = text(name);
        // Refuses two dots anywhere, so "a..b" fails as well as "../a".
        require(!value.empty() && value.find('/') == std::string::npos && value.find("..") == std::string::npos, name);
        return value;
    }

    [[nodiscard]] int number(const char* name, int most = std::numeric_limits<int>::max()) const {
        // Negative numbers and fractions are not unsigned and are refused. The comparison is made
        // in 64 bits before the value is narrowed, or 4294967297 would pass as 1. The limit itself
        // is allowed.
        require(at(name).is_number_unsigned() && at(name).get<std::uint64_t>() <= static_cast<unsigned>(most), name);
        return at(name);
    }
};

/// One operation while it is being answered.
struct Call {
    const Request& request;
    const Checked& checked;
    World& world;
    const Content& content;
    Members in;
    // Success is the default, so an operation needs grantIf() only when it can be refused. A
    // refusal is still a full reply, unlike a BadRequest.
    Json info = {{"errcode", "TRUE"}};
    Json result = Json::object();

    /// The sender's id, who is known from now on.
    [[nodiscard]] std::string player() const {
        // The id is checked before the player is met, so a malformed one is not recorded.
        auto id = in.code("id");
        world.players.meet(id);
        return id;
    }

    void grantIf(bool granted) { info["errcode"] = granted ? "TRUE" : "FALSE"; }
};

void versionCheck(Call& call) {
    call.result = call.content.of("verchk");
    // A path that starts with a slash is completed with the origin of this request; any other
    // value is sent as it stands.
    if (auto& base = call.result["housead_path"]; base.is_string() && base.get<std::string>().starts_with('/'))
        base = call.request.origin + base.get<std::string>();
    const bool clicked = call.world.promotions.clickPending(call.in.nested("value").text("adid"));
    call.result["install_click"] = clicked ? "TRUE" : "FALSE";
}

void promotionReport(Call& call) {
    const auto info = call.in.nested("info");
    // Three flags lead here, and the flag is passed on so that the report can tell them apart.
    call.world.promotions.report({info.text("flag"), info.code("uid"), info.text("adid"), info.text("reward_app")},
                                 call.world.now);
}

void newUser(Call& call) {
    call.world.players.meet(call.in.code("id"));
    // update() overwrites keys of the same name, including the errcode and the flag that were set
    // before, so the content has the last word.
    call.info.update(call.content.of("chk_new"));
}

// Sets single members and leaves the rest of `result` alone, because gameInfo() also calls it on a
// result that is already filled.
void heldCredit(Call& call) {
    const auto credit = call.world.players.takeCredit(call.player());
    call.result["upgold"] = credit.gold;
    call.result["upheart"] = credit.hearts;
    call.result["remad"] = call.content.of("game_info").at("remad");
}

void gameInfo(Call& call) {
    auto& world = call.world;
    const auto id = call.player();
    const auto news = world.players.takeNews(id);
    const auto kitchen = world.players.kitchenOf(id);
    const auto king = world.contest.latestWinner();
    // This replaces the whole result, so it has to come before update() and heldCredit(), which
    // add to it. Without a winner, `king` is null.
    call.result = {
        {"svrtime", world.now},
        {"cnt", world.contest.uploadsToday(id, world.now)},
        {"king", king ? Json(*king) : Json()},
        {"king_reward", world.players.crowns(id)},
        {"lv_list", world.players.levels(id)},
        {"heart_cnt", news.entryLikes},
        {"like_new", news.kitchenLikes},
        {"wash_cnt", news.washes},
        {"like_cnt", kitchen.like_cnt},
        {"sdata", kitchen.sdata},
        {"pdata", world.players.possessions(id)},
    };
    // Content overrides a computed member of the same name.
    call.result.update(call.content.of("game_info"));
    heldCredit(call);
}

void boardPage(Call& call) {
    // The limit is tested before the cast, so a number above Winners never becomes an Order.
    const int order = call.in.number("lType", static_cast<int>(Contest::Order::Winners));
    require(order != 1, "lType"); // The photos on the device, which the game lists by itself.
    const auto page = call.world.contest.page(Contest::Order{order}, call.player(), call.in.number("sidx"));
    call.result = {{"rank", page.entries}, {"cnt", page.total}};
}

void like(Call& call) {
    const int idx = call.in.number("idx");
    call.grantIf(call.world.contest.like(idx));
    call.result["idx"] = idx;
}

void removeEntry(Call& call) {
    const int idx = call.in.number("idx");
    const auto filename = call.world.contest.remove(idx, call.in.code("id"));
    // Only a successful removal yields the file's name, so a refused one leaves the photo in
    // place.
    if (filename)
        call.world.pictures.dropPhoto(*filename);
    call.grantIf(filename.has_value());
    call.result["idx"] = idx;
}

void randomPair(Call& call) {
    const auto pair = call.world.dice.draw(call.world.contest.recentOfOthers(call.player()), 2);
    call.result = {{"select", pair}, {"cnt", pair.size()}};
}

void saveLevel(Call& call) {
    const auto id = call.player();
    call.world.players.rename(id, call.in.text("nick"));
    // A level above 5 is refused as a bad request and not cut down to 5.
    call.world.players.raiseLevel(id, call.in.code("fcode"), call.in.number("lv", MAX_LEVEL));
}

void dayKingReward(Call& call) {
    call.grantIf(call.world.players.payCrowns(call.in.code("id")));
}

void randomKitchens(Call& call) {
    call.result["list"] = call.world.dice.draw(call.world.players.kitchensOfOthers(call.player()), KITCHENS_PER_BATCH);
}

void visit(Call& call) {
    // A visit brings 0 or 1 like and 0 to 100 washes; larger numbers are refused.
    call.grantIf(call.world.players.visit(call.in.code("id"), call.in.number("idx"), call.in.number("like", 1),
                                          call.in.number("wash", MAX_WASHES)));
}

void ranking(Call& call) {
    auto& players = call.world.players;
    const auto own = players.kitchenOf(call.player());
    // Here a number that is too large is cut instead of refused: 500 gives at most 100 rows.
    call.result = {{"rank", players.mostLiked(std::min(call.in.number("max_cnt"), MAX_RANK_ROWS))},
                   {"my_rank", players.rank(own)},
                   {"my_like", own.like_cnt}};
}

void videoReward(Call& call) {
    const auto type = call.in.oneOf("call_type", {"rand_heart", "double", "unlock", "char"});
    // Only "rand_heart" draws an amount, from the range 10 to 200; the other types report 0.
    call.result = {{"call_type", type},
                   {"video_type", call.in.oneOf("video_type", {"unity", "admob"})},
                   {"reward", type == "rand_heart" ? call.world.dice.between(10, 200) : 0}};
}

void uploadPhoto(Call& call) {
    const auto& bytes = call.request.field("img");
    const auto format = Pictures::formatOf(bytes);
    // The verdict was reached in check(). Returning here leaves no entry, no file and no newly met
    // player.
    if (!call.checked.pictureTaken)
        return call.grantIf(false);
    auto& world = call.world;
    // The entry and the stored file must share this one name, because removeEntry() later finds
    // the photo through it.
    const auto filename = std::to_string(world.contest.nextIdx()) + (format == Pictures::Format::Png ? ".png" : ".jpg");
    // A bad id or nickname throws here, before the file is written.
    world.contest.enter({.id = call.player(), .nick = call.in.text("nick"), .filename = filename}, world.now);
    world.pictures.keepPhoto(filename, bytes);
}

void uploadLook(Call& call) {
    const auto& bytes = call.request.field("img");
    if (!call.checked.pictureTaken)
        return call.grantIf(false);
    const auto id = call.player();
    call.world.players.rename(id, call.in.text("nick"));
    // Parsing and dumping again means that only a JSON object of limited size is stored, in
    // compact form: `{ "a" : 1 }` becomes `{"a":1}`.
    call.world.players.saveLook(id, parseObject(call.request.field("sdata")).dump(),
                                parseObject(call.request.field("pdata")).dump());
    call.world.pictures.keepThumbnail(call.in.code("fcode"), id, bytes);
}

/// How a path's requests are wrapped, and where their flag stands.
enum class Envelope { Nested, Flat, Multipart };

struct Operation {
    std::string_view flag;
    void (*run)(Call&);
};

struct Endpoint {
    std::string_view path;
    Envelope envelope;
    std::vector<Operation> operations;
    std::optional<Pictures::Kind> picture = std::nullopt; ///< What the form's `img` is, when it has one.
};

// The paths are distinct, and flags count only within their own path. An operation can be reached
// only through an entry here, and several flags may share one, as "vote" and "rand_vote" do.
const Endpoint ENDPOINTS[] = {
    {"/minigame/game_action8.php", Envelope::Nested, {{"verchk", versionCheck}}},
    {"/minigame/adzarn_action.php",
     Envelope::Nested,
     {{"adzarn_view", promotionReport}, {"install_click", promotionReport}, {"install_reward", promotionReport}}},
    {"/android/tl/contest_action_v1.13.php",
     Envelope::Flat,
     {
         {"chk_new", newUser},
         {"game_info", gameInfo},
         {"list_cook", boardPage},
         {"vote", like},
         {"rand_vote", like},
         {"remove", removeEntry},
         {"select_rand", randomPair},
         {"save_lv", saveLevel},
         {"upheart", heldCredit},
         {"dayking_reward", dayKingReward},
         {"get_rand_friend", randomKitchens},
         {"save_fri_like_wash", visit},
         {"get_house_rank", ranking},
         {"video_ad_reward", videoReward},
     }},
    {"/android/tl/contest_upload.php", Envelope::Multipart, {{"", uploadPhoto}}, Pictures::Kind::Photo},
    {"/android/tl/dorva_upload.php", Envelope::Multipart, {{"save", uploadLook}}, Pictures::Kind::Look},
};

Members membersOf(const Request& request, Envelope envelope) {
    if (envelope != Envelope::Multipart)
        return {parseObject(request.field("myObject"))};
    // Form fields arrive as strings, so an operation on a form can use text() and code(), but
    // number() would refuse every field.
    Json fields(request.fields);
    // emplace() keeps a flag that was sent. A form without one gets the empty flag, which is what
    // the photo upload is listed under.
    fields.emplace("flag", "");
    return {std::move(fields)};
}

Reply run(const Endpoint& endpoint, Call call) {
    const auto flag =
        endpoint.envelope == Envelope::Nested ? call.in.nested("info").text("flag") : call.in.text("flag");
    for (const auto& operation : endpoint.operations) {
        if (operation.flag != flag)
            continue;
        // Set before the operation runs, so that the operation may still replace it.
        call.info["flag"] = flag;
        operation.run(call);
        // A nickname from a multipart form need not be UTF-8, and must not spoil the page that it stands on.
        const Json reply = {{"info", call.info}, {"result", call.result}};
        return {.type = "application/json", .body = reply.dump(-1, ' ', false, Json::error_handler_t::replace)};
    }
    // Also reached by a flag that exists only under another path.
    throw BadRequest{"unknown flag"};
}

Reply answerGet(const Request& request, World& world, const Content& content) {
    if (request.path == "/") {
        const bool korean = request.fields.contains("LANG") && request.field("LANG") == "ko";
        return {.type = "text/html; charset=utf-8", .body = content.gamesPage(korean)};
    }
    if (request.path == "/minigame/house_icon_log.php") {
        // Wrapping the query's fields gives them the same checks as the members of a POST.
        const Members query{request.fields};
        world.promotions.logClick(query.text("gid"), query.oneOf("c_type", {"icon", "alert", "banner"}), world.now);
        return {};
    }
    auto bytes = world.pictures.at(request.path);
    // The type is read from the bytes and not from the name in the path, and whatever is not
    // recognised as a picture is answered with 404.
    const auto format = Pictures::formatOf(bytes);
    if (!format)
        return {.status = 404};
    return {.type = format == Pictures::Format::Png ? "image/png" : "image/jpeg", .body = std::move(bytes)};
}

} // namespace

Checked check(const Request& request, const std::function<void()>& decoding) {
    Checked checked;
    const auto picture = request.fields.find("img");
    for (const auto& endpoint : ENDPOINTS) {
        // Only a POST with an `img` to a path that expects a picture gets past this. As no path is
        // listed twice, `decoding` is called at most once, just before the picture is examined.
        if (!request.post || endpoint.path != request.path || !endpoint.picture || picture == request.fields.end())
            continue;
        if (decoding)
            decoding();
        checked.pictureTaken = Pictures::takes(picture->second, *endpoint.picture);
    }
    return checked;
}

Reply answer(const Request& request, const Checked& checked, World& world, const Content& content) {
    // Stands before the split into GET and POST because a GET path goes on to the picture store.
    require(request.path.find("..") == std::string::npos, "path");
    if (!request.post)
        return answerGet(request, world, content);
    // The body is parsed only after its path has matched, so an unknown path gives 404 whatever it
    // carries.
    for (const auto& endpoint : ENDPOINTS)
        if (endpoint.path == request.path)
            return run(endpoint, {request, checked, world, content, membersOf(request, endpoint.envelope)});
    return {.status = 404};
}

} // namespace server
