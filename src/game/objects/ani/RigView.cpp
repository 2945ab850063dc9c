/*
 * Keeps an armature's visibility and clock together: ani turns both on and destroy both off.
 */
#include "game/objects/ani/RigView.h"

namespace game {

RigView::RigView(const engine::ArmatureFactory& factory, std::string_view armature)
    : _armature(factory.build(armature)) {
    addChild(_armature);
    setVisible(false);
}

void RigView::ani(std::string_view take) {
    setVisible(true);
    _armature->setOnClock(true);
    _armature->play(take);
}

// The armature is kept, so ani can show it again.
void RigView::destroy() {
    setVisible(false);
    _armature->setOnClock(false);
}

} // namespace game
