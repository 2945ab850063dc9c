#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "game/base/AdSettings.h"

namespace game {

/// One of the maker's other games in the exit dialog. It is empty, and cannot be tapped, until its picture has
/// arrived; a download that fails is tried five more times. A tap is counted through the dialog's click log.
class ExitIcon : public engine::Image {
public:
    ExitIcon(ExitIconData row, engine::Scope& clickLog);

private:
    void load(int retriesLeft);
    void follow() const;

    ExitIconData _row;
    engine::Scope& _clickLog;
    engine::Scope _scope;
};

} // namespace game
