#pragma once

#include "game/cook/material/Shaker.h"

namespace game {

/// A tube or bottle from which sauce is shaken. Its type says how far its nozzle reaches.
class SauceObj : public Shaker {
public:
    enum Type { TYPE_TUBE, TYPE_BOTTLE, TYPE_POT, TYPE_VINEGAR };

    SauceObj(CookServices& cook, Type type, std::string_view textureName);

    void init(CallBackFunc report, engine::Colour rgb, int frame = 0) { offer(std::move(report), rgb, frame); }
};

} // namespace game
