/*
 * Drives a running server over HTTP and checks its replies, the pictures it keeps and its database
 * file. The StandIn fixture starts a Server on a temporary folder, with a clock that the test
 * moves; its helpers send one request, wait for the reply in lastReply and return it, mostly as
 * parsed JSON. Raw sockets serve where a request must be malformed, slow or sent from a chosen
 * address. Tests of what lasts close the server before they change its database or start it again,
 * and the Program tests run dorva-server as a separate process.
 */
#include "server/Server.h"

#include "engine/core/Scheduler.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/render/Codec.h"
#include "server/Database.h"
#include "support/Damage.h"
#include "support/Socket.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace server {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

const std::string ACT = "/android/tl/contest_action_v1.13.php";
const std::string UPLOAD = "/android/tl/contest_upload.php";
const std::string PHOTOS = "/fileupload/android/tl/";
// Encoded for real, since an upload whose picture is cut short is refused.
const std::string JPEG = engine::encodeJpeg(engine::Bitmap{400, 354}, 90);
const std::string PNG = engine::encodePng(engine::Bitmap{98, 95});

/// The same picture, with a header that states another size.
std::string stating(std::string picture, std::uint16_t width, std::uint16_t height) {
    const auto png = picture.starts_with("\x89PNG");
    // In a PNG, 8 bytes of signature, 4 of chunk length and 4 of chunk name precede the width,
    // hence 16. In a JPEG, the marker's 2 bytes, 2 of length and 1 of precision precede the
    // height, hence 5 past the marker's start.
    const std::size_t at = png ? 16 : picture.find("\xFF\xC0") + 5;
    // Both formats store the high byte first, but PNG gives the width first, in four bytes, and
    // JPEG the height first, in two: 4096 becomes 00 00 10 00 or 10 00. Built from a list of
    // characters, the string keeps its zero bytes.
    const std::string size =
        png ? std::string{'\0', '\0', char(width >> 8), char(width), '\0', '\0', char(height >> 8), char(height)}
            : std::string{char(height >> 8), char(height), char(width >> 8), char(width)};
    return picture.replace(at, size.size(), size);
}
constexpr int NEIGHBOURS = 12;
constexpr int HOUR = 3600;

// Noon on 15 January 2027 (1900 + 127, month 0) in the machine's own time zone. The negative
// tm_isdst lets mktime work out whether summer time applies. Tests count from this moment to the
// day's closing at one in the night.
std::int64_t localNoon() {
    std::tm noon{.tm_hour = 12, .tm_mday = 15, .tm_mon = 0, .tm_year = 127, .tm_isdst = -1};
    return std::mktime(&noon);
}

// Members are destroyed in reverse order, so the server goes before the clock it reads and the
// folder it stores in. Keep it declared after both.
struct StandIn : testing::Test {
    test::TempDir dir;
    // In seconds. Atomic, so that a test can move it while the server reads it.
    std::atomic<std::int64_t> now = localNoon();
    std::optional<Server> server;
    std::string address;
    engine::Scheduler scheduler;
    engine::Http http;
    engine::Scope scope;
    std::optional<std::string> lastReply;

    StandIn() { start(); }

    // Also restarts: emplace destroys the old server before it builds the new one on the same
    // folder, so records carry over. If the constructor throws, the optional is left empty. The
    // address is read again because the new server may listen on another port.
    void start(const std::string& content = "", std::function<void()> decoding = {}) {
        server.emplace(Settings{.dataDir = dir.path(),
                                .assetDir = dir.path(),
                                .contentFile = content,
                                .clock = [this] { return now.load(); },
                                .seed = 1,
                                .decoding = std::move(decoding)});
        address = server->address();
    }

    engine::Http::OnReply keep() {
        return [this](std::optional<std::string> body) { lastReply = std::move(body); };
    }

    // Gives nullopt when the request failed, as for a picture that is gone, and an empty string
    // when it succeeded without a body.
    std::optional<std::string> awaited() {
        http.awaitReplies(20s);
        scheduler.tick();
        return lastReply;
    }

    std::optional<std::string> get(const std::string& path) {
        http.get(scope, address + path, keep());
        return awaited();
    }

    /// The reply's `result`, with the members of its `info` added.
    Json parsed() {
        // Without a body, value() throws std::bad_optional_access, which the test of oversized
        // uploads expects. Where both objects have a member of the same name, the one from info
        // wins.
        const auto reply = Json::parse(awaited().value());
        auto members = reply["result"];
        members.update(reply["info"]);
        return members;
    }

    Json post(const std::string& path, const Json& object) {
        http.postForm(scope, address + path, {{"myObject", object.dump()}}, keep());
        return parsed();
    }

