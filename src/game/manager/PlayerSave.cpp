/*
 * Turns the save file's AMF3 object into a PlayerSave and back. Reading starts from a new player's
 * values and overwrites only what passes its checks, so a damaged member costs no more than
 * itself. Writing uses the same member names, so both directions must change together. ItemFlags
 * holds ownership as lists that may be shorter than the catalogue and grow when an item is set.
 */
#include "game/manager/PlayerSave.h"

#include "game/base/Text.h"

namespace game {

using engine::amf3::Array;
using engine::amf3::Object;
using engine::amf3::Value;

namespace {

constexpr Text DEFAULT_NICK{.ko = "타볼린", .en = "DORVA", .ja = "ドルヴァ"};
constexpr std::array SLOT_NAMES{"CATE_CHAR", "CATE_CLOTH", "CATE_CAP", "CATE_GLASS",
                                "CATE_HAND", "CATE_EAR",   "CATE_BAND"};
constexpr std::array MADE_FOOD_NAMES{"makeFoodArr", "makeFoodArr2", "makeFoodArr3", "makeFoodArr4", "makeFoodArr5"};
// Bounds the time before it is cast, since casting a double too large for the integer is
// undefined.
constexpr double LATEST_FLY_TIME = 1e12;

/// Lists of the given lengths in which only the starting items are set.
template <typename PerCate>
ItemFlags startingFlags(const PerCate& counts, const PerCate& items) {
    ItemFlags::Lists lists;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        lists.emplace_back(counts[i]);
        // A negative item means that the slot starts with nothing. A count of 3 with item 1 gives
        // 0, 1, 0.
        if (items[i] >= 0)
            lists[i][items[i]] = 1;
    }
    return ItemFlags{std::move(lists)};
}

const Array& itemsOf(const Value& value) {
    // It is static so that the returned reference outlives the call. Callers can then loop over a
    // value that is no array as if it were empty.
    static const Array NONE;
    return value.as<Array>() ? *value.as<Array>() : NONE;
}

bool isSet(const Value& flag) {
    // A flag counts as set when it is true or the number 1; any other number is unset.
    return flag.as<bool>() ? *flag.as<bool>() : flag.integer() == 1;
}

void readItem(const Value& value, int count, int& item) {
    // The first test also rejects a missing number, because an empty optional compares less than
    // every value. The second test alone would let it through to the dereference.
    if (const auto read = value.integer(); read >= 0 && read < count)
        item = *read;
}

void readFlags(const Value& value, ItemFlags& flags) {
    if (!value.as<Array>())
        return;
    ItemFlags::Lists lists;
    for (const auto& list : itemsOf(value)) {
        // The index is taken before the new row is added, so it names the matching row in the old
        // flags.
        const auto index = lists.size();
        auto& row = lists.emplace_back();
        // Only a row that is not an array falls back to the old one. A real array replaces its row
        // even when shorter, and the items it lacks count as unset.
        if (!list.as<Array>() && index < flags.lists().size())
            row = flags.lists()[index];
        for (const auto& flag : itemsOf(list))
            row.push_back(isSet(flag) ? 1 : 0);
    }
    flags = ItemFlags{std::move(lists)};
}

DorvaObj readOutfit(const Value& object) {
    auto outfit = InGameConst::DEFAULT_OUTFIT;
    for (std::size_t slot = 0; slot < outfit.size(); ++slot)
        readItem(object[SLOT_NAMES[slot]], InGameConst::CATE_MAX_FASHION_ARR[slot], outfit[slot]);
    return outfit;
}

FoodSave readFood(const Value& object) {
    FoodSave food{.dishNum = std::max(0, object["dishNum"].integer().value_or(0))};
    // NaN fails these comparisons too, so it leaves flyTime at 0.
    if (const auto* time = object["flyTime"].as<double>(); time && *time >= 0 && *time < LATEST_FLY_TIME)
        food.flyTime = static_cast<std::int64_t>(*time);
    const auto& flags = itemsOf(object["isLockArr"]);
    // The shorter length rules: a short list leaves the remaining items locked, and surplus
    // entries are ignored.
    for (std::size_t i = 0; i < std::min(flags.size(), food.unlocked.size()); ++i)
        food.unlocked[i] = isSet(flags[i]);
    for (std::size_t i = 0; i < food.madeFood.size(); ++i)
        food.madeFood[i] = itemsOf(object[MADE_FOOD_NAMES[i]]);
    return food;
}

Value number(std::int64_t value) {
    // Numbers are stored as doubles, and readFood accepts flyTime in no other type. Whole numbers
    // stay exact up to 2 to the power of 53, far above LATEST_FLY_TIME.
    return {static_cast<double>(value)};
}

template <typename Items, typename Convert>
Value arrayOf(const Items& items, Convert convert) {
    Array array;
    for (const auto& item : items)
        array.push_back(convert(item));
    return {std::move(array)};
}

Value objectOf(const ItemFlags& flags) {
    return arrayOf(flags.lists(),
                   [](const auto& list) { return arrayOf(list, [](int flag) { return Value{flag == 1}; }); });
}

Value objectOf(const DorvaObj& outfit) {
    Object object;
    for (std::size_t slot = 0; slot < outfit.size(); ++slot)
        object.push_back({SLOT_NAMES[slot], number(outfit[slot])});
    return {std::move(object)};
}

Value objectOf(const FoodSave& food) {
    // The unlocked flags are written as 1 and 0, unlike ItemFlags, which writes booleans. isSet
    // understands both.
    Object object{{"isLockArr", arrayOf(food.unlocked, number)},
                  {"dishNum", number(food.dishNum)},
                  {"flyTime", number(food.flyTime)}};
    for (std::size_t i = 0; i < food.madeFood.size(); ++i)
        object.push_back({MADE_FOOD_NAMES[i], {food.madeFood[i]}});
    return {std::move(object)};
}

} // namespace

