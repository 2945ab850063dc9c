#pragma once

#include "engine/skeleton/ArmatureFactory.h"
#include "game/base/Single.h"

namespace game {

/// The three factories that armatures are built from: the title's, the game's and the cooking's.
class AniMgr : public Single<AniMgr> {
public:
    enum Set { INTRO, CHAR, ETC, COOK };

    /// CHAR and ETC both go into the game's factory.
    void initData(Set set);
    void destroyIntro() { _intro = {}; }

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
};

} // namespace game
