/*
 * Turns outfit items and take settings into takes on the child armatures of one rig. wear records
 * an item in _shown and puts it on the bones of its slot; prepare sets eyes, mouth, tool and
 * starting pose; pose reads the tokens of a label. Mouth and hands depend both on the face worn
 * and on what the take asks, so showMouth and showHands combine the two and are called again
 * whenever either side changes.
 */
#include "game/objects/ani/CharRig.h"

#include "engine/skeleton/Armature.h"
#include "game/objects/ani/CharTakes.h"

#include <cctype>
#include <span>

namespace game {

namespace {

constexpr int NOTHING = -1;
// Only a prefix: showMouth adds the number of the face, so face 2 chews with "i6_3".
constexpr std::string_view CHEWING = "i6_";

/// The two face sets whose hair is gathered on one side.
constexpr int WITHOUT_HAIR_3 = 13;
// Both constants are items, not takes: 13 wears "i14" and 8 wears "i9".
constexpr int WITHOUT_HAIR_4 = 8;

/// A bone of the main armature, or one inside that bone's child armature.
struct Place {
    std::string_view bone;
    std::string_view inner = {};

    [[nodiscard]] engine::Armature& in(const engine::Armature& rig) const {
        return inner.empty() ? rig.child(bone) : rig.child(bone).child(inner);
    }
};

// clang-format off
constexpr auto FACE_SET = std::to_array<Place>({
    {"Head"}, {"Nose"}, {"Hair_1"}, {"Hair_2"}, {"Hair_3"}, {"Hair_4"},
    {"Eyes", "lashL"}, {"Eyes", "lashR"}, {"Eyes", "eyeL"}, {"Eyes", "eyeR"}, {"Eyes", "browL"}, {"Eyes", "browR"},
    {"Body_1", "Body_1"}, {"Body_2", "Body_2"},
    {"L_arm_1", "Arm_1"}, {"L_arm_2", "Arm_2"}, {"L_leg_1", "Leg_1"}, {"L_leg_2", "Leg_2"}, {"L_leg_3", "Leg_3"},
    {"R_arm_1", "Arm_1"}, {"R_arm_2", "Arm_2"}, {"R_leg_1", "Leg_1"}, {"R_leg_2", "Leg_2"}, {"R_leg_3", "Leg_3"},
});
constexpr auto CLOTHES = std::to_array<Place>({
    {"Body_1"}, {"Body_2"}, {"Cape"},
    {"L_arm_1"}, {"L_arm_2"}, {"L_leg_1", "Pants_2"}, {"L_leg_2", "Pants_3"}, {"L_leg_3", "Shoes_1"},
    {"R_arm_1"}, {"R_arm_2"}, {"R_leg_1", "Pants_2"}, {"R_leg_2", "Pants_3"}, {"R_leg_3", "Shoes_1"},
});
// clang-format on
constexpr std::array HEADWEAR{Place{"Headband"}};
constexpr std::array GLASSES{Place{"Glasses"}};
constexpr std::array TOOL{Place{"Stick"}};
constexpr std::array EARRINGS{Place{"L_earring"}, Place{"R_earring"}};
constexpr std::array BRACELET{Place{"Bracelet"}};

// The lists stand in the order of FashionCate. The first place of each has a second duty, as wear
// looks there alone to see whether an item exists.
std::span<const Place> placesOf(FashionCate slot) {
    constexpr std::array<std::span<const Place>, 7> BY_SLOT{FACE_SET, CLOTHES,  HEADWEAR, GLASSES,
                                                            TOOL,     EARRINGS, BRACELET};
    return BY_SLOT.at(static_cast<std::size_t>(slot));
}

/// Items count from 0 and their takes from 1. The item may be any number that a file or a server held.
std::string numbered(std::string_view prefix, int item) {
    // Widened before the addition, as the largest int plus 1 would overflow.
    return std::string(prefix) + std::to_string(std::int64_t{item} + 1);
}

} // namespace

void CharRig::wear(FashionCate slot, int item) {
    const auto places = placesOf(slot);
    const std::string_view letter = slot == FashionCate::CATE_CLOTH ? "t" : "i";
    // Item 4 looks for "i5", or "t5" as clothes, and -1 looks for "i0". Without that take the
    // default outfit's item is worn and recorded instead.
    if (!places.front().in(_armature).hasTake(numbered(letter, item)))
        item = InGameConst::DEFAULT_OUTFIT[slot];
    // Recorded before showMouth and showHands run below, since both read the face from here.
    _shown[slot] = item;

    const std::string take = item == NOTHING ? "none" : numbered(letter, item);
    for (const Place& place : places) {
        engine::Armature& part = place.in(_armature);
        // Whether the tool is seen is the business of the takes.
        if (slot != FashionCate::CATE_HAND)
            part.setAlpha(item == NOTHING ? 0 : 1);
        if (slot == FashionCate::CATE_BAND)
            part.play(take);
        else
            part.hold(take);
    }

    if (slot == FashionCate::CATE_CHAR) {
        // Has to follow the loop, which has just set the alpha of all the face bones. Any other
        // face brings the hair back.
        _armature.child("Hair_3").setAlpha(item == WITHOUT_HAIR_3 ? 0 : 1);
        _armature.child("Hair_4").setAlpha(item == WITHOUT_HAIR_4 ? 0 : 1);
        showMouth();
    }
    showHands();
}

void CharRig::prepare(const CharTake& take) {
    // Eyes already in the wanted take run on. A synced take is prepared again by its started
    // event, and playing them anew would set them back to the start.
    if (engine::Armature& eyes = _armature.child("Eyes"); eyes.take() != take.eyes)
        eyes.play(take.eyes);
    _mouth = take.mouth;
    showMouth();
    // Comes before the poses, because pose ends in showHands, which reads this alpha to decide on
    // the grip.
    _armature.child("Stick").setAlpha(take.tool == CharTake::Tool::Shown ? 1 : 0);
    // A take may have been cut short with a foot in the air.
    pose("legLA_legRA");
    // An empty label, as the photo has, leaves the hands as the take before had them.
    pose(take.poses);
}

void CharRig::pose(std::string_view label) {
    while (!label.empty()) {
        // "handLA_legRB" gives "handLA" and drops 7 characters with the separator, then gives
        // "legRB". The last token has no separator, so the removal is capped at what is left.
        const std::string_view token = label.substr(0, label.find('_'));
        applyToken(token);
        label.remove_prefix(std::min(label.size(), token.size() + 1));
    }
    showHands();
}

void CharRig::applyToken(std::string_view token) {
    if (token.size() < 3)
        return;
    // "legRB" splits into "leg", 'R' and 'B'. The length check above also keeps this subtraction
    // from wrapping round.
    const std::string_view limb = token.substr(0, token.size() - 2);
    const char side = token[limb.size()];
    const char letter = token.back();
    if (side != 'L' && side != 'R')
        return;

    // A hand is only noted here, and pose shows both once the whole label is read. A leg is set at
    // once.
    if (limb == "hand" && letter >= 'A' && letter <= 'D') {
        (side == 'L' ? _leftHand : _rightHand) = static_cast<char>(std::tolower(letter));
    } else if (limb == "leg" && (letter == 'A' || letter == 'B')) {
        // The pose goes on the outer armature of each piece, such as "R_leg_1", while wear dresses
        // the ones inside it.
        for (const char* piece : {"_leg_1", "_leg_2", "_leg_3"})
            _armature.child(side + std::string(piece)).hold(std::string{letter});
    }
}

void CharRig::showHands() {
    // A tool counts only when it is worn and the take shows it. _leftHand itself is not changed,
    // so the take's own hand returns once the tool is put away.
    const bool grips = _shown[FashionCate::CATE_HAND] != NOTHING && _armature.child("Stick").alpha() == 1;
    const int face = _shown[FashionCate::CATE_CHAR];
    // Face 4 with a gripped tool holds "ic5" here, and "ia5" on the right while _rightHand is 'a'.
    _armature.child("L_hand_1").hold(numbered(std::string{'i', grips ? 'c' : _leftHand}, face));
    _armature.child("R_hand_1").hold(numbered(std::string{'i', _rightHand}, face));
}

void CharRig::showMouth() {
    engine::Armature& mouth = _armature.child("Mouth");
    const bool chews = _mouth == CHEWING;
    // Other mouths are held by their plain name, whatever the face.
    mouth.hold(chews ? numbered(CHEWING, _shown[FashionCate::CATE_CHAR]) : _mouth);
    if (chews)
        mouth.child("MouthI").play("m1");
}

} // namespace game