bool ItemFlags::has(std::size_t list, std::size_t item) const {
    // The bounds are tested from the outside in, so an index beyond the lists answers false
    // instead of reading past them.
    return list < _lists.size() && item < _lists[list].size() && _lists[list][item] == 1;
}

void ItemFlags::set(std::size_t list, std::size_t item) {
    // Grows only as far as needed: set(2, 3) on empty lists makes three lists, the last with four
    // entries. The max keeps longer lists from being cut.
    _lists.resize(std::max(_lists.size(), list + 1));
    _lists[list].resize(std::max(_lists[list].size(), item + 1));
    _lists[list].at(item) = 1;
}

void ItemFlags::add(const Lists& lists) {
    for (std::size_t list = 0; list < lists.size(); ++list)
        for (std::size_t item = 0; item < lists[list].size(); ++item)
            if (lists[list][item] == 1)
                set(list, item);
}

PlayerSave::PlayerSave()
    : nick(DEFAULT_NICK.str()), myChar(startingFlags(InGameConst::CATE_MAX_FASHION_ARR, InGameConst::DEFAULT_OUTFIT)),
      myHouseBuy(startingFlags(InGameConst::CATE_MAX_HOUSE_ARR, InGameConst::DEFAULT_HOUSE_ITEM)) {}

PlayerSave PlayerSave::from(const Value& object) {
    PlayerSave save;
    // An empty name counts as missing, so the default nick stays.
    if (const auto* nick = object["nick"].as<std::string>(); nick && !nick->empty())
        save.nick = *nick;
    // A negative amount becomes 0, as does one that cannot be read.
    save.gold = std::max(0, object["gold"].integer().value_or(0));
    save.exp = std::max(0, object["exp"].integer().value_or(0));
    // Without an object here food stays empty, which is different from a kitchen with no dishes:
    // FoodMgr answers an empty one by starting its timer at the current time.
    if (object["food"].as<Object>())
        save.food = readFood(object["food"]);
    if (object["dorva"].as<Object>())
        save.dorva = readOutfit(object["dorva"]);
    readFlags(object["myChar"], save.myChar);
    readFlags(object["myHouseBuy"], save.myHouseBuy);
    const auto& chosen = itemsOf(object["myHouseSet"]);
    // Each choice is checked against its own category's count, and one out of range keeps the
    // default item.
    for (std::size_t i = 0; i < std::min(chosen.size(), save.myHouseSet.size()); ++i)
        readItem(chosen[i], InGameConst::CATE_MAX_HOUSE_ARR[i], save.myHouseSet[i]);
    return save;
}

Value PlayerSave::toObject() const {
    return {Object{
        {"nick", {nick}},
        {"gold", number(gold)},
        {"exp", number(exp)},
        {"food", food ? objectOf(*food) : Value{}},
        {"dorva", dorva ? objectOf(*dorva) : Value{}},
        {"myChar", objectOf(myChar)},
        {"myHouseBuy", objectOf(myHouseBuy)},
        {"myHouseSet", arrayOf(myHouseSet, number)},
    }};
}

} // namespace game
