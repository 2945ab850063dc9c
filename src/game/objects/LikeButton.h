#pragma once

#include "engine/display/Button.h"
#include "engine/render/TextureAtlas.h"
#include "game/base/Text.h"

namespace game {

/// A like button in the player's language. Its sequence holds three ready pictures and then three used ones.
class LikeButton : public engine::Button {
public:
    explicit LikeButton(const engine::TextureAtlas& atlas, std::string_view sequence = "likeBtn")
        : Button(atlas.texture(localised(sequence))), _ready(atlas.texture(localised(sequence))),
          _used(atlas.texture(localised(sequence, 3))) {}

    /// Only changes the picture: whether a press counts is the owner's matter.
    void setUsed(bool used) { setUpState(used ? _used : _ready); }

private:
    engine::Texture _ready;
    engine::Texture _used;
};

} // namespace game
