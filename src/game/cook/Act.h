#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "engine/motion/Ease.h"
#include "game/base/Effect.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class DisplayObject;
}

namespace game {

class ActRunner;

/// One thing that the player does in a step. Gestures.h makes the usual ones; any other is a name and a function that
/// starts its work in the runner's scope and, sooner or later, calls the runner's `finish`.
struct Act {
    struct Entrance {
        engine::DisplayObject* prop = nullptr;
        engine::Point to;
        engine::Ease ease = engine::Ease::QuadOut;
    };

    std::string_view name;
    std::function<void(ActRunner&)> arm;
    std::function<void()> prepare;
    std::optional<Entrance> entrance;
    std::optional<Effect> touchSound = SOUND_TOUCH;
    engine::Seconds pause = 0.5s;

    /// Runs when the act's turn comes, before anything else.
    [[nodiscard]] Act preparedBy(std::function<void()> setUp) && {
        prepare = std::move(setUp);
        return std::move(*this);
    }

    /// Shows a prop sliding in from the right. The act is armed once it has arrived.
    [[nodiscard]] Act slidingIn(engine::DisplayObject* prop, engine::Point to,
                                engine::Ease ease = engine::Ease::QuadOut) && {
        entrance = Entrance{prop, to, ease};
        return std::move(*this);
    }

    /// What a touch sounds like as it begins; none for silence.
    [[nodiscard]] Act sounding(std::optional<Effect> effect) && {
        touchSound = effect;
        return std::move(*this);
    }

    /// The time between this act's end and the next one's turn.
    [[nodiscard]] Act thenWait(engine::Seconds time) && {
        pause = time;
        return std::move(*this);
    }
};

} // namespace game
