#pragma once

#include "game/base/Single.h"

#include <string>

namespace game {

/// Where the game's two servers are: scheme and host, with no slash at the end.
struct Servers {
    std::string game;
    std::string upload;
};

/// One run of the game on the running engine, from its construction to its destruction.
class Main {
public:
    explicit Main(const Servers& servers);
    ~Main();

private:
    Singles _singles;
};

} // namespace game
