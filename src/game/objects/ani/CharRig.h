#pragma once

#include "game/custom/InGameConst.h"

#include <string>
#include <string_view>

namespace engine {
class Armature;
}

namespace game {

struct CharTake;

/// Knows the bones of the armature "dorva": it puts items on them and sets the face, the hands and the legs. It keeps
/// only what is shown, so a customer, a friend or a preview has its own skin and its own grip.
class CharRig {
public:
    explicit CharRig(engine::Armature& armature) : _armature(armature) {}

    /// An item that has no picture shows the slot's default.
    void wear(FashionCate slot, int item);
    [[nodiscard]] const DorvaObj& shown() const { return _shown; }

    /// Sets the face, the tool and the poses that a take starts with.
    void prepare(const CharTake& take);
    /// Applies the tokens of a label such as "handLA_legRB". Unknown ones do nothing.
    void pose(std::string_view label);

private:
    void applyToken(std::string_view token);
    void showHands();
    void showMouth();

    engine::Armature& _armature;
    DorvaObj _shown = InGameConst::DEFAULT_OUTFIT;
    std::string _mouth = "i1";
    char _leftHand = 'a'; ///< As the take asks; a tool in the hand closes it whatever this says.
    char _rightHand = 'a';
};

} // namespace game
