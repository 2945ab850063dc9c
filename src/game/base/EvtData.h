#pragma once

#include "game/base/BoardData.h"

namespace game {

/// A letter in the hub's post box.
struct EvtData {
    enum class Type { King };

    Type type = Type::King;
    BoardData dat; ///< The day's winning entry.
};

} // namespace game
