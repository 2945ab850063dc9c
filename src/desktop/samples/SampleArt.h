#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
class TextField;
}

namespace desktop {

/// The pictures of the sample ads, offerwall and store, loaded on first use.
const engine::TextureAtlas& sampleArt();

/// Adds a heading on a ribbon.
void addRibbon(engine::Sprite& parent, engine::Point centre, std::string_view title);
/// Adds plain words, which shrink to fit their box.
engine::TextField* addWords(engine::Sprite& parent, engine::Point centre, engine::Size box, std::string_view words,
                            float size);
/// Adds white words with an outline, for a busy or a dark ground.
engine::TextField* addLabel(engine::Sprite& parent, engine::Point centre, engine::Size box, std::string_view words,
                            float size);

} // namespace desktop
