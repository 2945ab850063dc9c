#pragma once

#include "engine/core/Scope.h"
#include "game/cook/CookServices.h"

namespace game {

/// One scene of the cook screen. It is built once, hidden, and run again for every dish: the controller starts it
/// with `init`, it ends itself with one call of `clearScene` or `nextScene`, and the controller then destroys it.
class CookScene : public engine::Sprite {
public:
    explicit CookScene(CookServices& cook) : _cook(cook) { setVisible(false); }

    /// Shows the scene as it was the first time, whatever the last dish left, and starts it.
    virtual void init(int arg) = 0;

    /// Hides the scene and ends all its pending work. It may come at any moment, and twice in a row.
    virtual void destroy() {
        setVisible(false);
        _scope.clear();
    }

protected:
    CookServices& _cook;
    /// Lasts until `destroy`.
    engine::Scope _scope;
};

} // namespace game
