/*
 * Keeps the part of the player's data that server answers feed: the clock, the day's king, the
 * level and credited gold and hearts. Server time is the last given value plus the uptime elapsed
 * since, and the countdown text is built from it. Kings wait in a queue that getEvtData empties
 * one at a time. Credits go through incGold or incExp first and are saved afterwards.
 */
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "game/base/AppCodes.h"
#include "game/base/Shell.h"
#include "game/manager/DataMgr.h"
#include "game/manager/HeartMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/net/ConnectMgr.h"

namespace game {

namespace {

constexpr std::string_view KING_FILE = "com.zarn.tl.king";

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
constexpr int CLOSING_TIME = 1 * HOUR;

constexpr Text DAYS_LEFT{.ko = "{}일 남음", .en = "{}day left", .ja = "{}日残り"};
constexpr Text HOURS_LEFT{.ko = "{}시간 남음", .en = "{}hour left", .ja = "{}時間残り"};
constexpr Text MINUTES_LEFT{.ko = "{}분 남음", .en = "{}min left", .ja = "{}分残り"};
constexpr Text GOT_GOLD{.ko = "골드 획득! +{}", .en = "Received +{} gold!", .ja = "{} ゴールド獲得!"};
constexpr Text GOT_HEARTS{.ko = "하트 획득! +{}", .en = "Received +{} heart!", .ja = "{} ハート獲得!"};

} // namespace

void DataMgr::setSvrTime(std::int64_t seconds) {
    // The two fields form a pair: getSvrTime adds the uptime passed since this moment, so neither
    // may be set without the other.
    _svrTime = seconds;
    _svrTimeClock = engine::runtime().device().uptime();
}

std::int64_t DataMgr::getSvrTime() const {
    return _svrTime +
           std::chrono::floor<std::chrono::seconds>(engine::runtime().device().uptime() - _svrTimeClock).count();
}

std::string DataMgr::getRankLimitTime() const {
    const auto local = getSvrTime() + engine::runtime().device().utcOffset().count();
    // The remainder keeps the sign of the dividend, so for a real date it is zero or negative, and
    // one day is added. At 22:30 local time, 3600 - 81000 gives -77400, which becomes 9000 seconds
    // and reads as 2 hours.
    const auto left = static_cast<int>((CLOSING_TIME - local) % DAY);
    return getLimitTimeTxt(left < 0 ? left + DAY : left);
}

std::string DataMgr::getLimitTimeTxt(int seconds) {
    if (seconds >= DAY)
        return DAYS_LEFT.with(seconds / DAY);
    if (seconds >= HOUR)
        return HOURS_LEFT.with(seconds / HOUR);
    // Days and hours round down but minutes round up, so 61 seconds show as 2 and the last second
    // still shows as 1. Only zero shows 0.
    return MINUTES_LEFT.with((seconds + MINUTE - 1) / MINUTE);
}

void DataMgr::setDayKing(const std::optional<BoardData>& king) {
    if (!king)
        return;
    _dayKing = king;
    // A king whose idx was already opened is still stored, but raises no event.
    if (king->idx != _openedKing)
        _postBox.push_back({EvtData::Type::King, *king});
}

void DataMgr::loadDayKingData() {
    _openedKing = SaveMgr::loadInteger(KING_FILE).value_or(0);
}

void DataMgr::saveDayKingData(int idx) {
    // A negative idx keeps the remembered king and just writes it again.
    if (idx >= 0)
        _openedKing = idx;
    SaveMgr::saveInteger(KING_FILE, _openedKing);
}

std::optional<EvtData> DataMgr::getEvtData() {
    if (_postBox.empty())
        return std::nullopt;
    auto oldest = std::move(_postBox.front());
    _postBox.erase(_postBox.begin());
    return oldest;
}

void DataMgr::setLvList(const std::vector<LevelData>& levels) {
    for (auto& game : _games)
        for (const auto& [fcode, lv] : levels) {
            // Levels outside 0 to MAX_LEVEL are dropped here, so chkUpdateLevel never hands
            // expOfLevel one of them.
            if (lv < 0 || lv > MAX_LEVEL)
                continue;
            if (fcode == game.fcode)
                game.lv = lv;
            if (fcode == AppCodes::TAVOLIN_ID)
                _svrLevel = lv;
        }
}

void DataMgr::chkUpdateLevel() {
    // The higher level wins. With 10 here and 12 on the server, the experience becomes that of
    // level 12; with 12 here and 10 there, or no server level, ours is sent. Equal levels do
    // nothing.
    if (!_svrLevel || *_svrLevel < getLevel()) {
        ConnectMgr::getInstance().saveLvData();
    } else if (*_svrLevel > getLevel()) {
        setExp(expOfLevel(*_svrLevel));
        saveLocal();
    }
}

void DataMgr::cacheUpHeartGoldAd(const HeldCredit& held, const KitchenNews& kitchen) {
    _held = held;
    _kitchen = kitchen;
    // Removal of ads can only be switched on here, so a later credit without it does not bring
    // them back.
    _adsRemoved |= held.removeAds;
}

void DataMgr::chkCacheUpHeartGold() {
    upHeartGoldAd(_held);
}

void DataMgr::upHeartGoldAd(const HeldCredit& held) {
    if (held.gold > 0) {
        incGold(held.gold, true, true);
        saveLocal();
        SaveMgr::showToast(GOT_GOLD.with(held.gold));
    }
    if (held.hearts > 0)
        creditHearts(held.hearts);
    _adsRemoved |= held.removeAds;
}

void DataMgr::creditHearts(int hearts) {
    const int levelBefore = getLevel();
    incExp(hearts);
    // These hearts do not pass through the gauge, so it has to be told to show the new progress.
    HeartMgr::getInstance().setHeartBtn();
    // The pop-up credits the level's bonus, which must be in the save that follows.
    if (getLevel() > levelBefore)
        shell().showCustomPopup(CustomPopupId::Heart, LevelUp{});
    saveLocal();
    SaveMgr::showToast(GOT_HEARTS.with(hearts));
}

void DataMgr::updatePurchaseData(const Ownership& owned) {
    _save.myChar.add(owned.outfit);
    _save.myHouseBuy.add(owned.house);
}

} // namespace game
