/*
 * Loads pictures and atlases by name on first request and hands out references to the kept copies.
 * The getters all go through one lookup, which builds an atlas from its picture and XML if the
 * store lacks it. The store is a `Single`, so what it keeps goes when the run ends. `create` and
 * `getBitmap` bypass it and read the file at each call.
 */
#include "game/base/Assets.h"

#include "engine/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Bitmap.h"
#include "game/base/AssetEmbeds_1x.h"
#include "game/base/Single.h"

#include <array>
#include <map>

namespace game::Assets {

using engine::Texture;
using engine::TextureAtlas;

namespace {

struct Store : Single<Store> {
    // The keys are views that own no text, so a name must outlive its entry. The getters pass
    // string literals, which do.
    std::map<std::string_view, TextureAtlas> atlases;
    // The transparent comparison lets `find` take a view without building a string. Map nodes
    // don't move, so references handed out survive later insertions.
    std::map<std::string, Texture, std::less<>> textures;
    std::string particlesXml;
};

const TextureAtlas& atlas(std::string_view name) {
    auto& atlases = Store::getInstance().atlases;
    if (!atlases.contains(name)) {
        const auto files = AssetEmbeds_1x::atlas(name);
        atlases.emplace(name, TextureAtlas::fromFiles(files.picture, files.xml));
    }
    return atlases.at(name);
}

bool driverWorksInSoftware() {
    std::string description = engine::runtime().driverDescription();
    // The cast to unsigned char is needed because `tolower` is undefined for negative values other
    // than EOF.
    for (char& letter : description)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return description.find("software") != std::string::npos;
}

} // namespace

const TextureAtlas& getIntro() {
    return atlas("Intro");
}
const TextureAtlas& getAtlas() {
    return atlas("Game1");
}
const TextureAtlas& getBoard() {
    return atlas("Board");
}
const TextureAtlas& getDorva() {
    return atlas("Dorva");
}
const TextureAtlas& getPopup() {
    return atlas("Popup1");
}
const TextureAtlas& getPopup2() {
    return atlas("Popup2");
}
const TextureAtlas& getAtlasPng() {
    return atlas("Png");
}
const TextureAtlas& getAtlasCook() {
    return atlas("Cook1");
}
const TextureAtlas& getAtlasCook2() {
    return atlas("Cook2");
}
const TextureAtlas& getAtlasFurther1() {
    return atlas("Further1");
}
const TextureAtlas& getAtlasFurther2() {
    return atlas("Further2");
}
const TextureAtlas& getAtlasFurther3() {
    return atlas("Further3");
}
const TextureAtlas& getAtlasDeco() {
    return atlas("Deco");
}
const TextureAtlas& getAtlasTable() {
    return atlas("Table");
}
const TextureAtlas& getAtlasBg() {
    return atlas("Bg");
}
const TextureAtlas& getAdfree() {
    return atlas("Adfree");
}

void preload(const TextureAtlas& atlas) {
    // The atlas is built from one picture, so its first region stands for the whole page. An atlas
    // without regions has no front to take.
    if (!atlas.all().empty())
        engine::runtime().preload(atlas.all().front());
}

void removeTextureAtlas(ScreenAtlas atlas) {
    // The order must match `ScreenAtlas`, whose value is the index: `Dorva` is 2 and picks
    // "Dorva". Erasing ends any reference the getter gave out; the next call loads the atlas
    // again.
    constexpr std::array NAMES{"Intro", "Board", "Dorva"};
    Store::getInstance().atlases.erase(NAMES.at(static_cast<std::size_t>(atlas)));
}

const Texture& getTexture(std::string_view name) {
    auto& textures = Store::getInstance().textures;
    if (const auto kept = textures.find(name); kept != textures.end())
        return kept->second;
    return textures.emplace(name, create(name)).first->second;
}

Texture create(std::string_view name) {
    return Texture::fromFile(AssetEmbeds_1x::picturePath(name));
}

engine::Bitmap getBitmap(std::string_view name) {
    return create(name).toBitmap();
}

std::shared_ptr<engine::ParticleSystem> particles(std::string_view description, Texture picture) {
    std::string& xml = Store::getInstance().particlesXml;
    // Empty means not read yet, so the file is read for the first emitter and shared by later
    // ones.
    if (xml.empty())
        xml = AssetEmbeds_1x::particlesXml();
    auto config = engine::ParticleConfig::fromXml(xml, description);
    if (driverWorksInSoftware())
        config.count = 0;
    return std::make_shared<engine::ParticleSystem>(config, std::move(picture));
}

} // namespace game::Assets
