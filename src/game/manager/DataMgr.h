#pragma once

#include "game/base/EvtData.h"
#include "game/base/GameInfo.h"
#include "game/base/Single.h"
#include "game/manager/PlayerSave.h"

#include <chrono>

namespace game {

/// The top bar's gold counter, as the player data sees it.
class GoldView {
public:
    virtual ~GoldView() = default;

    virtual void showGold(int total, bool animate) = 0;
};

/// The player's state for the whole run. One half is the player's own and lives in the save file, which is written
/// whole whenever a feature asks. The other half (DataMgrServer.cpp) is what the server tells once Play is pressed,
/// and is not saved. Only the operations that say so save.
class DataMgr : public Single<DataMgr> {
public:
    static constexpr int MAX_LEVEL = 5;

    /// Starts the run from the files, or as a new player.
    void init();
    void saveLocal();

    [[nodiscard]] int getLevel() const;
    [[nodiscard]] int getExp() const { return _save.exp; }
    void setExp(int points) { _save.exp = points; }
    void incExp(int points);
    /// The points gained inside the current level, and their share of it. The last level is always full.
    [[nodiscard]] int getDisExp() const;
    [[nodiscard]] double getExpPer() const;
    /// The size of a level in points.
    static int getMaxExp(int level);
    static int getLevelupBonusGold(int level);

    [[nodiscard]] int getGold() const { return _save.gold; }
    /// Never refuses: whoever charges a price checks it first. Gives the new total.
    int incGold(int amount, bool show = true, bool animate = false);
    void setTopInter(GoldView& bar) { _topBar = &bar; }

    [[nodiscard]] const std::string& getNick() const { return _save.nick; }
    /// Refuses an empty one.
    bool setNick(const std::string& nick);

    /// None until the wardrobe has been opened; the avatar wears the default outfit then.
    [[nodiscard]] const std::optional<DorvaObj>& getDorvaObj() const { return _save.dorva; }
    void setDorvaObj(const DorvaObj& outfit) { _save.dorva = outfit; }
    [[nodiscard]] int getHouseSetValue(HouseCate category) const { return _save.myHouseSet[category]; }
    [[nodiscard]] const PerHouseCate& getHouseSetValueArr() const { return _save.myHouseSet; }
    /// Saves.
    void setHouseSetValue(HouseCate category, int item);

    // Owned items, and those tried by video in this run ("Tmp"). Each of the four that marks an item saves.
    [[nodiscard]] bool getBuyCharItem(FashionCate slot, int item) const;
    [[nodiscard]] bool getBuyHouseItem(HouseCate category, int item) const;
    [[nodiscard]] bool getBuyCharTmp(FashionCate slot, int item) const;
    [[nodiscard]] bool getBuyHouseTmp(HouseCate category, int item) const;
    void buyCharItem(FashionCate slot, int item);
    void buyHouseItem(HouseCate category, int item);
    void buyCharTmp(FashionCate slot, int item);
    void buyHouseTmp(HouseCate category, int item);
    [[nodiscard]] Ownership getOwnership() const { return {_save.myChar.lists(), _save.myHouseBuy.lists()}; }

    // The server's half.

    void setSvrTime(std::int64_t seconds);
    /// Unix seconds on the server's clock; until it is known, the seconds since the run began.
    [[nodiscard]] std::int64_t getSvrTime() const;
    /// The time until the contest closes at 01:00 local time, in words.
    [[nodiscard]] std::string getRankLimitTime() const;
    static std::string getLimitTimeTxt(int seconds);

    /// A winner whose letter the player has not opened yet goes into the post box.
    void setDayKing(const std::optional<BoardData>& king);
    [[nodiscard]] const std::optional<BoardData>& getDayKing() const { return _dayKing; }
    void setDayKingReward(int multiplier) { _dayKingReward = multiplier; }
    [[nodiscard]] int getDayKingReward() const { return _dayKingReward; }
    /// Remembers, across runs, that this winner's letter was opened.
    void saveDayKingData(int idx);
    [[nodiscard]] int getEvtDataNum() const { return static_cast<int>(_postBox.size()); }
    /// Takes the oldest letter out of the post box.
    std::optional<EvtData> getEvtData();

    void setNewList(std::vector<NewGameData> games) { _games = std::move(games); }
    [[nodiscard]] const std::vector<NewGameData>& getNewList() const { return _games; }
    /// Adds the levels to the games already set, and finds this game's.
    void setLvList(const std::vector<LevelData>& levels);
    /// Takes on a higher level of the server's, and saves; reports the local one when the server's is lower.
    void chkUpdateLevel();

    /// Likes for the player's contest entries since the last run.
    void setBonusExp(int likes) { _contestLikes = likes; }
    [[nodiscard]] int getBonusExp() const { return _contestLikes; }
    [[nodiscard]] int getFriLike() const { return _kitchen.newLikes; }
    [[nodiscard]] int getFriWash() const { return _kitchen.washes; }
    [[nodiscard]] int cacheUpMyLike() const { return _kitchen.allLikes; }

    /// Keeps the credit until the hub is there to show it.
    void cacheUpHeartGoldAd(const HeldCredit& held, const KitchenNews& kitchen);
    void chkCacheUpHeartGold();
    /// Credits at once, with toasts, and saves.
    void upHeartGoldAd(const HeldCredit& held);
    /// The server has made this run free of interstitials.
    [[nodiscard]] bool adsRemoved() const { return _adsRemoved; }

    void updatePurchaseData(const Ownership& owned);

private:
    static int expOfLevel(int level);

    /// Reads the save file, or starts a new player where there is none.
    void loadLocal();
    void loadDayKingData();
    void creditHearts(int hearts);

    PlayerSave _save;
    ItemFlags _triedChar;
    ItemFlags _triedHouse;
    GoldView* _topBar = nullptr;

    std::int64_t _svrTime = 0;
    std::chrono::milliseconds _svrTimeClock{0}; ///< The run's clock when the server told its time.
    std::optional<BoardData> _dayKing;
    int _openedKing = 0;
    int _dayKingReward = 0;
    std::vector<EvtData> _postBox;
    std::vector<NewGameData> _games;
    std::optional<int> _svrLevel;
    int _contestLikes = 0;
    KitchenNews _kitchen;
    HeldCredit _held;
    bool _adsRemoved = false;
};

} // namespace game
