#pragma once

#include "engine/skeleton/ArmatureFactory.h"
#include "game/base/Single.h"

#include <array>

namespace game {

/// The three factories that armatures are built from: the title's, the game's and the cooking's.
class AniMgr : public Single<AniMgr> {
public:
    enum Set { INTRO, CHAR, ETC, COOK };

    /// CHAR and ETC both go into the game's factory.
    void initData(Set set);
    void destroyIntro() {
        _intro = {};
        _parts[INTRO] = {};
    }
    /// The page that a set's parts are drawn from; empty until the set is read.
    [[nodiscard]] const engine::Texture& partsOf(Set set) const { return _parts.at(set); }

    [[nodiscard]] const engine::ArmatureFactory& getFactoryIntro() const { return _intro; }
    [[nodiscard]] const engine::ArmatureFactory& getFactory() const { return _game; }
    [[nodiscard]] const engine::ArmatureFactory& getFactoryCook() const { return _cook; }

    /// The one avatar, made on first use. It lives on a higher floor, so its users name its type.
    template <typename Avatar>
    static std::shared_ptr<Avatar> getChar() {
        return Avatar::share();
    }

private:
    engine::ArmatureFactory _intro;
    engine::ArmatureFactory _game;
    engine::ArmatureFactory _cook;
    std::array<engine::Texture, COOK + 1> _parts;
};

} // namespace game
