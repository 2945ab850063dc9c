#pragma once

#include "game/screens/InScreen.h"

namespace game {

class BgObj;
class CookObj;

/// The cook screen: the player's kitchen, raised to look over the counter, the avatar behind that counter, and the
/// cooking controller, which is built on the first visit.
class InCook : public InScreen {
public:
    explicit InCook(BgObj& room) : _room(room) {}

    void initialize() override;
    void disposeTemporarily() override;

private:
    BgObj& _room;
    CookObj* _cookObj = nullptr;
};

} // namespace game
