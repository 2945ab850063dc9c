/*
 * Loads, changes and writes the player's own state. init reads the files into `_save` and hands
 * the food part to FoodMgr, which holds it during the run; saveLocal collects it again and writes
 * the whole save. Experience and gold change in memory only, so their callers must save, while the
 * item setters save by themselves. The level is not stored but worked out from the experience.
 */
#include "game/manager/DataMgr.h"

#include "game/base/Saturate.h"
#include "game/manager/FoodMgr.h"
#include "game/manager/SaveMgr.h"

namespace game {

namespace {

constexpr std::string_view SAVE_FILE = "com.zarn.velmo.data2";

struct Level {
    // The total experience at which the level begins, not the size of the level. The rows must
    // rise, as getLevel stops at the first one not reached.
    int fromExp;
    int bonusGold;
};

constexpr std::array<Level, DataMgr::MAX_LEVEL + 1> LEVELS{
    {{0, 0}, {120, 500}, {440, 500}, {1060, 500}, {2080, 500}, {3600, 500}}};

std::size_t indexOf(auto category) {
    return static_cast<std::size_t>(category);
}

} // namespace

void DataMgr::init() {
    loadDayKingData();
    loadLocal();
}

void DataMgr::loadLocal() {
    const auto object = SaveMgr::loadObject(SAVE_FILE);
    // A missing save alone means a new player and gets no message; the player is told only when a
    // save was set aside in this run.
    if (!object && SaveMgr::keptAsideInThisRun(SAVE_FILE))
        SaveMgr::tellStartedOver();
    _save = object ? PlayerSave::from(*object) : PlayerSave{};
    FoodMgr::getInstance().parseSaveObj(_save.food);
}

void DataMgr::saveLocal() {
    // Must come before the write, or the file would get the food state of the last load or save.
    _save.food = FoodMgr::getInstance().getSaveObj();
    SaveMgr::saveObject(SAVE_FILE, _save.toObject());
}

int DataMgr::getLevel() const {
    int level = 0;
    // The bound is tested first, since expOfLevel(6) would throw. With 500 points, 120 and 440 are
    // reached but 1060 is not, so the level is 2.
    while (level < MAX_LEVEL && _save.exp >= expOfLevel(level + 1))
        ++level;
    return level;
}

void DataMgr::incExp(int points) {
    // Added in 64 bits, so that the sum cannot overflow before it is brought back to an int.
    _save.exp = saturated(std::int64_t{_save.exp} + points);
}

int DataMgr::getDisExp() const {
    const int level = getLevel();
    // With 500 points at level 2 this is 500 - 440 = 60, out of 1060 - 440 = 620. At the last
    // level it equals getMaxExp, which makes the share exactly 1.
    return level == MAX_LEVEL ? getMaxExp(level) : _save.exp - expOfLevel(level);
}

double DataMgr::getExpPer() const {
    return static_cast<double>(getDisExp()) / getMaxExp(getLevel());
}

int DataMgr::getMaxExp(int level) {
    // The last level has no next one to measure against, so it borrows the size of level 4, 3600 -
    // 2080 = 1520, as does a level out of range. The result is never zero, and getExpPer divides
    // by it.
    const int sized = level >= 0 && level < MAX_LEVEL ? level : MAX_LEVEL - 1;
    return expOfLevel(sized + 1) - expOfLevel(sized);
}

int DataMgr::getLevelupBonusGold(int level) {
    return level >= 0 && level <= MAX_LEVEL ? LEVELS[level].bonusGold : 0;
}

int DataMgr::expOfLevel(int level) {
    return LEVELS.at(level).fromExp;
}

int DataMgr::incGold(int amount, bool show, bool animate) {
    _save.gold = saturated(std::int64_t{_save.gold} + amount);
    if (show && _topBar)
        _topBar->showGold(_save.gold, animate);
    return _save.gold;
}

bool DataMgr::setNick(const std::string& nick) {
    if (!nick.empty())
        _save.nick = nick;
    return !nick.empty();
}

void DataMgr::setHouseSetValue(HouseCate category, int item) {
    _save.myHouseSet[category] = item;
    saveLocal();
}

bool DataMgr::getBuyCharItem(FashionCate slot, int item) const {
    return _save.myChar.has(indexOf(slot), item);
}

bool DataMgr::getBuyHouseItem(HouseCate category, int item) const {
    return _save.myHouseBuy.has(indexOf(category), item);
}

bool DataMgr::getBuyCharTmp(FashionCate slot, int item) const {
    return _triedChar.has(indexOf(slot), item);
}

bool DataMgr::getBuyHouseTmp(HouseCate category, int item) const {
    return _triedHouse.has(indexOf(category), item);
}

void DataMgr::buyCharItem(FashionCate slot, int item) {
    _save.myChar.set(indexOf(slot), item);
    saveLocal();
}

void DataMgr::buyHouseItem(HouseCate category, int item) {
    _save.myHouseBuy.set(indexOf(category), item);
    saveLocal();
}

void DataMgr::buyCharTmp(FashionCate slot, int item) {
    // Tried items are held outside `_save`, so the mark itself is not written and ends with the
    // run.
    _triedChar.set(indexOf(slot), item);
    saveLocal();
}

void DataMgr::buyHouseTmp(HouseCate category, int item) {
    _triedHouse.set(indexOf(category), item);
    saveLocal();
}

} // namespace game
