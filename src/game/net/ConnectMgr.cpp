/*
 * Sends the game's requests and passes the parsed replies to the managers, the shell and the
 * callers. Most requests go through `act`, which adds a flag naming the operation and posts the
 * members as JSON; pictures go through `upload`. Where the player waits, `awaited` wraps the
 * handler: it shows the busy indicator, reads the reply into a record and deals with failure, so
 * that a handler sees just replies that could be read. Requests run in the client's own scope,
 * apart from the click log, and a caller's scope guards just its callback.
 */
#include "game/net/ConnectMgr.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "game/base/AppCodes.h"
#include "game/base/Saturate.h"
#include "game/base/Shell.h"
#include "game/custom/AdMgrConst.h"
#include "game/extensions/TnkBridge.h"
#include "game/manager/BoardMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FriendMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Protocol.h"

#include <charconv>

namespace game {

using engine::Http;
using protocol::Member;
using protocol::Members;
using protocol::NewUser;
using protocol::Outcome;

namespace {

constexpr const char* VER_URL = "/minigame/game_action8.php";
constexpr const char* ZARN_AD_URL = "/minigame/adzarn_action.php";
constexpr const char* CLICK_LOG_URL = "/minigame/house_icon_log.php";
constexpr const char* ACT_URL = "/android/tl/contest_action_v1.13.php";
constexpr const char* UPLOAD_URL = "/android/tl/contest_upload.php";
constexpr const char* DORVA_SAVE_URL = "/android/tl/dorva_upload.php";

constexpr double AD_MGR_VERSION = 2.3;

// In the order of their enums.
constexpr std::array REPORT_FLAGS{"adzarn_view", "install_click", "install_reward"};
constexpr std::array CLICK_PLACES{"icon", "alert", "banner"};
constexpr std::array VIDEO_NETWORKS{"unity", "admob"};

// Built once from constants of AppCodes. The device's id belongs to the AppCodes instance, so
// userId() reads it anew at each call.
const Member FCODE{"fcode", AppCodes::TAVOLIN_ID};
const Member PLATFORM{"platform", AppCodes::PLATFORM};

const AppCodes& app() {
    return AppCodes::getInstance();
}

Member userId() {
    return {"id", app().DEVICE_ID};
}

/// Ends every address, so that no cache on the way answers in the server's place.
std::string randomFraction() {
    std::array<char, 40> digits{};
    // to_chars writes no terminating zero, so the end of the text is taken from the pointer it
    // returns.
    const auto written =
        std::to_chars(digits.begin(), digits.end(), engine::runtime().random().next(), std::chars_format::fixed);
    return {digits.begin(), written.ptr};
}

// The whole JSON text travels as one form field, `myObject`.
void postObject(engine::Scope& owner, const std::string& url, std::string json, Http::OnReply onReply) {
    engine::runtime().http().postForm(owner, url + "?ran=" + randomFraction(), {{"myObject", std::move(json)}},
                                      std::move(onReply));
}

// `members` is a copy of the caller's list, so adding the flag here does not touch the original.
// Without `onReply`, neither the answer nor a failure is noticed.
void act(engine::Scope& owner, const char* flag, Members members, Http::OnReply onReply = {}) {
    members.push_back({"flag", flag});
    postObject(owner, app().uploadServer + ACT_URL, protocol::write(members), std::move(onReply));
}

void upload(engine::Scope& owner, const char* path, const std::vector<engine::FormField>& fields,
            const engine::FormFile& file, Http::OnReply onReply = {}) {
    engine::runtime().http().postMultipart(owner, app().uploadServer + path + "?nocashe=" + randomFraction(), fields,
                                           file, std::move(onReply));
}

/// How the wait for an operation ends.
struct Wait {
    // Shown when no reply came and also when one came that could not be read.
    PopMsgType onFailure = PopMsgType::NetworkErrContinue;
    bool goesOn = false; ///< What follows a good reply hides the busy indicator.
};

/// Shows the busy indicator, and makes the handling of a reply that the player waits for.
template <typename Record>
Http::OnReply awaited(std::function<void(const Record&)> handle, Wait wait = {}) {
    // Runs while the arguments of `act` or `upload` are still being made, so the indicator is up
    // before the request goes out.
    showLoading();
    return [handle = std::move(handle), wait](const std::optional<std::string>& body) {
        // A missing body and a body that does not parse both end as an empty record, and so take
        // the same way out.
        const auto record = body ? protocol::read<Record>(*body) : std::nullopt;
        if (!record) {
            // Hidden here even when `goesOn` is set: the handler does not run, so nothing would
            // follow to hide it.
            hideLoading();
            shell().showMessage({wait.onFailure});
            return;
        }
        handle(*record);
        // The first request of a chain sets `goesOn`. Hiding here would take away the indicator
        // that the handler's next request has just shown.
        if (!wait.goesOn)
            hideLoading();
    };
}

/// The callback, silenced once its owner is cleared.
template <typename... Args>
std::function<void(Args...)> ownedBy(engine::Scope& owner, std::function<void(Args...)> callback) {
    // The returned function holds the signal, and the owner holds the connection to the callback.
    // Once the owner is cleared, emit reaches no listener, so a late reply does not call into a
    // screen that is gone. Copies of the function share the one signal.
    const auto signal = std::make_shared<engine::Signal<Args...>>();
    owner.on(*signal, std::move(callback));
    return [signal](Args... args) { signal->emit(args...); };
}

/// The order matters: the levels go into the games, and are then reconciled.
void handOver(const GameInfo& info) {
    auto& data = DataMgr::getInstance();
    auto& board = BoardMgr::getInstance();
    data.setSvrTime(info.svrTime);
    board.setDayUploadNum(info.uploadsToday);
    data.setDayKing(info.king);
    data.setDayKingReward(info.kingReward);
    data.setNewList(info.games);
    data.setLvList(info.levels);
    data.setBonusExp(info.contestLikes);
    data.chkUpdateLevel();
    data.cacheUpHeartGoldAd(info.held, info.kitchen);
    data.updatePurchaseData(info.owned);
    board.setNoticeData(info.notices);
}

// Both kinds of vote end here. The test is on the flag and the entry that the reply names, not on
// what was sent.
void countLike(const Outcome& outcome) {
    if (!outcome.granted() || outcome.flag != "vote")
        return;
    auto& board = BoardMgr::getInstance();
    const int likes = board.inputVote(outcome.idx);
    shell().showMessage({PopMsgType::ContestVoteSucc});
    // The bonus is tried at each multiple of VOTES_PER_UPLOAD: if that were 5, at likes 5, 10 and
    // 15. incUploadNum runs just then, and may still refuse. The message is queued, since the
    // thanks for the vote were shown a moment before.
    if (likes % BoardMgr::VOTES_PER_UPLOAD == 0 && board.incUploadNum())
        shell().queueMessage({PopMsgType::ContestBonusUpload});
}

void payDayKing(const Outcome& outcome) {
    // A refusal is the server's answer, not a fault of the network: it pays nothing and says nothing.
    if (outcome.errcode == Outcome::Errcode::Refused)
        return;
    // Widened before the multiplication, so that the product reaches `saturated` whole. 2,000,000
    // days at 2,000 each make 4,000,000,000, which is more than a 32-bit int holds.
    const std::int64_t days = DataMgr::getInstance().getDayKingReward();
    HeartMgr::getInstance().makeHeart(HeartMgr::CENTRE, saturated(days * HeartMgr::DAYKING_REWARD_HEART));
    HeartMgr::getInstance().makeGold(HeartMgr::CENTRE, saturated(days * HeartMgr::DAYKING_REWARD_GOLD));
    playSound(SOUND_MANY_COIN);
}

// The type in the reply decides what is paid, not the one that was asked for. A reply whose
// callback the caller left empty pays nothing.
void payVideo(const protocol::VideoReward& reward, const VideoPayload& payload) {
    if (reward.type == VideoCallType::RandHeart) {
        shell().showMessage({.type = PopMsgType::AdReward, .number = reward.hearts});
        HeartMgr::getInstance().makeHeart(HeartMgr::CENTRE, reward.hearts, 5);
    } else if (reward.type == VideoCallType::Double && payload.onDouble) {
        payload.onDouble(2);
    } else if (reward.type == VideoCallType::Unlock && payload.onUnlock) {
        payload.onUnlock();
    } else if (reward.type == VideoCallType::Char && payload.onChar) {
        payload.onChar();
    }
}

} // namespace

void ConnectMgr::chkVersion() {
    protocol::Members value{FCODE,
                            {"adid", app().AD_ID},
                            {"lang", langCode()},
                            {"country", app().country},
                            {"ver", app().GAME_VERSION},
                            {"iswifi", TnkBridge::getInstance().isWifi()}};
    // Decided at compile time; without it the member is left out altogether, not sent as false.
    if constexpr (AdMgrConst::vantorActive())
        value.push_back({"vantor", "true"});
    const auto request =
        protocol::write({{"flag", "verchk"}, {"gid", AppCodes::GAME_ID}, {"pub", AppCodes::GAME_PUB}, PLATFORM}, value);
    const auto handle = [this](const protocol::Version& version) {
        // An outdated game gets the message and no ad settings, yet the new-user check still
        // follows.
        if (app().GAME_VERSION < version.current) {
            shell().showMessage({PopMsgType::VerErr});
        } else {
            houseAdsArrived.emit(version.houseAds);
            adsArrived.emit(version.ads);
        }
        chkNewUser();
    };
    // `goesOn` is set because chkNewUser shows the indicator again inside the handler and hides it
    // with its own reply. If this request fails, the new-user check is not sent.
    postObject(_requests, app().gameServer + VER_URL, request,
               awaited<protocol::Version>(handle, {.onFailure = PopMsgType::NetworkErrExit, .goesOn = true}));
}

void ConnectMgr::chkNewUser() {
    const auto handle = [](const NewUser& answer) {
        // Switches the event on and does not switch it off: an answer without one leaves the shell
        // as it was.
        if (answer.shopEvent)
            shell().setShopEvt(true);
    };
    act(_requests, "chk_new", {userId(), FCODE, PLATFORM},
        awaited<NewUser>(handle, {.onFailure = PopMsgType::NetworkErrExit}));
}

void ConnectMgr::getGameInfo(engine::Scope& owner, std::function<void()> onReady) {
    // Just `ready` depends on the owner. If the owner was cleared meanwhile, the managers are
    // still filled, but nobody is called back.
    const auto handle = [ready = ownedBy(owner, std::move(onReady))](const GameInfo& info) {
        handOver(info);
        ready();
    };
    act(_requests, "game_info", {userId(), FCODE, PLATFORM}, awaited<GameInfo>(handle, {.goesOn = true}));
}

void ConnectMgr::getListData(BoardOrder order, int start) {
    const auto handle = [](const auto& page) { BoardMgr::getInstance().setMoreList(page.entries, page.total); };
    // The order is sent as the enum's number, so renumbering BoardOrder would change what the
    // server is asked for.
    act(_requests, "list_cook", {userId(), {"lType", static_cast<int>(order)}, {"sidx", start}},
        awaited<protocol::BoardPage>(handle));
}

void ConnectMgr::voteData(int idx, engine::Scope& owner, std::function<void(bool)> afterVote) {
    const auto handle = [voted = ownedBy(owner, std::move(afterVote))](const Outcome& outcome) {
        // Counted first, so that the board already holds the like when the caller hears of it.
        // With no readable reply, neither step runs.
        countLike(outcome);
        voted(outcome.granted());
    };
    act(_requests, "vote", {{"idx", idx}}, awaited<Outcome>(handle));
}

void ConnectMgr::randVoteData(int idx) {
    act(_requests, "rand_vote", {{"idx", idx}}, awaited<Outcome>(countLike));
}

void ConnectMgr::removeData(int idx) {
    const auto handle = [](const Outcome& outcome) {
        // The entry is taken off the board after the server agrees, by the index in its reply. A
        // refusal leaves the list unchanged and shows no message.
        if (outcome.granted())
            BoardMgr::getInstance().removeOneList(outcome.idx);
    };
    act(_requests, "remove", {userId(), {"idx", idx}}, awaited<Outcome>(handle));
}

void ConnectMgr::getRandSelectData(engine::Scope& owner,
                                   std::function<void(const BoardData&, const BoardData&)> onPair) {
    const auto handle = [show = ownedBy(owner, std::move(onPair))](const protocol::RandomPhotos& photos) {
        // A vote needs two photos: with one entry or none the player gets a message and `onPair`
        // is not called. Entries past the second are ignored.
        if (photos.entries.size() >= 2)
            show(photos.entries[0], photos.entries[1]);
        else
            shell().showMessage({PopMsgType::SelectNoData});
    };
    act(_requests, "select_rand", {userId()}, awaited<protocol::RandomPhotos>(handle));
}

void ConnectMgr::uploadData(const std::string& fileName, std::string jpeg) {
    const auto handle = [](const Outcome& outcome) {
        if (outcome.granted())
            BoardMgr::getInstance().countUpload();
        // This failure is the server's refusal. A lost or unreadable reply does not come here and
        // shows the network message instead.
        shell().showMessage({outcome.granted() ? PopMsgType::ContestUploadSucc : PopMsgType::ContestUploadFail});
    };
    upload(_requests, UPLOAD_URL,
           {{"id", app().DEVICE_ID},
            {"gcode", AppCodes::GAME_ID},
            {"fcode", AppCodes::TAVOLIN_ID},
            {"nick", DataMgr::getInstance().getNick()}},
           {"img", fileName, "image/jpeg", std::move(jpeg)}, awaited<Outcome>(handle));
}

void ConnectMgr::getDayKingReward() {
    act(_requests, "dayking_reward", {userId()}, awaited<Outcome>(payDayKing));
}

// Sends the level itself, not the gain, so a later report makes up for one that was lost.
void ConnectMgr::saveLvData() {
    const auto& data = DataMgr::getInstance();
    act(_requests, "save_lv", {userId(), FCODE, {"nick", data.getNick()}, {"lv", data.getLevel()}});
}

void ConnectMgr::saveData(std::string png) {
    const auto& data = DataMgr::getInstance();
    // A player without a saved outfit is uploaded in the default one.
    const Showcase look{data.getDorvaObj().value_or(InGameConst::DEFAULT_OUTFIT), data.getHouseSetValueArr()};
    upload(_requests, DORVA_SAVE_URL,
           {{"flag", "save"},
            {"id", app().DEVICE_ID},
            {"fcode", AppCodes::TAVOLIN_ID},
            {"nick", data.getNick()},
            {"sdata", protocol::write(look)},
            {"pdata", protocol::write(data.getOwnership())}},
           {"img", "img", "image/png", std::move(png)});
}

void ConnectMgr::getUpHeart() {
    const auto handle = [](const HeldCredit& held) { DataMgr::getInstance().upHeartGoldAd(held); };
    act(_requests, "upheart", {userId(), FCODE}, awaited<HeldCredit>(handle));
}

void ConnectMgr::getRandFriend() {
    const auto handle = [](const auto& batch) { FriendMgr::getInstance().setRandData(batch.kitchens); };
    act(_requests, "get_rand_friend", {userId(), FCODE}, awaited<protocol::RandomKitchens>(handle));
}

void ConnectMgr::saveFriLike(int idx, int washed, bool liked) {
    act(_requests, "save_fri_like_wash", {userId(), FCODE, {"idx", idx}, {"wash", washed}, {"like", liked ? 1 : 0}});
}

void ConnectMgr::getHouseRank() {
    const auto handle = [](const protocol::Ranking& ranking) {
        FriendMgr::getInstance().setRankData(ranking.kitchens, ranking.myRank, ranking.myLike);
    };
    act(_requests, "get_house_rank",
        {userId(), FCODE, {"max_cnt", FriendMgr::RANK_MAX}, {"my_like_cnt", DataMgr::getInstance().cacheUpMyLike()}},
        awaited<protocol::Ranking>(handle));
}

void ConnectMgr::getVideoAdReward(VideoType video, VideoCallType call, VideoPayload payload) {
    // The payload moves into the handler and lives until the reply. No scope is taken here, so
    // whatever its callbacks use must still be there when the reply comes.
    const auto handle = [carried = std::move(payload)](const auto& reward) { payVideo(reward, carried); };
    act(_requests, "video_ad_reward",
        {userId(),
         FCODE,
         PLATFORM,
         {"video_type", VIDEO_NETWORKS.at(static_cast<int>(video))},
         {"call_type", protocol::nameOf(call)}},
        awaited<protocol::VideoReward>(handle));
}

void ConnectMgr::connAdZarn(PromotionReport report, const std::string& appPackage, int rewardType, int rewardCode) {
    const Members info{
        {"flag", REPORT_FLAGS.at(static_cast<int>(report))},
        {"uid", app().DEVICE_ID},
        {"appid", AppCodes::APP_ID},
        {"adid", app().AD_ID},
        {"gcode", AppCodes::GAME_ID},
        FCODE,
        {"reward_type", rewardType},
        {"reward_code", rewardCode},
        {"reward_app", appPackage},
        {"version", AD_MGR_VERSION},
    };
    // No busy indicator is shown, but a missing reply does bring a message. What the body says is
    // not looked at.
    postObject(_requests, app().gameServer + ZARN_AD_URL, protocol::write(info, {}), [](const auto& body) {
        if (!body)
            shell().showMessage({PopMsgType::NetworkErrContinue});
    });
}

void ConnectMgr::logHouseClick(engine::Scope& request, const std::string& gameCode, HouseClick place) {
    // Drops what the sender's scope still holds, such as its earlier log, before the new one
    // starts. The scope should therefore serve nothing else.
    request.clear();
    // The code comes from outside and is encoded; the place is picked from a fixed table and needs
    // no encoding.
    const auto query = "?gid=" + engine::percentEncoded(gameCode) +
                       "&c_type=" + CLICK_PLACES.at(static_cast<int>(place)) + "&ran=" + randomFraction();
    engine::runtime().http().get(request, app().gameServer + CLICK_LOG_URL + query, {});
}

void ConnectMgr::linkMarket() {
    linkMarket(AppCodes::APP_ID);
}

void ConnectMgr::linkMarket(const std::string& appId) {
    // The market scheme leaves it to the device to open its store app at the package.
    engine::runtime().device().openUrl("market://details?id=" + engine::percentEncoded(appId));
}

void ConnectMgr::linkMoreGames() {
    engine::runtime().device().openUrl(app().gameServer + "/?LANG=" + langCode());
}

} // namespace game
