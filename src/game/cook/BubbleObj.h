#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "game/base/Text.h"

#include <span>

namespace engine {
class TextField;
}

namespace game {

/// The speech bubble beside the avatar. It grows out of its origin with a step's instruction or a customer's line, and
/// shrinks back into it.
class BubbleObj : public engine::Sprite {
public:
    BubbleObj();

    /// An empty line changes nothing.
    void show(std::string_view line);
    /// A customer's line, picked at random: an order, a word of waiting, or praise.
    void order();
    void wait();
    void good2();

    /// Shrinks the bubble away, unless it is still growing or already shrinking.
    void hide();
    void destroy() { setVisible(false); }

private:
    void showOneOf(std::span<const Text> lines);

    engine::Sprite* _layer;
    engine::TextField* _text;
    engine::Scope _scope;
};

} // namespace game
