/*
 * Gives each sound effect a compile-time constant, so that callers share one spelling and a
 * mistyped constant does not compile. An `Effect` holds nothing but its recipe's name, and passing
 * one around copies no text. Each constant is SOUND_ followed by the recipe's name in capitals, so
 * either can be found from the other. Nothing here loads or plays a sound.
 */
#pragma once

#include <string_view>

namespace game {

/// A sound effect, by the name of its recipe in assets/sounds/.
struct Effect {
    // The view does not own its characters. The constants below point at literals, which last for
    // the whole program; a name put together at run time must outlive each copy of the `Effect`.
    std::string_view name;

    // Compares the characters of the names, not their addresses, so two effects made separately
    // from "click" are equal.
    bool operator==(const Effect&) const = default;
};

// Interface and screens
inline constexpr Effect SOUND_BTN_CLICK{"btn_click"};
inline constexpr Effect SOUND_MAIN_BTN_CLICK{"main_btn_click"};
inline constexpr Effect SOUND_CLICK{"click"};
inline constexpr Effect SOUND_CLICK_BUYITEM{"click_buyitem"};
inline constexpr Effect SOUND_POP_OPEN{"pop_open"};
inline constexpr Effect SOUND_POP_CLOSE{"pop_close"};
inline constexpr Effect SOUND_LOADING{"loading"};
inline constexpr Effect SOUND_SAVE{"save"};
inline constexpr Effect SOUND_CAMERA{"camera"};
inline constexpr Effect SOUND_PHOTO_OPEN{"photo_open"};
inline constexpr Effect SOUND_PHOTO_CLOSE{"photo_close"};
inline constexpr Effect SOUND_NICK{"nick"};
inline constexpr Effect SOUND_SET{"set"};
inline constexpr Effect SOUND_UNSET{"unset"};
// An `Act` starts out with this as its touch sound. `Act::sounding` puts another effect in its
// place, or none for silence.
inline constexpr Effect SOUND_TOUCH{"touch"};
inline constexpr Effect SOUND_TOUCH_MAT{"touch_mat"};

// Rewards, friends and the contest
inline constexpr Effect SOUND_COIN{"coin"};
inline constexpr Effect SOUND_HEART{"heart"};
inline constexpr Effect SOUND_MANY_COIN{"many_coin"};
inline constexpr Effect SOUND_HEART_BIG{"heart_big"};
inline constexpr Effect SOUND_HEART_GET{"heart_get"};
inline constexpr Effect SOUND_BUY_ITEM{"buy_item"};
// In numbered names the digit is simply part of the recipe's name. Nothing here chooses among the
// variants, so the caller has to name one.
inline constexpr Effect SOUND_BUY0{"buy0"};
inline constexpr Effect SOUND_BUY1{"buy1"};
inline constexpr Effect SOUND_BUY2{"buy2"};
inline constexpr Effect SOUND_LIKE{"like"};
inline constexpr Effect SOUND_BOX_OPEN{"box_open"};
inline constexpr Effect SOUND_BOX_GOOD{"box_good"};
inline constexpr Effect SOUND_BOX_BAD{"box_bad"};
inline constexpr Effect SOUND_WIN0{"win0"};
inline constexpr Effect SOUND_WIN1{"win1"};

// Dorva
inline constexpr Effect SOUND_HIT{"hit"};
// These three are numbered from 0 and are separate from the plain "hit" above, which is not a
// fallback for them.
inline constexpr Effect SOUND_HIT_DORVA0{"hit_dorva0"};
inline constexpr Effect SOUND_HIT_DORVA1{"hit_dorva1"};
inline constexpr Effect SOUND_HIT_DORVA2{"hit_dorva2"};
inline constexpr Effect SOUND_DORVA_EAT0{"dorva_eat0"};
inline constexpr Effect SOUND_DORVA_EAT1{"dorva_eat1"};
inline constexpr Effect SOUND_DORVA_EAT2{"dorva_eat2"};
inline constexpr Effect SOUND_TASTE_GOOD0{"taste_good0"};
inline constexpr Effect SOUND_TASTE_GOOD1{"taste_good1"};
// The only number for this name is 1, so code that counts variants from 0, as it could for
// "taste_good", has no constant to start with here.
inline constexpr Effect SOUND_TASTE_BAD1{"taste_bad1"};

// The flow of the cooking
inline constexpr Effect SOUND_AUTO_FOOD{"auto_food"};
inline constexpr Effect SOUND_COMPLETE{"complete"};
inline constexpr Effect SOUND_COOK_COMPLETE{"cook_complete"};
inline constexpr Effect SOUND_MAT_SUCCESS{"mat_success"};
inline constexpr Effect SOUND_SCENE_CHANGE{"scene_change"};
inline constexpr Effect SOUND_HOOK_IN{"hook_in"};
inline constexpr Effect SOUND_HOOK_OUT{"hook_out"};
inline constexpr Effect SOUND_MAT_PUTDOWN{"mat_putdown"};
inline constexpr Effect SOUND_DECO_PUTDOWN{"deco_putdown"};

// Steps, tools and materials
inline constexpr Effect SOUND_BURNER_ON{"burner_on"};
// This section is in alphabetical order, not in the order of cooking, so a new constant goes where
// its name sorts.
inline constexpr Effect SOUND_CHOP_MAT{"chop_mat"};
inline constexpr Effect SOUND_COVER_CLOSE{"cover_close"};
inline constexpr Effect SOUND_COVER_OPEN{"cover_open"};
inline constexpr Effect SOUND_CUT_FRUITS{"cut_fruits"};
inline constexpr Effect SOUND_CUT_MEAT{"cut_meat"};
inline constexpr Effect SOUND_CUT_VEGETABLE{"cut_vegetable"};
inline constexpr Effect SOUND_DOMA_KNIFE0{"doma_knife0"};
inline constexpr Effect SOUND_DOMA_KNIFE1{"doma_knife1"};
inline constexpr Effect SOUND_DOOR_OPEN{"door_open"};
inline constexpr Effect SOUND_DOUGH_MIXER_IRON{"dough_mixer_iron"};
inline constexpr Effect SOUND_DOUGH_MIX_HIGH{"dough_mix_high"};
inline constexpr Effect SOUND_DOUGH_MIX_LOW{"dough_mix_low"};
// The end comes before the start only because of the sorting. By their names the three run start,
// ing, end, and each is an effect of its own that has to be asked for separately.
inline constexpr Effect SOUND_DRINK_END{"drink_end"};
inline constexpr Effect SOUND_DRINK_ING{"drink_ing"};
inline constexpr Effect SOUND_DRINK_START{"drink_start"};
inline constexpr Effect SOUND_EGG_BREAK{"egg_break"};
inline constexpr Effect SOUND_EGG_MIX_IN{"egg_mix_in"};
inline constexpr Effect SOUND_EGG_TOUCH{"egg_touch"};
inline constexpr Effect SOUND_FRYPAN_OIL0{"frypan_oil0"};
inline constexpr Effect SOUND_FRYPAN_OIL1{"frypan_oil1"};
inline constexpr Effect SOUND_GRIND_END{"grind_end"};
inline constexpr Effect SOUND_GRIND_ING{"grind_ing"};
inline constexpr Effect SOUND_GRIND_START{"grind_start"};
// This is the longest numbered set, 0 to 3. A random choice sized for the three lettuce sounds
// would never reach the last one.
inline constexpr Effect SOUND_ICE_FALL0{"ice_fall0"};
inline constexpr Effect SOUND_ICE_FALL1{"ice_fall1"};
inline constexpr Effect SOUND_ICE_FALL2{"ice_fall2"};
inline constexpr Effect SOUND_ICE_FALL3{"ice_fall3"};
inline constexpr Effect SOUND_IRON_PUT{"iron_put"};
// Unlike drinking and grinding, this pair has no "ing" constant between its start and its end.
inline constexpr Effect SOUND_OIL_END{"oil_end"};
inline constexpr Effect SOUND_OIL_START{"oil_start"};
inline constexpr Effect SOUND_OVEN_BTN{"oven_btn"};
inline constexpr Effect SOUND_OVEN_END{"oven_end"};
inline constexpr Effect SOUND_OVEN_START{"oven_start"};
inline constexpr Effect SOUND_OVEN_TIMER{"oven_timer"};
inline constexpr Effect SOUND_PEEL_MAT{"peel_mat"};
inline constexpr Effect SOUND_PICK_LETTUCE0{"pick_lettuce0"};
inline constexpr Effect SOUND_PICK_LETTUCE1{"pick_lettuce1"};
inline constexpr Effect SOUND_PICK_LETTUCE2{"pick_lettuce2"};
inline constexpr Effect SOUND_POT_BOIL{"pot_boil"};
// The digit stays although there is no "pot_oil0", because the text has to match the recipe's name
// exactly.
inline constexpr Effect SOUND_POT_OIL1{"pot_oil1"};
inline constexpr Effect SOUND_POWDER_DROP{"powder_drop"};
inline constexpr Effect SOUND_POWDER_POUR{"powder_pour"};
inline constexpr Effect SOUND_PUTDOWN_CUP{"putdown_cup"};
inline constexpr Effect SOUND_PUT_BEAN{"put_bean"};
inline constexpr Effect SOUND_RICE_STEAM{"rice_steam"};
inline constexpr Effect SOUND_SAUCE_DROP{"sauce_drop"};
inline constexpr Effect SOUND_SAUCE_WRING_SHORT{"sauce_wring_short"};
inline constexpr Effect SOUND_VINYL{"vinyl"};
inline constexpr Effect SOUND_WASH_WATER_END{"wash_water_end"};
inline constexpr Effect SOUND_WASH_WATER_START{"wash_water_start"};
inline constexpr Effect SOUND_WATER_IN{"water_in"};
inline constexpr Effect SOUND_WATER_POUR{"water_pour"};

} // namespace game
