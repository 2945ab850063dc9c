#include "game/manager/AniMgr.h"

#include "game/base/AssetEmbeds_1x.h"
#include "game/base/Assets.h"

#include <array>

namespace game {

void AniMgr::initData(Set set) {
    constexpr std::array NAMES{"Intro", "Char", "Etc", "Cook"};
    const std::string name = NAMES.at(set);
    if (set == INTRO)
        destroyIntro();

    auto& factory = set == INTRO ? _intro : set == COOK ? _cook : _game;
    const auto files = AssetEmbeds_1x::skeletonParts(name);
    const auto parts = engine::TextureAtlas::fromFiles(files.picture, files.xml);
    // The title's is read behind the splash, the game's while the title leaves; the cooking's goes up with the
    // cooking screen's pages.
    if (set != COOK)
        Assets::preload(parts);
    if (!parts.all().empty())
        _parts.at(set) = parts.all().front();
    const std::string skeleton = AssetEmbeds_1x::skeletonXml(name);
    try {
        factory.add(skeleton, parts);
    } catch (const std::exception& damage) {
        throw std::runtime_error("rigs/" + name + ".skeleton.xml: " + damage.what());
    }
}

} // namespace game