    // The three common members are laid over the given ones: act("remove", "bob", {{"idx", 7}})
    // sends fcode K0413, flag remove, id bob and idx 7. The same fcode appears in the thumbnail
    // paths that tests fetch.
    Json act(const char* flag, const char* id, Json members = Json::object()) {
        members.update({{"flag", flag}, {"id", id}, {"fcode", "K0413"}});
        return post(ACT, members);
    }

    // The part is declared as image/jpeg whatever the bytes are; tests that send a PNG or plain
    // text rely on the server judging the content.
    Json upload(const char* id, const std::string& bytes = JPEG, const char* nick = "Nick") {
        http.postMultipart(scope, address + UPLOAD, {{"id", id}, {"nick", nick}}, {"img", "img", "image/jpeg", bytes},
                           keep());
        return parsed();
    }

    Json saveLook(const char* id) {
        http.postMultipart(scope, address + "/android/tl/dorva_upload.php",
                           {{"flag", "save"},
                            {"id", id},
                            {"fcode", "K0413"},
                            {"nick", "Nick"},
                            {"sdata", R"({"house":[1,2,3,4]})"},
                            {"pdata", R"({"char":[[1]]})"}},
                           {"img", "img", "image/png", PNG}, keep());
        return parsed();
    }

    // Order 0 lists the caller's own entries, 2 the newest first, 3 those with the most votes
    // first and 4 the winners of closed days; 1 is refused. A page holds up to ten entries,
    // beginning after the first start ones, while cnt gives the length of the whole list.
    Json board(int order, const char* id = "ann", int start = 0) {
        return act("list_cook", id, {{"lType", order}, {"sidx", start}});
    }
    Json newest() { return board(2)["rank"][0]; }
    Json like(const Json& entry) { return post(ACT, {{"flag", "vote"}, {"idx", entry["idx"]}}); }
    // This endpoint takes its flag inside info and the device's adid inside value, unlike the flat
    // object that act sends.
    Json versionCheck() {
        return post("/minigame/game_action8.php", {{"info", {{"flag", "verchk"}}}, {"value", {{"adid", "ad"}}}});
    }

    // For requests that the Http client would not produce. The status follows the nine characters
    // of "HTTP/1.1 ".
    int statusOf(const std::string& request) {
        auto socket = test::Socket::connectedTo(address);
        socket.send(request);
        return std::stoi(socket.readToEnd().substr(9, 3));
    }

