#pragma once

#include "game/cook/material/Shaker.h"

namespace game {

/// A shaker of dry seasoning.
class PowderSObj : public Shaker {
public:
    enum Kind { SUGAR, SALT, BAKING, PEPPER, PARSLEY, CHEESE, SESAME, CANDY, HOTPEPPER, CINNAMON, BSUGAR };

    PowderSObj(CookServices& cook, Kind kind);

    void init(CallBackFunc report);

private:
    Kind _kind;
};

} // namespace game
