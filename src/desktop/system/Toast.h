#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <deque>
#include <string>

namespace desktop {

/// Short notes that show above the banner strip, one after the other, and fade by themselves. Touches pass through.
class Toast : public engine::Sprite {
public:
    static void show(std::string text);

private:
    void showNext();

    std::deque<std::string> _texts; ///< The first is on show.
    engine::Scope _scope;
};

} // namespace desktop
