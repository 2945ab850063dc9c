#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"
#include "engine/render/Bitmap.h"
#include "game/base/Single.h"
#include "game/objects/ani/CharRig.h"
#include "game/objects/ani/CharTakes.h"

namespace game {

/// The one avatar, which every screen borrows and which also plays friends and customers. It keeps the player's
/// outfit apart from whatever it shows for the moment, moves from take to take, answers touches and sits for its own
/// thumbnail. Its origin lies between its feet.
class CharAni : public engine::Sprite, public Single<CharAni> {
public:
    using enum CharScene;
    using enum CharAniType;
    using enum FashionCate;

    CharAni();

    /// For a screen that has just taken the avatar in: shows it, in the outfit of the player data.
    void init(CharScene scene);
    /// Changes the touch zones and the take, and leaves the outfit alone.
    void initSceneAni(CharScene scene);

    /// With `sync` the take's face and hands show in this very frame, and otherwise in the next.
    void ani(CharAniType take, bool sync = false);
    /// The same, unless the take is the current one. True when it started.
    bool playAni(CharAniType take, bool sync = false);
    [[nodiscard]] CharAniType currentTake() const { return _take; }

    /// Stores an outfit and puts it on; none is the default one.
    void parseObj(const std::optional<DorvaObj>& outfit);
    void changeResetFashion() { parseObj(std::nullopt); }
    [[nodiscard]] DorvaObj returnSaveObj() const { return _stored; }
    [[nodiscard]] int getCateFashion(FashionCate slot) const { return _stored[slot]; }
    /// Taking the earrings off takes the bracelet off too.
    void changeOneFashion(FashionCate slot, int item, bool store = true);
    /// Back into the stored outfit.
    void changeAllFashion() { changeAllFriendFashion(_stored); }
    /// These two only show an outfit. The customers are 0 to 5.
    void changeAllFriendFashion(const DorvaObj& outfit = InGameConst::DEFAULT_OUTFIT);
    void changeCusFashion(int look);
    [[nodiscard]] const DorvaObj& shownFashion() const { return _rig.shown(); }

    /// A framed portrait of 98 x 95, captured from the stage once and then kept until it is forced.
    const engine::Bitmap& getCharThumb(bool force = false);
    /// Empty until a thumbnail has been taken.
    [[nodiscard]] std::string getCharThumbPng() const;

private:
    void addTouchZone(engine::Rect area, CharAniType reaction);
    [[nodiscard]] bool heeds(CharAniType reaction) const;
    void react(CharAniType reaction);
    void followTake();
    [[nodiscard]] CharAniType idleTake() const;
    [[nodiscard]] engine::Bitmap takeThumbnail();

    std::shared_ptr<engine::Armature> _armature;
    CharRig _rig;
    engine::DisplayObject* _backdrop = nullptr;
    DorvaObj _stored = InGameConst::DEFAULT_OUTFIT;
    CharScene _scene = SCENE_DEFAULT;
    CharAniType _take = ANI_D1;
    int _repeatedTaps = 0;
    std::optional<engine::Bitmap> _thumbnail;
    engine::Scope _scope;
};

} // namespace game
