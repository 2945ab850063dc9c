/*
 * Checks the game's talk with its servers, from the exact bytes of a request to what a reply
 * changes in the data and on the screen. Most tests use a scripted server: the game sends, the
 * test takes the request with server.next(), looks at it and answers, and tick() or settle() lets
 * the game handle the reply. Replies are JSON with an info part that says whether the request was
 * granted and a result part with the values. The last test runs the real server and lets two
 * players meet through it.
 */
#include "game/net/ConnectMgr.h"

#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/render/Codec.h"
#include "game/base/AppCodes.h"
#include "game/extensions/ExtensionIds.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/net/Addresses.h"
#include "server/Server.h"
#include "support/ManagerTest.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace game {
namespace {

using enum PopMsgType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

ConnectMgr& connect() {
    return ConnectMgr::getInstance();
}

DataMgr& data() {
    return DataMgr::getInstance();
}

BoardMgr& board() {
    return BoardMgr::getInstance();
}

// Puts the members of both parts into one reply. For example, replyOf("\"idx\":7") is a granted
// reply with idx 7, and passing another info makes it a refusal.
std::string replyOf(const std::string& result, const std::string& info = R"("errcode":"TRUE")") {
    return R"({"info":{)" + info + R"(},"result":{)" + result + "}}";
}

struct Wire : test::ManagerTest {
    test::ScriptedServer server{engine::runtime().http()};

    Wire() {
        // This answer comes back as "iswifi" in the version check, whose text is compared exactly.
        device.fakeExtension(extensionId::TNK).answers["is_wifi"] = "wifi";
        // The two servers differ only in their first folder, so the path of a request shows which
        // one the game chose.
        AppCodes::getInstance().gameServer = server.address() + "/game";
        AppCodes::getInstance().uploadServer = server.address() + "/upload";
    }

    /// Answers the next request, and lets the game handle the reply.
    void answer(const std::string& result, const std::string& info = R"("errcode":"TRUE")") {
        server.next().reply(replyOf(result, info));
        tick();
    }

    // Asks for the game information and answers at once. The callback hides the loading sign, so a
    // test can tell by it whether the callback ran.
    void gameInfo(const std::string& result) {
        connect().getGameInfo(scope, [] { hideLoading(); });
        answer(result);
    }

    // What one request looks like from outside: waits tells whether the loading sign stays up
    // until the reply, and onFailure which message a failure brings. It is empty for requests that
    // fail in silence.
    struct Operation {
        std::function<void()> send;
        std::string json;
        bool waits = true;
        std::optional<PopMsgType> onFailure = NetworkErrContinue;
        std::string path = "/upload/android/tl/contest_action_v1.13.php";
    };

