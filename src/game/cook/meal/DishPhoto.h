#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/Bitmap.h"

namespace game {

/// Photographs the table as the stage shows it now, with the cook's portrait and the game's name on the picture.
/// The picture is put together on top of the scene, which is left as it was.
[[nodiscard]] engine::Bitmap takeDishPhoto(engine::Sprite& scene, const engine::Bitmap& portrait);

} // namespace game
