/*
 * Drives one armature through its takes and leaves the looks to a CharRig. ani looks up a take's
 * settings, plays it and speaks its voice; the started event then sets face, tool and hands, frame
 * events change the pose, and the completed event picks the next take in followTake. Touches on
 * three zones pass through heeds and react into the same ani. The stored outfit is kept apart from
 * the one on the rig, so a friend or customer can be shown and the player's own put back.
 */
#include "game/objects/ani/CharAni.h"

#include "engine/core/Random.h"
#include "engine/display/Quad.h"
#include "engine/render/Codec.h"
#include "engine/skeleton/Armature.h"
#include "game/base/Assets.h"
#include "game/manager/AniMgr.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SoundMgr.h"
#include "game/util/ZarnUtil.h"

namespace game {

namespace {

constexpr float RIG_SCALE = 1.2F;
constexpr int REPEATS_THAT_ANNOY = 3;

// The row is the look given to changeCusFashion, and the columns are the slots in the order of
// FashionCate.
constexpr auto CUSTOMERS = std::to_array<DorvaObj>({
    {{15, 26, 27, 19, -1, 16, 19}},
    {{16, 27, 28, 20, -1, 17, 20}},
    {{17, 28, 29, 21, -1, 18, 21}},
    {{18, 29, 30, 22, -1, 19, 22}},
    {{19, 30, 31, 23, -1, 20, 23}},
    {{20, 31, 32, 24, -1, 21, 24}},
});

/// Each of the voices has one chance in `odds`; the rest is silence.
void maybeSay(std::initializer_list<Effect> voices, int odds) {
    // One draw decides both the voice and the silence: with three voices and odds of 10, 0 to 2
    // pick a voice and 3 to 9 say nothing. Odds equal to the number of voices, as for Cheer, leave
    // no silence.
    if (const int drawn = dice().below(odds); drawn < std::ssize(voices))
        playSound(std::data(voices)[drawn]);
}

void say(CharTake::Voice voice) {
    switch (voice) {
    case CharTake::Voice::Cross: playSound(SOUND_TASTE_BAD1); break;
    case CharTake::Voice::Cheer: maybeSay({SOUND_TASTE_GOOD0, SOUND_TASTE_GOOD1}, 2); break;
    case CharTake::Voice::Eating: maybeSay({SOUND_DORVA_EAT0, SOUND_DORVA_EAT1, SOUND_DORVA_EAT2}, 6); break;
    case CharTake::Voice::None: break;
    }
}

} // namespace

CharAni::CharAni() : _armature(AniMgr::getInstance().getFactory().build("dorva")), _rig(*_armature) {
    _backdrop = add<engine::Quad>(engine::Size{86, 82}, engine::Colour::rgb(0x009EBA));
    _backdrop->setPosition(-43, -142);
    _backdrop->setTouchable(false);
    _backdrop->setVisible(false);

    addChild(_armature);
    _armature->setScale(RIG_SCALE);
    _armature->setTouchable(false);
    _scope.on(_armature->started, [this](std::string_view) { _rig.prepare(CharTake::of(_take)); });
    _scope.on(_armature->frameEvent, [this](std::string_view label) { _rig.pose(label); });
    _scope.on(_armature->completed, [this](std::string_view) { followTake(); });

    // The zones meet without overlapping: the head from -334 to -174, the body to -74 and the legs
    // to 6, just below the origin.
    addTouchZone({-85, -334, 170, 160}, ANI_ACT_HEAD1);
    addTouchZone({-85, -174, 170, 100}, ANI_ACT_BODY1);
    addTouchZone({-85, -74, 170, 80}, ANI_ACT_LEG1);

    changeResetFashion();
    setVisible(false);
}

void CharAni::init(CharScene scene) {
    initSceneAni(scene);
    _armature->setOnClock(true);
    setVisible(true);
    _repeatedTaps = 0;
    parseObj(DataMgr::getInstance().getDorvaObj());
}

void CharAni::initSceneAni(CharScene scene) {
    _scene = scene;
    ani(scene == SCENE_EAT ? ANI_EAT_READY : idleTake(), true);
}

void CharAni::ani(CharAniType take, bool sync) {
    const CharTake& settings = CharTake::of(take);
    // Set before play, as the started listener prepares the rig from _take and not from the name
    // it is given.
    _take = take;
    _armature->play(settings.name);
    if (sync)
        _rig.prepare(settings);
    say(settings.voice);
}

bool CharAni::playAni(CharAniType take, bool sync) {
    // _take stays set after its take has ended, so a finished ANI_EAT_READY is not started again
    // either.
    if (take == _take)
        return false;
    ani(take, sync);
    return true;
}

void CharAni::followTake() {
    switch (CharTake::of(_take).then) {
    case CharTake::Then::Fidget:
        // The second draw is made only when the first fails: ANI_D2 has 0.1, ANI_D3 has 0.9 x 0.1
        // = 0.09 and ANI_D1 the remaining 0.81.
        if (dice().chance(0.1))
            ani(ANI_D2);
        else
            ani(dice().chance(0.1) ? ANI_D3 : ANI_D1);
        break;
    case CharTake::Then::Idle: ani(idleTake()); break;
    case CharTake::Then::WaitForFood: ani(ANI_EAT_READY); break;
    case CharTake::Then::Nothing: break;
    }
}

CharAniType CharAni::idleTake() const {
    if (_scene != SCENE_COOK)
        return ANI_D1;
    return dice().chance(0.5) ? ANI_COOK_READY1 : ANI_COOK_READY2;
}

void CharAni::addTouchZone(engine::Rect area, CharAniType reaction) {
    auto* zone = add<engine::Quad>(engine::Size{area.width, area.height});
    zone->setPosition(area.x, area.y);
    zone->setAlpha(0);
    _scope.on(zone->touched, [this, reaction](const engine::Touch& touch) {
        if (touch.began() && heeds(reaction))
            react(reaction);
    });
}

bool CharAni::heeds(CharAniType reaction) const {
    // An annoyed avatar must finish ANI_ACT_HEAD2 before it heeds another touch.
    if (_scene == SCENE_EAT || _take == ANI_ACT_HEAD2)
        return false;
    if (reaction != ANI_ACT_HEAD1)
        return _scene != SCENE_COOK;
    // The head answers while cooking too, but must not cut short the takes that end a dish.
    return _take != ANI_COOK_CLEAR1 && _take != ANI_COOK_CLEAR2 && _take != ANI_COOK_COMPLETE;
}

void CharAni::react(CharAniType reaction) {
    // A tap is a repeat only while its reaction is still the current take. Four quick taps count
    // 0, 1, 2 and 3, so the fourth plays ANI_ACT_HEAD2.
    _repeatedTaps = _take == reaction ? _repeatedTaps + 1 : 0;
    ani(_repeatedTaps >= REPEATS_THAT_ANNOY ? ANI_ACT_HEAD2 : reaction);
    maybeSay({SOUND_HIT_DORVA0, SOUND_HIT_DORVA1, SOUND_HIT_DORVA2}, 10);
    playSound(SOUND_HIT);
}

void CharAni::parseObj(const std::optional<DorvaObj>& outfit) {
    _stored = outfit.value_or(InGameConst::DEFAULT_OUTFIT);
    changeAllFashion();
}

void CharAni::changeOneFashion(FashionCate slot, int item, bool store) {
    if (store)
        _stored[slot] = item;
    _rig.wear(slot, item);
    // The bracelet follows with the same `store`, so a mere preview leaves both stored items
    // alone. The inner call has another slot and goes no deeper.
    if (slot == FashionCate::CATE_EAR && item == -1)
        changeOneFashion(FashionCate::CATE_BAND, -1, store);
}

// Goes straight to the rig: _stored is untouched, and the rule that ties the bracelet to the
// earrings does not apply.
void CharAni::changeAllFriendFashion(const DorvaObj& outfit) {
    for (std::size_t slot = 0; slot < outfit.size(); ++slot)
        _rig.wear(static_cast<FashionCate>(slot), outfit[slot]);
}

void CharAni::changeCusFashion(int look) {
    if (look >= 0 && look < std::ssize(CUSTOMERS))
        changeAllFriendFashion(CUSTOMERS.at(static_cast<std::size_t>(look)));
}

const engine::Bitmap& CharAni::getCharThumb(bool force) {
    // A change of outfit does not renew the picture. The reference returned is to the member, so a
    // later forced call changes what its holder sees.
    if (force || !_thumbnail)
        _thumbnail = takeThumbnail();
    return *_thumbnail;
}

std::string CharAni::getCharThumbPng() const {
    return _thumbnail ? engine::encodePng(*_thumbnail) : std::string{};
}

engine::Bitmap CharAni::takeThumbnail() {
    _backdrop->setVisible(true);
    _armature->setScale(0.5F);
    // Synced because the capture follows in this same frame, before the started event could be
    // relied on for the face.
    ani(ANI_PHOTO, true);

    // An unscaled backdrop of 86 x 82 placed at 6, 6 leaves 6 at the right and 7 below for the
    // frame drawn over it.
    engine::Bitmap picture(98, 95);
    // The avatar alone: a busy indicator, pop-up or hint over it would go out to every player with the look.
    picture.copyPixels(ZarnUtil::ObjectCapture(*this, _backdrop->stageBounds()), 6, 6);
    picture.draw(Assets::getBitmap("BitmapImg1"), 0, 0);

    _backdrop->setVisible(false);
    _armature->setScale(RIG_SCALE);
    // The earlier take is not resumed, so a scene that needs another one has to start it
    // afterwards.
    ani(ANI_D1);
    return picture;
}

} // namespace game