    // One entry for each request that is sent as JSON. The text must match to the letter, with the
    // members in alphabetical order, so a member added to a request has to be added here too.
    std::vector<Operation> operations() {
        return {
            {[] { connect().chkVersion(); },
             R"({"info":{"flag":"verchk","gid":"M5817","platform":"android","pub":"ZARN"},)"
             R"("value":{"adid":"ad","country":"US","fcode":"K0413","iswifi":"wifi","lang":"en","ver":1.13}})",
             true, NetworkErrExit, "/game/minigame/game_action8.php"},
            {[] { connect().connAdZarn(PromotionReport::InstallClick, "other", 1, 2); },
             R"({"info":{"adid":"ad","appid":"com.zarn.velmo","fcode":"K0413","flag":"install_click","gcode":"M5817",)"
             R"("reward_app":"other","reward_code":2,"reward_type":1,"uid":"ann","version":2.3}})",
             false, NetworkErrContinue, "/game/minigame/adzarn_action.php"},
            {[this] { connect().getGameInfo(scope, [] {}); },
             R"({"fcode":"K0413","flag":"game_info","id":"ann","platform":"android"})"},
            {[] { connect().getListData(BoardOrder::ORDER_VOTE, 20); },
             R"({"flag":"list_cook","id":"ann","lType":3,"sidx":20})"},
            {[this] { connect().voteData(7, scope, [](bool) { ADD_FAILURE(); }); }, R"({"flag":"vote","idx":7})"},
            {[] { connect().randVoteData(7); }, R"({"flag":"rand_vote","idx":7})"},
            {[] { connect().removeData(7); }, R"({"flag":"remove","id":"ann","idx":7})"},
            {[this] { connect().getRandSelectData(scope, [](auto&, auto&) {}); },
             R"({"flag":"select_rand","id":"ann"})"},
            {[] { connect().getUpHeart(); }, R"({"fcode":"K0413","flag":"upheart","id":"ann"})"},
            {[] { connect().getDayKingReward(); }, R"({"flag":"dayking_reward","id":"ann"})"},
            {[] { FriendMgr::getInstance().goRandFriend(); },
             R"({"fcode":"K0413","flag":"get_rand_friend","id":"ann"})"},
            {[] { FriendMgr::getInstance().getRankData(); },
             R"({"fcode":"K0413","flag":"get_house_rank","id":"ann","max_cnt":50,"my_like_cnt":0})"},
            {[] { connect().getVideoAdReward(VideoType::Admob, VideoCallType::Unlock); },
             R"({"call_type":"unlock","fcode":"K0413","flag":"video_ad_reward","id":"ann","platform":"android","video_type":"admob"})"},
            {[] { connect().saveLvData(); },
             R"({"fcode":"K0413","flag":"save_lv","id":"ann","lv":0,"nick":"DORVA"})",
             false,
             {}},
            {[] { connect().saveFriLike(7, 3, true); },
             R"({"fcode":"K0413","flag":"save_fri_like_wash","id":"ann","idx":7,"like":1,"wash":3})",
             false,
             {}},
        };
    }
};

/// A multipart body as "name=value" for each part, in order.
std::vector<std::string> partsOf(const std::string& body) {
    // The first line of the body is the boundary. Later ones follow a line break, which is put in
    // front here so that it does not count as the end of a value.
    const auto boundary = "\r\n" + body.substr(0, body.find("\r\n"));
    std::vector<std::string> parts;
    // The search includes "; " so that it finds name= but not filename=. Each round moves on to
    // the end of the value just read, so a value's own text is never taken for a part.
    for (std::size_t at = 0; (at = body.find("; name=\"", at)) != std::string::npos;) {
        // Eight is the length of the text searched for, so this is where the name itself begins.
        const auto name = at + 8;
        // An empty line ends the part's headers, and the value starts after its four characters.
        const auto value = body.find("\r\n\r\n", at) + 4;
        at = body.find(boundary, value);
        parts.push_back(body.substr(name, body.find('"', name) - name) + "=" + body.substr(value, at - value));
    }
    return parts;
}

TEST_F(Wire, EachOperationSendsItsExactRequestAndReportsAReplyCutShort) {
    std::set<std::string> lines;
    for (const auto& operation : operations()) {
        SCOPED_TRACE(operation.json);
        screens->messages.clear();
        operation.send();
        auto call = server.next();
        EXPECT_THAT(call.line, MatchesRegex("POST " + operation.path + R"(\?ran=0\.[0-9]+)"));
        // The number after ran= must differ from request to request, or a cache on the way could
        // answer with an old reply.
        EXPECT_TRUE(lines.insert(call.line).second);
        EXPECT_EQ(call.body, "myObject=" + engine::percentEncoded(operation.json));
        EXPECT_EQ(screens->busy, operation.waits);

        // The connection ends before the whole reply has arrived. This must count as a failure
        // even though the status line was fine.
        call.replyCutShort(replyOf(""));
        settle();
        EXPECT_FALSE(screens->busy);
        EXPECT_EQ(screens->messages,
                  operation.onFailure ? std::vector{*operation.onFailure} : std::vector<PopMsgType>{});
    }
}

TEST_F(Wire, AReplyThatCannotBeReadIsAFailure) {
    // Not JSON, JSON of the wrong kind, an answer without its result, and a good answer with an
    // error status.
    const std::pair<std::string, int> replies[] = {
        {"<html>", 200}, {"[]", 200}, {R"({"info":{"errcode":"TRUE"}})", 200}, {replyOf(""), 500}};
    for (const auto& operation : operations())
        for (const auto& [text, status] : replies) {
            // Requests that nobody waits for show neither a sign nor a message, so there would be
            // nothing to compare.
            if (!operation.waits)
                continue;
            screens->messages.clear();
            operation.send();
            server.next().reply(text, status);
            settle();
            EXPECT_FALSE(screens->busy) << operation.json << text;
            EXPECT_THAT(screens->messages, ElementsAre(operation.onFailure)) << operation.json << text;
        }
}

TEST_F(Wire, TheUploadsSendTheirFieldsInOrder) {
    connect().uploadData("img", "jpeg");
    auto photo = server.next();
    EXPECT_THAT(photo.line, MatchesRegex(R"(POST /upload/android/tl/contest_upload.php\?nocashe=0\.[0-9]+)"));
    EXPECT_THAT(partsOf(photo.body), ElementsAre("id=ann", "gcode=M5817", "fcode=K0413", "nick=DORVA", "img=jpeg"));
    EXPECT_THAT(photo.body, HasSubstr(R"(filename="img")"));
    photo.reply(replyOf("", R"("errcode":"FALSE")"));
    settle();
    EXPECT_THAT(screens->messages, ElementsAre(ContestUploadFail));
    // A refused upload does not use up one of the day's ten.
    EXPECT_EQ(board().leftUploadNum(), 10);

    connect().saveData("png");
    const auto look = server.next();
    EXPECT_THAT(look.line, HasSubstr("/upload/android/tl/dorva_upload.php?nocashe="));
    EXPECT_THAT(
        partsOf(look.body),
        ElementsAre(
            "flag=save", "id=ann", "fcode=K0413", "nick=DORVA",
            R"(sdata={"char":[0,0,-1,-1,-1,-1,-1],"house":[5,5,5,5]})",
            MatchesRegex(
                R"(pdata=\{"char":\[\[1(,0){14}],\[1(,0){25}](,\[[0,]+]){5}],"house":\[(,?\[(0,){5}1(,0){10}]){4}]\})"),
            "img=png"));
    // The look is sent in the background: the server has not answered yet, but no loading sign is
    // up.
    EXPECT_FALSE(screens->busy);
}

TEST_F(Wire, RepliesThatComeLateOutOfOrderOrNeverReachOnlyTheirOwnRequest) {
    awaitsReplies = false;
    std::string paid;
    connect().saveLvData();
    // Kept until the end of the test, so that this request stays open while the others are
    // answered.
    const auto neverAnswered = server.next();
    connect().getVideoAdReward(VideoType::Unity, VideoCallType::Double,
                               {.onDouble = [&](int times) { paid += "x" + std::to_string(times); }});
    auto late = server.next();
    connect().getVideoAdReward(VideoType::Unity, VideoCallType::Char, {.onChar = [&] { paid += "char "; }});
    auto early = server.next();

    const auto arrive = [this](auto& call, const char* result) {
        call.reply(replyOf(result));
        // The wait needs a limit because one request is never answered.
        engine::runtime().http().awaitReplies(20ms);
        // Time enough for a late reply or a leftover timer to show an effect it should not have.
        player.wait(5s);
    };
    arrive(early, R"("call_type":"char")");
    arrive(late, R"("call_type":"double")");
    // The second request was answered first, and each reply reached the callback of its own
    // request.
    EXPECT_EQ(paid, "char x2");
    EXPECT_FALSE(screens->busy);
    EXPECT_THAT(screens->messages, IsEmpty());
}

TEST_F(Wire, OnlyAHigherVersionStopsTheGameAndTheNewUserCheckAlwaysFollows) {
    bool configured = false;
    scope.on(connect().adsArrived, [&](const AdSettings&) { configured = true; });
    // The game is version 1.13. Versions compare as decimal numbers, so 1.2 is higher although 2
    // is less than 13. An empty text, "9x" and null are no numbers and stop nobody.
    for (const auto& [version, newer] :
         {std::pair{"1.13", false}, {R"("1.2")", true}, {R"("")", false}, {R"("9x")", false}, {"null", false}}) {
        SCOPED_TRACE(version);
        configured = false;
        screens->messages.clear();
        connect().chkVersion();
        answer(std::string{R"("version":)"} + version);
        EXPECT_EQ(configured, !newer);
        EXPECT_EQ(screens->messages, newer ? std::vector{VerErr} : std::vector<PopMsgType>{});
        // The check for a new user has already been sent, so the loading sign stays up between the
        // two requests.
        EXPECT_TRUE(screens->busy);

        auto call = server.next();
        EXPECT_EQ(call.body,
                  "myObject=" +
                      engine::percentEncoded(R"({"fcode":"K0413","flag":"chk_new","id":"ann","platform":"android"})"));
        // The answer lives in `info`: a reply without `result` is still an answer.
        call.reply(newer ? R"({"info":{"shop_evt":"TRUE"}})" : replyOf("", R"("shop_evt":"TRUE")"));
        settle();
        EXPECT_FALSE(screens->busy);
        EXPECT_EQ(screens->messages, newer ? std::vector{VerErr} : std::vector<PopMsgType>{});
        EXPECT_TRUE(screens->shopEvent);
        // Reset so that the next row has to set it again.
        screens->shopEvent = false;
    }
}

TEST_F(Wire, TheGameInformationIsReadLenientlyAndHandedOver) {
    data().setExp(200);
    // Numbers come as texts, as null, with fractions or far too large, and lists hold entries of
    // other players or kinds. Each is to be read as well as it can be.
    gameInfo(R"("svrtime":"1800000000","cnt":12,"king_reward":"2.9","heart_cnt":null,"upgold":1e30,"remad":"1",
        "king":{"idx":"4","nick":"Bo","regdt":"2027-01-15 12:00:00"},"pdata":"{\"char\":[[0,0,1]],\"house\":[[],[1]]}",
        "new_list":[{"fcode":"K1"},{"fcode":"K0413"}],"lv_list":[{"fcode":"K0413","lv":"3"}],
        "notice":[{"type":"notice_img","desc_e":"a"},{"type":"other"},{"type":"notice_new"}])");
    EXPECT_EQ(data().getSvrTime(), 1'800'000'000);
    // Twelve uploads are more than the day's ten, and what is left stops at 0.
    EXPECT_EQ(board().leftUploadNum(), 0);
    EXPECT_EQ(data().getDayKingReward(), 2);
    EXPECT_EQ(data().getEvtData().value().dat, (BoardData{.idx = 4, .nick = "Bo", .regdt = "2027-01-15"}));
    // The server knows this player at level 3, so the 200 points here are raised to 1060.
    EXPECT_EQ(data().getExp(), 1060);
    // This entry has no level, which is kept apart from a level of 0.
    EXPECT_EQ(data().getNewList().at(0).lv, std::nullopt);
    EXPECT_TRUE(data().adsRemoved());
    // The list names only item 2 as owned. Item 0 stays with the player although the server's list
    // has a 0 for it.
    EXPECT_TRUE(data().getBuyCharItem(FashionCate::CATE_CHAR, 0) && data().getBuyCharItem(FashionCate::CATE_CHAR, 2));
    EXPECT_TRUE(data().getBuyHouseItem(HouseCate::CATE_FLOOR, 0));
    EXPECT_EQ(board().getNoticeData(NoticeType::Picture).size(), 1U);
    // Reading the notices takes them away, so a second call finds none.
    EXPECT_THAT(board().getNoticeData(NoticeType::Picture), IsEmpty());
    EXPECT_FALSE(engine::runtime().http().busy());

    data().incGold(5);
    data().chkCacheUpHeartGold();
    // The credit of 1e30 was held at the largest int, and adding it to the gold already there
    // stops at that limit too.
    EXPECT_EQ(data().getGold(), INT_MAX);
}

TEST_F(Wire, BadPartsOfTheGameInformationArePassedOverButARefusalFails) {
    // The winner is a text, pdata is broken JSON, one list holds a bare number and level 99 does
    // not exist. None of them may keep the rest from being handled.
    gameInfo(R"("king":"x","pdata":"{oops","new_list":[{"fcode":"K0413"},3],"lv_list":[{"fcode":"K0413","lv":99}])");
    EXPECT_FALSE(screens->busy);
    EXPECT_EQ(data().getEvtDataNum(), 0);
    EXPECT_EQ(data().getLevel(), 0);
    // Without a usable level from the server, the game sends its own.
    EXPECT_THAT(server.next().body, HasSubstr("save_lv"));

    connect().getGameInfo(scope, [] { ADD_FAILURE(); });
    answer(R"("cnt":5)", R"("errcode":"FALSE")");
    EXPECT_FALSE(screens->busy);
    EXPECT_THAT(screens->messages, ElementsAre(NetworkErrContinue));
    // The reply said that five uploads were made, but a refused reply must not be read for its
    // values.
    EXPECT_EQ(board().leftUploadNum(), 10);
}

TEST_F(Wire, EveryFifthLikeGivesAUsedUploadBackAndARefusedOneCountsNothing) {
    // One upload is used, so nine are left. The fifth like brings it back, while the tenth finds
    // nothing to give back and shows only the plain message.
    board().setDayUploadNum(1);
    std::optional<bool> taken;
    for (int like = 1; like <= 10; ++like) {
        connect().voteData(like, scope, [&](bool granted) { taken = granted; });
        answer(R"("idx":)" + std::to_string(like), R"("errcode":"TRUE","flag":"vote")");
        EXPECT_EQ(screens->messages,
                  (like == 5 ? std::vector{ContestVoteSucc, ContestBonusUpload} : std::vector{ContestVoteSucc}));
    }
    EXPECT_EQ(board().leftUploadNum(), 10);
    EXPECT_EQ(taken, true);

    connect().voteData(11, scope, [&](bool granted) { taken = granted; });
    answer(R"("idx":11)", R"("errcode":"FALSE","flag":"vote")");
    EXPECT_EQ(taken, false);
    // A refused like is not remembered either, so its entry does not look liked.
    EXPECT_FALSE(board().findVote(11));
}

TEST_F(Wire, ALikeCountsThoughItsTileIsGone) {
    connect().voteData(1, scope, [](bool) { ADD_FAILURE(); });
    // Drops the callback while the request is still under way, as when the screen that asked has
    // gone. The callback must not run, but the like itself is recorded and the loading sign is
    // taken down.
    scope.clear();
    answer(R"("idx":1)", R"("errcode":"TRUE","flag":"vote")");
    EXPECT_TRUE(board().findVote(1));
    EXPECT_FALSE(screens->busy);
}

TEST_F(Wire, TheWinnersRewardIsPaidUnlessRefusedAndCannotOverflow) {
    data().setDayKingReward(1'000'000);
    connect().getDayKingReward();
    answer("", R"("errcode":"FALSE")");
    EXPECT_EQ(screens->goldThrown, 0);
    EXPECT_THAT(screens->messages, IsEmpty());
    EXPECT_FALSE(screens->busy);

    connect().getDayKingReward();
    // An info part without an errcode is no refusal, so this reply pays.
    answer("", "");
    // A reward of 1,000,000 gives a thousand times as many hearts, which still fits into an int.
    // The gold would not fit and stops at the limit.
    EXPECT_EQ(screens->heartsThrown, 1'000'000'000);
    EXPECT_EQ(screens->goldThrown, INT_MAX);
}

TEST_F(Wire, TheReplyChoosesWhatAVideoPays) {
    // The request was for an unlock, but the type in the reply decides. An unknown type pays
    // nothing, "double" finds no callback to call, and "rand_heart" alone throws the 35 hearts and
    // shows the message.
    for (const char* type : {"other", "double", "rand_heart"}) {
        connect().getVideoAdReward(VideoType::Unity, VideoCallType::Unlock, {.onUnlock = [] { ADD_FAILURE(); }});
        answer(std::string{R"("reward":"35","call_type":")"} + type + '"');
        EXPECT_FALSE(screens->busy);
    }
    EXPECT_EQ(screens->heartsThrown, 35);
    EXPECT_THAT(screens->messages, ElementsAre(AdReward));
}

TEST_F(Wire, KitchensAreQueuedWithoutTheOwnAndWithDefaultsForWhatIsWrong) {
    auto& friends = FriendMgr::getInstance();
    friends.goRandFriend();
    answer(
        R"("list":[{"id":"ann"},{"id":"bob","sdata":"{\"char\":[99,3,2],\"house\":[-4,\"x\",1]}"},{"id":"cy","sdata":"?"}])");
    // Served from the list already received, without another request. The player's own kitchen was
    // left out, so bob and cy are the two visits.
    friends.goRandFriend();
    EXPECT_FALSE(screens->busy);
    ASSERT_EQ(screens->visits.size(), 2U);
    // Character 99 does not exist and becomes 0, and the categories not sent stay at -1. In the
    // house -4, the text and the absent fourth value become 5, while the good 1 is kept.
    EXPECT_EQ(screens->visits[0].sdata, (Showcase{{{0, 3, 2, -1, -1, -1, -1}}, {{5, 5, 1, 5}}}));
    EXPECT_EQ(screens->visits[1].sdata, Showcase{});

    // The queue is used up, so this asks the server again. A list with only the player's own
    // kitchen leads to no visit.
    friends.goRandFriend();
    answer(R"("list":[{"id":"ann"}])");
    EXPECT_EQ(screens->visits.size(), 2U);
}

TEST_F(Wire, TheRankingIsAskedForUntilItHasArrived) {
    auto& friends = FriendMgr::getInstance();
    // Each call without a ranking at hand returns null and sends a request. The first reply holds
    // no ranking, so the next call asks once more.
    EXPECT_EQ(friends.getRankData(), nullptr);
    answer("");
    EXPECT_EQ(friends.getRankData(), nullptr);
    answer(R"("rank":[{"idx":9},{"idx":4}],"my_rank":12)");
    EXPECT_THAT(screens->popups, ElementsAre(CustomPopupId::HouseRank));
    // The entries are numbered by their place in the list: the second becomes 2, although the
    // server sent 4.
    EXPECT_EQ(friends.getRankData()->at(1).idx, 2);
    EXPECT_EQ(friends.getMyRank(), 12);
    EXPECT_FALSE(screens->busy);
}

TEST_F(Wire, NamesFromAServerCannotChangeAnAddress) {
    // A raw & would end the gid and begin a parameter of its own, so it must arrive as %26.
    ConnectMgr::logHouseClick(scope, "a&b", HouseClick::Banner);
    EXPECT_THAT(server.next().line, HasSubstr("GET /game/minigame/house_icon_log.php?gid=a%26b&c_type=banner&ran=0."));
    ConnectMgr::linkMarket("a&b");
    EXPECT_THAT(device.openedUrls, ElementsAre("market://details?id=a%26b"));
    EXPECT_THAT(addresses::thumbnail("a/b?"), testing::EndsWith("/thumb/K0413/K0413a%2Fb%3F.img"));
    // The @ and the # must be encoded, or an address could be read as having another host or as
    // ending early.
    EXPECT_THAT(addresses::icon("@evil#"), testing::EndsWith("/game/%40evil%23"));
}

struct TwoPlayers : test::ManagerTest {
    // Declared before the server, so the folder exists when the server starts and is removed only
    // after the server has gone.
    test::TempDir serverDir;
    server::Server server{{.dataDir = serverDir.path(), .seed = 1}};

    // Starts the game anew as the given player against the same server, in the order of a real
    // start: the version check first, then the game information. What one player left on the
    // server is there for the next.
    void play(const char* player) {
        startRun(player, server.address());
        connect().chkVersion();
        settle();
        connect().getGameInfo(scope, [] { hideLoading(); });
        settle();
    }
};

TEST_F(TwoPlayers, SeeEachOthersEntriesLikesAndWashes) {
    play("ann");
    // A wall other than the default, so that bob can recognise ann's house by it.
    data().setHouseSetValue(HouseCate::CATE_WALL, 9);
    connect().saveData(engine::encodePng(engine::Bitmap{98, 95}));
    connect().uploadData("img", engine::encodeJpeg(engine::Bitmap{400, 354}, 90));
    settle();
    EXPECT_THAT(screens->messages, ElementsAre(ContestUploadSucc));

    play("bob");
    board().getMoreList(BoardOrder::ORDER_TIME, 0);
    settle();
    const auto entry = screens->page.at(0);
    ASSERT_EQ(entry.id, "ann");
    connect().voteData(entry.idx, scope, [](bool taken) { EXPECT_TRUE(taken); });
    // Friends come at random, so bob asks until he meets ann, at most 200 times. The check for the
    // first round keeps back() from being called on an empty list.
    for (int visit = 0; visit < 200 && (visit == 0 || screens->visits.back().id != "ann"); ++visit) {
        FriendMgr::getInstance().goRandFriend();
        settle();
    }
    EXPECT_EQ(screens->visits.back().sdata.house[HouseCate::CATE_WALL], 9);
    connect().saveFriLike(screens->visits.back().idx, 2, true);
    settle();

    play("ann");
    // Ann learns of bob's like, his two washes and the vote from the game information that play()
    // fetches.
    EXPECT_EQ(data().getBonusExp(), 1);
    EXPECT_EQ(data().getFriLike(), 1);
    EXPECT_EQ(data().getFriWash(), 2);
    board().getMoreList(BoardOrder::ORDER_MY_DB, 0);
    settle();
    EXPECT_EQ(screens->page.at(0).vote, 1);
    // The entry is ann's own, so after its removal her list is empty.
    connect().removeData(entry.idx);
    settle();
    EXPECT_EQ(screens->total, 0);
}

} // namespace
} // namespace game