    int statusOfPost(const std::string& path, const std::string& body) {
        return statusOf("POST " + path + " HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                        body);
    }
};

TEST_F(StandIn, ANewDatabaseHasNeighboursOnEveryList) {
    EXPECT_EQ(board(2)["cnt"], NEIGHBOURS);
    EXPECT_EQ(board(2)["rank"].size(), 10U);
    // Twelve entries make one page of ten and a second of two.
    EXPECT_EQ(board(2, "ann", 10)["rank"].size(), 2U);
    EXPECT_EQ(board(3)["rank"][0]["vote"], 26);
    EXPECT_EQ(board(4)["cnt"], 4);
    EXPECT_EQ(board(0)["cnt"], 0);
    EXPECT_EQ(act("game_info", "ann")["king"], board(4)["rank"][0]);
    EXPECT_EQ(act("get_rand_friend", "ann")["list"].size(), 5U);

    auto pair = act("select_rand", "ann");
    EXPECT_EQ(pair["cnt"], 2);
    EXPECT_NE(pair["select"][0]["idx"], pair["select"][1]["idx"]);

    // A second start on the same folder finds the neighbours and must not add them again, which
    // would make 24.
    start();
    EXPECT_EQ(board(2)["cnt"], NEIGHBOURS);
}

TEST_F(StandIn, AnEntryIsSeenLikedAndRemovedOnlyByItsOwner) {
    ASSERT_EQ(upload("ann")["errcode"], "TRUE");
    const auto entry = board(2, "bob")["rank"][0];
    const auto photo = PHOTOS + entry["filename"].get<std::string>();
    EXPECT_EQ(entry["regdt"], "2027-01-15 12:00:00");
    EXPECT_EQ(get(photo), JPEG);

    EXPECT_EQ(like(entry)["errcode"], "TRUE");
    EXPECT_EQ(board(0)["rank"][0]["vote"], 1);
    // Asking hands over the hearts gathered since the last time, so the second call finds none,
    // while the entry keeps its vote.
    EXPECT_EQ(act("game_info", "ann")["heart_cnt"], 1);
    EXPECT_EQ(act("game_info", "ann")["heart_cnt"], 0);

    EXPECT_EQ(act("remove", "bob", {{"idx", entry["idx"]}})["errcode"], "FALSE");
    EXPECT_EQ(get(photo), JPEG);
    EXPECT_EQ(act("remove", "ann", {{"idx", entry["idx"]}})["errcode"], "TRUE");
    EXPECT_EQ(board(2)["cnt"], NEIGHBOURS);
    EXPECT_EQ(get(photo), std::nullopt);
    EXPECT_EQ(like(entry)["errcode"], "FALSE");
    // Removing an entry does not lower the owner's count of uploads for the day.
    EXPECT_EQ(act("game_info", "ann")["cnt"], 1);
}

TEST_F(StandIn, TheDayClosesAtOneAndItsWinnerIsPaidOnce) {
    // Bob has more entries, but Ann's single one gets the only vote of the day and so must win.
    for (int i = 0; i < 11; ++i)
        upload("bob");
    upload("ann");
    // The clock has stood still, so all twelve uploads bear the same time; the newest is the last
    // to arrive, Ann's.
    like(newest());

    // Noon plus 13 hours less a second is 00:59:59, still the same contest day although the date
    // has changed.
    now += 13 * HOUR - 1;
    EXPECT_EQ(act("game_info", "ann")["king_reward"], 0);
    EXPECT_EQ(act("game_info", "bob")["cnt"], 11);

    // At 01:00:00 the day closes: the counts start again from 0 and the winner is settled.
    now += 1;
    auto bob = act("game_info", "bob");
    EXPECT_EQ(bob["cnt"], 0);
    EXPECT_EQ(bob["king"]["id"], "ann");
    EXPECT_EQ(act("dayking_reward", "bob")["errcode"], "FALSE");
    // Reading king_reward does not use it up; claiming it does, and the second claim fails.
    EXPECT_EQ(act("game_info", "ann")["king_reward"], 1);
    EXPECT_EQ(act("dayking_reward", "ann")["errcode"], "TRUE");
    EXPECT_EQ(act("dayking_reward", "ann")["errcode"], "FALSE");

    // Two more closings pass without an upload, and the paid reward must not come back.
    now += 48 * HOUR;
    EXPECT_EQ(act("game_info", "ann")["king_reward"], 0);
}

TEST_F(StandIn, AVisitsLikeAndWashesReachTheOwnerOnce) {
    saveLook("ann");
    // Up to 50 are asked for, so all 13 kitchens are listed; Ann's, new and without likes, comes
    // last.
    const auto kitchen = act("get_house_rank", "bob", {{"max_cnt", 50}})["rank"].back();
    EXPECT_EQ(kitchen["sdata"], R"({"house":[1,2,3,4]})");
    EXPECT_EQ(get(PHOTOS + "thumb/K0413/K0413ann.img"), PNG);

    const Json report = {{"idx", kitchen["idx"]}, {"like", 1}, {"wash", 3}};
    // An owner cannot report a visit to her own kitchen. This refused report must leave no trace
    // in the counts below, which hold Bob's alone.
    EXPECT_EQ(act("save_fri_like_wash", "ann", report)["errcode"], "FALSE");
    act("save_fri_like_wash", "bob", report);

    auto first = act("game_info", "ann");
    auto second = act("game_info", "ann");
    // The new likes and the washes are handed over by the first call and read 0 in the second; the
    // total of likes stays at 1.
    EXPECT_EQ(Json({first["like_new"], first["wash_cnt"], first["like_cnt"]}), Json({1, 3, 1}));
    EXPECT_EQ(Json({second["like_new"], second["wash_cnt"], second["like_cnt"]}), Json({0, 0, 1}));
    EXPECT_EQ(first["pdata"], R"({"char":[[1]]})");
    // The rank is counted over all kitchens, not just the three returned: with one like Ann is
    // still 13th.
    EXPECT_EQ(act("get_house_rank", "ann", {{"max_cnt", 3}})["my_rank"], NEIGHBOURS + 1);
}

TEST_F(StandIn, LevelsOnlyRiseAndHeldCreditIsHandedOverOnce) {
    act("save_lv", "ann", {{"nick", "Ann"}, {"lv", 3}});
    act("save_lv", "ann", {{"nick", "Ann"}, {"lv", 1}});
    // Two holds add up, and the gold stops at the largest 32-bit signed value: 4,000,000,000
    // becomes 2,147,483,647. The hearts make 20 + 5 = 25.
    server->hold("ann", 2'000'000'000, 20);
    server->hold("ann", 2'000'000'000, 5);

    auto info = act("game_info", "ann");
    EXPECT_EQ(info["lv_list"], Json::parse(R"([{"fcode": "K0413", "lv": 3}])"));
    EXPECT_EQ(info["upgold"], 2'147'483'647);
    EXPECT_EQ(info["upheart"], 25);
    // The game_info call above has already handed the credit over, so nothing is left for this
    // one.
    EXPECT_EQ(act("upheart", "ann")["upgold"], 0);

    // The reward is drawn at random, so only its range is checked, both ends included.
    const int hearts = act("video_ad_reward", "ann", {{"call_type", "rand_heart"}, {"video_type", "unity"}})["reward"];
    EXPECT_THAT(hearts, testing::AllOf(testing::Ge(10), testing::Le(200)));
}

TEST_F(StandIn, APromotionsClickIsOnRecordUntilItsReward) {
    // The order matters: viewing leaves nothing pending, the click sets the record and the reward
    // clears it. The version check finds the record by the adid, which both requests send as "ad".
    for (const auto& [flag, pending] :
         {std::pair{"adzarn_view", "FALSE"}, {"install_click", "TRUE"}, {"install_reward", "FALSE"}}) {
        post("/minigame/adzarn_action.php",
             {{"info", {{"flag", flag}, {"uid", "ann"}, {"adid", "ad"}, {"reward_app", "app"}}}});
        EXPECT_EQ(versionCheck()["install_click"], pending) << flag;
    }
    // An empty string, not nullopt: the request is answered with success and no body.
    EXPECT_EQ(get("/minigame/house_icon_log.php?gid=M1&c_type=icon&ran=0.5"), "");
}

TEST_F(StandIn, AContentFileOverlaysTheQuietDefault) {
    EXPECT_EQ(versionCheck()["full_banner_prob"], 0);

    start(DORVA_SOURCE_DIR "/assets/server/showcase.json");
    auto settings = versionCheck();
    EXPECT_EQ(settings["full_banner_prob"], 0.5);
    EXPECT_EQ(settings["video_value_unityads"], 1);
    EXPECT_EQ(settings["housead_path"], address + "/minigame/housead/");
    EXPECT_EQ(act("chk_new", "ann")["shop_evt"], "TRUE");
    EXPECT_THAT(get("/?LANG=en").value(), HasSubstr("Cloud Bakery"));

    // Text that does not parse, a top level that is no object and members that do not fit each
    // stop the start, rather than being skipped.
    for (const char* text : {"{", "[1]", R"({"verchk": {"vresion": 2}})", R"({"game_info": {"notice": 1}})"})
        EXPECT_THROW(start(dir.write("bad.json", text)), std::runtime_error) << text;
}

TEST_F(StandIn, MalformedRequestsAreRefusedAndStoreNothing) {
    // Each object breaks one rule: its syntax, its type, a missing or unknown flag, or a value out
    // of range. 1e40 fits no integer, and an id such as "../x" would climb out of the folder,
    // since ids name thumbnail files.
    for (const std::string object : {
             "{",
             "[]",
             "{}",
             R"({"flag": "drop"})",
             R"({"flag": "verchk"})",
             R"({"flag": 1})",
             R"({"flag": "vote", "idx": "1 OR 1"})",
             R"({"flag": "vote", "idx": 1e40})",
             R"({"flag": "game_info", "id": ""})",
             R"({"flag": "game_info", "id": "../x"})",
             R"({"flag": "list_cook", "id": "eve", "lType": 1, "sidx": 0})",
             R"({"flag": "save_fri_like_wash", "id": "eve", "idx": 1, "like": -1, "wash": 0})",
             R"({"flag": "save_lv", "id": "eve", "fcode": "K0413", "nick": "Eve", "lv": 6})",
         })
        EXPECT_EQ(statusOfPost(ACT, "myObject=" + engine::percentEncoded(object)), 400) << object;
    // Valid characters nested 100,000 deep must still end in a 400.
    EXPECT_EQ(statusOfPost(ACT, "myObject=" + std::string(100'000, '[')), 400);
    EXPECT_EQ(statusOfPost(UPLOAD, "id=eve"), 400);
    EXPECT_EQ(statusOfPost("/" + std::string(8000, 'x'), ""), 405);
    EXPECT_EQ(statusOf("DELETE / HTTP/1.1\r\n\r\n"), 405);
    // A well-formed request with something other than a picture gets an ordinary reply that says
    // FALSE, not an error status.
    EXPECT_EQ(upload("eve", "<svg/>")["errcode"], "FALSE");

    // Still the twelve neighbours on both lists, so none of the requests made in eve's name left a
    // record.
    EXPECT_EQ(board(2)["cnt"], NEIGHBOURS);
    EXPECT_EQ(act("get_house_rank", "ann", {{"max_cnt", 50}})["rank"].size(), std::size_t{NEIGHBOURS});
}

TEST_F(StandIn, HostileNicknamesAreOnlyText) {
    // The quote must not end the SQL string, and the lone FF byte, which is not valid UTF-8, comes
    // back as the replacement character U+FFFD.
    upload("eve", JPEG, "'); DROP TABLE entries; --\xFF");
    EXPECT_EQ(newest()["nick"], "'); DROP TABLE entries; --\uFFFD");
}

TEST_F(StandIn, BodiesOverTwoMegabytesAreRefusedChunkedToo) {
    // One byte over the limit: 0x200000 is 2,097,152. The chunked requests below state the same
    // 200001 as their chunk size in hexadecimal.
    const std::string big(0x200001, 'x');
    EXPECT_EQ(statusOfPost(ACT, big), 413);
    // A chunked body announces no total, so its size shows only as it arrives. An unknown path
    // must answer 413 as well.
    for (const auto& path : {ACT, std::string{"/unknown"}})
        EXPECT_EQ(statusOf("POST " + path + " HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n200001\r\n" + big +
                           "\r\n0\r\n\r\n"),
                  413);
    EXPECT_THROW(upload("ann", JPEG + big), std::bad_optional_access);
    // The counterpart just under the limit: picture and filler come to 2,097,153 - 2000 =
    // 2,095,153 bytes, which leaves 1,999 for the multipart framing. The filler after the end of
    // the JPEG does no harm.
    EXPECT_EQ(upload("ann", JPEG + big.substr(JPEG.size() + 2000))["errcode"], "TRUE");
}

TEST_F(StandIn, PicturesComeOnlyFromTheirShelves) {
    dir.write("server/notice/news.png", PNG);
    dir.write("server/thumbs/neighbour01.png", PNG);
    // Two levels above the notice folder, just where the climbing names below point, so a path
    // that was followed would find a file.
    dir.write("secret.png", PNG);
    EXPECT_EQ(get("/upload/notice/news.png"), PNG);
    EXPECT_EQ(get(PHOTOS + "thumb/K0413/K0413neighbour01.img"), PNG);
    // Any 4xx status will do. The names climb plainly and percent-encoded, end in a NUL byte, are
    // empty, or name no file.
    for (const std::string name : {"../../secret.png", "%2e%2e%2f%2e%2e%2fsecret.png", "news.png%00", "", "none.png"})
        EXPECT_EQ(statusOf("GET /upload/notice/" + name + " HTTP/1.1\r\n\r\n") / 100, 4) << name;
}

TEST_F(StandIn, PicturesLargerThanTheirKindNeedsAreNeitherTakenNorServed) {
    // Only the header claims this size; the picture behind it is small.
    EXPECT_EQ(upload("ann", stating(JPEG, 2048, 1024))["errcode"], "FALSE");
    EXPECT_EQ(upload("ann", engine::encodeJpeg(engine::Bitmap{2048, 1024}, 90))["errcode"], "FALSE");
    // Photos are limited by their area, not by a side: 1024 x 1024 and 512 x 2048 both make
    // 1,048,576 pixels and pass, while 513 x 2048 makes 1,050,624 and fails.
    EXPECT_EQ(upload("ann", engine::encodeJpeg(engine::Bitmap{1024, 1024}, 90))["errcode"], "TRUE");
    EXPECT_EQ(upload("ann", engine::encodePng(engine::Bitmap{512, 2048}))["errcode"], "TRUE") << "a photo may be a PNG";
    EXPECT_EQ(upload("ann", engine::encodePng(engine::Bitmap{513, 2048}))["errcode"], "FALSE");
    EXPECT_EQ(board(2)["cnt"], NEIGHBOURS + 2);

    http.postMultipart(
        scope, address + "/android/tl/dorva_upload.php",
        {{"flag", "save"}, {"id", "ann"}, {"fcode", "K0413"}, {"nick", "Ann"}, {"sdata", "{}"}, {"pdata", "{}"}},
        {"img", "img", "image/png", stating(PNG, 4096, 4096)}, keep());
    EXPECT_EQ(parsed()["errcode"], "FALSE");
    EXPECT_EQ(get(PHOTOS + "thumb/K0413/K0413ann.img"), std::nullopt);

    // Kept before the rule, or by the operator.
    dir.write("server/dishes/large.jpg", stating(JPEG, 4096, 4096));
    // Thumbnails have a much lower limit than photos: 257 x 256 is only 65,792 pixels and yet too
    // large here.
    dir.write("server/thumbs/large.png", stating(PNG, 257, 256));
    EXPECT_EQ(get(PHOTOS + "large.jpg"), std::nullopt);
    EXPECT_EQ(get(PHOTOS + "thumb/K0413/K0413large.img"), std::nullopt);
}

TEST_F(StandIn, PicturesCutShortAreNotTaken) {
    // Cut within the first bytes, near the end of the image data, and within a PNG. The
    // near-complete one shows that a readable header is not enough.
    for (const auto& cut : {JPEG.substr(0, 200), JPEG.substr(0, JPEG.size() - 100), PNG.substr(0, 60)})
        EXPECT_EQ(upload("ann", cut)["errcode"], "FALSE") << cut.size();
    EXPECT_EQ(board(2)["cnt"], NEIGHBOURS);

    http.postMultipart(
        scope, address + "/android/tl/dorva_upload.php",
        {{"flag", "save"}, {"id", "ann"}, {"fcode", "K0413"}, {"nick", "Ann"}, {"sdata", "{}"}, {"pdata", "{}"}},
        {"img", "img", "image/png", PNG.substr(0, PNG.size() - 20)}, keep());
    EXPECT_EQ(parsed()["errcode"], "FALSE");
    EXPECT_EQ(get(PHOTOS + "thumb/K0413/K0413ann.img"), std::nullopt);
}

TEST_F(StandIn, ClientsThatTrickleDoNotKeepTheOthersWaiting) {
    std::vector<test::Socket> slow;
    // Spread over three addresses because each may hold no more than 128 connections, as the next
    // test shows; 300 from one would be cut off instead of waiting.
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"})
        for (int client = 0; client < 100; ++client)
            slow.push_back(test::Socket::connectedTo(address, from));
    // One more letter for each client keeps its request arriving without ever completing the
    // request line.
    const auto trickle = [&slow] {
        for (auto& client : slow)
            client.send("G");
    };
    trickle();
    const auto start = std::chrono::steady_clock::now();
    http.postForm(scope, address + ACT, {{"myObject", R"({"flag": "chk_new", "id": "ann", "fcode": "K0413"})"}},
                  keep());
    // Held up behind them, it would wait for their read deadline, 20 s.
    while (http.busy() && std::chrono::steady_clock::now() - start < 15s) {
        trickle();
        http.awaitReplies(50ms);
        scheduler.tick();
    }
    // This is the test's first request, so lastReply is empty until its answer comes.
    EXPECT_TRUE(lastReply);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(StandIn, OneAddressHoldsABoundedShareOfTheConnections) {
    constexpr int CAP = 128;
    std::vector<test::Socket> held;
    // 140 connections are opened where 128 are allowed, so exactly 12 must be closed by the
    // server.
    for (int client = 0; client < CAP + 12; ++client)
        held.push_back(test::Socket::connectedTo(address, "127.0.0.2"));
    const auto cut = [&held] {
        return std::ranges::count_if(held, [](const auto& client) { return client.abandoned(); });
    };
    // Closings show up at the client with a delay, so they are polled for; the 60 s only bound a
    // run that fails.
    for (const auto start = std::chrono::steady_clock::now();
         cut() < 12 && std::chrono::steady_clock::now() - start < 60s;)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(cut(), 12);
    // The limit counts for each address by itself: the fixture's client is served while the 128
    // stay open.
    EXPECT_EQ(act("chk_new", "ann")["errcode"], "TRUE");
}

TEST_F(StandIn, OtherRequestsAreAnsweredWhileAnUploadsPictureIsDecoded) {
    std::promise<void> decoding;
    std::promise<void> released;
    std::atomic<bool> held = false;
    server.reset();
    // The hook holds the decoding until the test releases it, or for 60 s at most. The future is
    // shared because std::function needs a callable that can be copied. Only one upload may reach
    // the hook, as a second set_value would throw.
    start("", [&, waited = released.get_future().share()] {
        held = true;
        decoding.set_value();
        waited.wait_for(60s);
        held = false;
    });
    const std::string body = "--XyZ\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\nann\r\n"
                             "--XyZ\r\nContent-Disposition: form-data; name=\"nick\"\r\n\r\nAnn\r\n"
                             "--XyZ\r\nContent-Disposition: form-data; name=\"img\"; filename=\"img\"\r\n"
                             "Content-Type: image/jpeg\r\n\r\n" +
                             JPEG + "\r\n--XyZ--\r\n";
    std::string uploaded;
    // Sent from a thread of its own, since the reply cannot come before the release below, while
    // this thread makes the other request.
    std::thread uploading{[&] {
        auto socket = test::Socket::connectedTo(address);
        socket.send("POST " + UPLOAD + " HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=XyZ\r\n" +
                    "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        uploaded = socket.readToEnd();
    }};
    const bool decodes = decoding.get_future().wait_for(60s) == std::future_status::ready;
    // Not an ASSERT: returning here would destroy a thread that has not been joined, which ends
    // the program.
    EXPECT_TRUE(decodes);
    if (decodes) {
        // A page that is answered inside a transaction too.
        EXPECT_THAT(get("/?LANG=en").value_or(""), HasSubstr("<!doctype html>"));
        EXPECT_TRUE(held) << "answered only once the picture was decoded";
    }
    // Must come before the join, or the join would wait until the hook's 60 s run out.
    released.set_value();
    uploading.join();
    EXPECT_THAT(uploaded, HasSubstr("\"errcode\":\"TRUE\""));
    EXPECT_EQ(newest()["nick"], "Ann");
}

TEST_F(StandIn, ADatabaseMadeBeforeItsFilesWereMarkedIsTakenOnWithItsRecords) {
    upload("ann");
    server.reset();
    // Sets both marks back to 0 while no server has the file open. The temporary Database closes
    // at the end of the statement, before the next start.
    Database{dir.path() + "/server.db"}.script("PRAGMA application_id = 0; PRAGMA user_version = 0");
    start();
    EXPECT_EQ(newest()["id"], "ann");
    // Ann's entry and one set of neighbours: an unmarked file is not taken for a new one and
    // filled again.
    EXPECT_EQ(board(2)["cnt"], NEIGHBOURS + 1);
    server.reset();
    Database marked{dir.path() + "/server.db"};
    EXPECT_NE(marked.cell("PRAGMA application_id").number, 0);
    EXPECT_EQ(marked.cell("PRAGMA user_version").number, 1);
}

TEST_F(StandIn, APageOfALargeBoardIsReadWithoutSortingItAll) {
    upload("ann");
    server.reset();
    // Made to give known counts: 3000 players with 306000 / 3000 = 102 entries each, votes from 0
    // to 96, and every 300th entry a winner, 1020 in all.
    Database{dir.path() + "/server.db"}.script(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 306000)
        INSERT INTO entries (id, nick, filename, vote, regdt, closing, closed, won)
            SELECT 'p' || (i % 3000), 'Nick', i || '.jpg', i % 97, '2027-01-01 00:00:00', 0, 1, i % 300 = 0 FROM n)");
    start();
    // Each the quickest of a few, since other programs may be busy on the machine; and each beside a page that must
    // sort it all, taken on the same machine at the same time, rather than beside a time of its own.
    const auto quickest = [](const std::function<void()>& read) {
        auto time = std::chrono::steady_clock::duration::max();
        for (int tries = 0; tries < 5; ++tries) {
            const auto asked = std::chrono::steady_clock::now();
            read();
            time = std::min(time, std::chrono::steady_clock::now() - asked);
        }
        return time;
    };
    Database reader{dir.path() + "/server.db"};
    for (const int order : {0, 2, 3, 4}) {
        // Some ten times as long as a page, here and under the sanitizers alike.
        const auto sorted = quickest([&] {
            // Adding 0 turns the columns into expressions, so SQLite cannot take the order from an
            // index on them and has to sort the rows.
            EXPECT_EQ(reader.rows("SELECT * FROM board ORDER BY vote + 0 DESC, idx + 0 DESC LIMIT 20").size(), 20U);
        });
        const auto paged = quickest([&] { EXPECT_EQ(board(order, "p7", 20)["rank"].size(), 10U); });
        // The page must take less than a quarter of the time, although its time includes the HTTP
        // round trip.
        EXPECT_LT(paged * 4, sorted) << order;
    }
    EXPECT_EQ(board(2)["cnt"], NEIGHBOURS + 1 + 306000);
    EXPECT_EQ(board(3)["rank"][0]["vote"], 96);
    EXPECT_EQ(board(0, "p7")["cnt"], 102);
    EXPECT_EQ(board(4)["cnt"], 4 + 1020);

    act("remove", "ann", {{"idx", board(0)["rank"][0]["idx"]}});
    // The count must fall with the removal, from 306,013 to 306,012.
    EXPECT_EQ(board(2)["cnt"], NEIGHBOURS + 306000);
}

TEST_F(StandIn, APortInUseIsRefused) {
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    // A folder of its own leaves the port as the only thing the two servers share.
    EXPECT_THROW(Server({.dataDir = dir.path() + "/other", .port = port}), std::runtime_error);
}

TEST_F(StandIn, WhatTheProgramConfirmedSurvivesAKill) {
    server.reset();
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dorva-server");
    // The shell prints its process number and then becomes the server through exec, which keeps
    // the number, so the kill below hits the server itself.
    const auto command = "echo $$; exec '" + program + "' --port 0 --data-dir '" + dir.path() + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> output{popen(command.c_str(), "r"), pclose};
    int process = 0;
    // Room for the 63 characters that the format admits and the closing zero.
    char listening[64]{};
    ASSERT_EQ(fscanf(output.get(), "%d Listening on %63s", &process, listening), 2);
    address = listening;
    // The upload returns only once its reply has been read, so the server has confirmed the entry
    // before it is killed.
    EXPECT_NO_THROW(upload("ann"));
    kill(process, SIGKILL);
    // pclose waits for the process to end, so the next server does not start while the killed one
    // still has the database open.
    output.reset();

    start();
    EXPECT_EQ(get(PHOTOS + newest()["filename"].get<std::string>()), JPEG);
}

TEST_F(StandIn, ADamagedDatabaseIsNamedAndLeftAlone) {
    server.reset();
    const auto damaged = std::string(4096, '\x5A');
    const auto path = dir.write("server.db", damaged);
    try {
        start();
        ADD_FAILURE() << "started";
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("the database " + path + " is damaged"));
    }
    // The refusal must not repair, replace or empty the file.
    std::ifstream kept{path, std::ios::binary};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{kept}, {}), damaged);
}

TEST_F(StandIn, EachCommitIsWrittenThroughToTheDisk) {
    // A power cut cannot be staged here. In write-ahead mode only the full setting syncs the log on every commit.
    EXPECT_EQ(Database{dir.path() + "/other.db"}.cell("PRAGMA synchronous").number, 2);
}

TEST(Program, HelpGoesByItsOwnNameAndAMistakePointsToIt) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dorva-server");
    const auto said = [&](const std::string& options, int& status) {
        std::unique_ptr<FILE, int (*)(FILE*)> output{popen(("'" + program + "' " + options + " 2>&1").c_str(), "r"),
                                                     pclose};
        std::string text(4000, '\0');
        text.resize(std::fread(text.data(), 1, text.size(), output.get()));
        // The status comes from pclose, so the pointer is released first; otherwise its deleter
        // would close the stream a second time.
        status = WEXITSTATUS(pclose(output.release()));
        return text;
    };
    int status = -1;
    EXPECT_THAT(said("--help", status), HasSubstr("Usage: dorva-server [OPTIONS]"));
    EXPECT_EQ(status, 0);
    EXPECT_THAT(said("--colour blue", status), testing::EndsWith("; dorva-server --help lists the options\n"));
    EXPECT_EQ(status, 1);
}

/// What the program says when it is started on the folder, and its exit status.
std::pair<std::string, int> serverStartedOn(const std::string& folder) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dorva-server");
    // One that started would be stopped.
    const auto command = "timeout 60 '" + program + "' --port 0 --data-dir '" + folder + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> output{popen(command.c_str(), "r"), pclose};
    std::string said(1000, '\0');
    said.resize(std::fread(said.data(), 1, said.size(), output.get()));
    // If timeout has to stop a server that did start, it exits with 124, which cannot be mistaken
    // for the refusal's 1.
    return {said, WEXITSTATUS(pclose(output.release()))};
}

TEST(Program, RefusesADamagedDatabaseAndLeavesItAsItIs) {
    for (const auto& [what, harm] : test::DATABASE_DAMAGES) {
        const test::TempDir dir;
        harm(dir.path());
        const auto database = dir.path() + "/server.db";
        // Read after the harm is done, so the comparison is with the damaged bytes.
        const auto before = dir.read("server.db");
        const auto [said, status] = serverStartedOn(dir.path());
        EXPECT_EQ(status, 1) << what;
        EXPECT_THAT(said, testing::StartsWith("dorva-server: the database " + database + " ")) << what;
        // The first line break is the last character, so the message is a single line. Empty
        // output would pass too, as npos equals 0 - 1, but the check above rules it out.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << what;
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
        EXPECT_TRUE(dir.read("server.db") == before) << what;
    }
}

TEST(Program, RefusesInOneLineADatabaseThatIsNoFileOrLiesBesideAnothersLog) {
    namespace fs = std::filesystem;
    for (const auto& [what, make] : test::ODD_DATABASE_FILES) {
        const test::TempDir dir;
        make(dir.path());
        const auto database = dir.path() + "/server.db";
        // symlink_status looks at a link itself, not at its target, so a link that was replaced by
        // a file would be noticed.
        const auto kind = fs::symlink_status(database).type();
        // Only a regular file has contents to compare; for other kinds it is the kind that must
        // stay the same.
        const auto before = kind == fs::file_type::regular ? dir.read("server.db") : "";
        const auto log = dir.read("server.db-wal");
        const auto [said, status] = serverStartedOn(dir.path());
        EXPECT_EQ(status, 1) << what;
        EXPECT_THAT(said, testing::StartsWith("dorva-server: the database " + database + " ")) << what;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << what;
        EXPECT_EQ(fs::symlink_status(database).type(), kind) << what;
        EXPECT_TRUE(kind != fs::file_type::regular || dir.read("server.db") == before) << what;
        EXPECT_TRUE(dir.read("server.db-wal") == log) << what;
        // The refusal must not write anything to this other path either.
        EXPECT_EQ(dir.read(test::ELSEWHERE), "") << what;
    }
}

} // namespace
} // namespace server
