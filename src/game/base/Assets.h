#pragma once

#include "engine/render/TextureAtlas.h"

#include <memory>

namespace engine {
class Bitmap;
class ParticleSystem;
} // namespace engine

/// The lookup through which the game gets its pictures. Each is made when it is first asked for and then kept for the
/// run; only the atlases of the title, the board and the wardrobe are given back, when their screens are left.
namespace game::Assets {

const engine::TextureAtlas& getIntro();
/// The game's interface: hub, top bar and friends' kitchens.
const engine::TextureAtlas& getAtlas();
const engine::TextureAtlas& getBoard();
const engine::TextureAtlas& getDorva();
const engine::TextureAtlas& getPopup();
const engine::TextureAtlas& getPopup2();
/// The pictures of particles.
const engine::TextureAtlas& getAtlasPng();
const engine::TextureAtlas& getAtlasCook();
const engine::TextureAtlas& getAtlasCook2();
/// The further steps' pictures, in three pages that are decoded only when a further step is first built.
const engine::TextureAtlas& getAtlasFurther1();
const engine::TextureAtlas& getAtlasFurther2();
const engine::TextureAtlas& getAtlasFurther3();
const engine::TextureAtlas& getAtlasDeco();
const engine::TextureAtlas& getAtlasTable();
const engine::TextureAtlas& getAtlasBg();
const engine::TextureAtlas& getAdfree();

/// Has the pixels decoded now, while something covers the screen, so that the first sight of them costs no frame.
void preload(const engine::TextureAtlas& atlas);

enum class ScreenAtlas { Intro, Board, Dorva };
/// The pixels go with the last picture that shows them.
void removeTextureAtlas(ScreenAtlas atlas);

/// A single picture, kept.
const engine::Texture& getTexture(std::string_view name);
/// A single picture for the caller alone, which goes when the caller drops it.
[[nodiscard]] engine::Texture create(std::string_view name);
[[nodiscard]] engine::Bitmap getBitmap(std::string_view name);

/// An emitter by its description's name, such as "ParticleConfigUnlock". Where the graphics driver says that it
/// works in software there are no particle effects: the emitter is there, so that nobody has to ask, and stays empty.
[[nodiscard]] std::shared_ptr<engine::ParticleSystem> particles(std::string_view description, engine::Texture picture);

} // namespace game::Assets
