/*
 * Runs the washing step as three acts: drag the bowl into the sink, rub it, drag it out. The bowl
 * changes its place in the display tree as it goes: putInSink() makes it a child of the sink so
 * that water and tap cover it, and it is brought to the front whenever it has to move freely. The
 * two particle systems make the running water and are switched by waterOn() and waterOff() around
 * the rubbing.
 */
#include "game/cook/step/ActWash.h"

#include "game/base/Assets.h"
#include "game/cook/Gestures.h"
#include "game/cook/Props.h"
#include "game/cook/material/ChangeObj.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr Text LINE{.ko = "과일을\n씻어보자!", .en = "Let's wash\n the fruit.", .ja = "果物を\n洗ってみよう."};
constexpr Point BESIDE_SINK{420, 325};
constexpr Point IN_SINK{240, 505};
constexpr int RUBS = 200;

} // namespace

ActWash::ActWash(CookServices& cook) : CookStep(cook), _sink(add<Sprite>()) {
    const auto& atlas = Assets::getAtlasCook2();
    // Whatever is put in the sink sprite, water and bowl included, is cut off outside this
    // rectangle.
    _sink->setClipRect(Rect{0, 297, 480, 490});
    addProp(*_sink, atlas, "sink", {240, 547});
    _water = {addWater("ParticleConfigWash", {240, 395}), addWater("ParticleConfigWash2", {240, 515})};
    addProp(*_sink, atlas, "faucet", {240, 347});
    addProp(*this, atlas, "sinkC", {242, 680});

    // The fruit is added between the back and the front of the bowl, so it appears to lie inside.
    _bowl = add<Sprite>();
    addCentred(*_bowl, {}, atlas.texture("washBowlB0000"));
    _fruit = addAt<ChangeObj>(*_bowl, {0, 10}, atlas.textures("washBowlMat0"));
    addCentred(*_bowl, {0, 83}, atlas.texture("washBowlF0000"));
}

ParticleSystem* ActWash::addWater(std::string_view description, Point emitter) {
    const auto water = Assets::particles(description, Assets::getAtlasPng().texture("eatPs0000"));
    water->setEmitter(emitter);
    _sink->addChild(water);
    // The sink's child list shares ownership, so the raw pointer stays good after the local one
    // goes, for as long as the water remains a child of the sink.
    return water.get();
}

void ActWash::init(int /*type*/) {
    _cook.showBubble(LINE);
    // An earlier run may have left the bowl under the water inside the sink.
    bringToFront(*_bowl);
    _bowl->setVisible(false);
    _fruit->init();

    const Drag in{.prop = _bowl, .home = BESIDE_SINK, .arrived = closeTo(IN_SINK), .hint = {{340, 405}, 145}};
    const Rub clean{.on = _bowl, .moves = RUBS, .hintAt = {240, 525}, .onRub = [this](int count) {
                        // Rubs 1 to 199 pass 0.005 and the 200th passes 1, so the end of the
                        // change does not hang on adding up small fractions.
                        _fruit->overlap(count == RUBS ? 1 : 1.0F / RUBS);
                        if (count % 30 == 0)
                            _cook.soundWhisk();
                    }};
    // Grabbing lifts the bowl above the tap; if it is let go too far right, putInSink() returns it
    // to its layer and place.
    const Drag out{.prop = _bowl,
                   .home = IN_SINK,
                   .arrived = leftOf(120),
                   .hint = {{140, 405}, 205},
                   .onGrab = [this] { bringToFront(*_bowl); },
                   .onMiss = [this] { putInSink(); }};
    play({
        drag("addMat", in, [this] { putInSink(); })
            .slidingIn(_bowl, BESIDE_SINK)
            .sounding(SOUND_TOUCH_MAT)
            .thenWait(0.1s),
        rub("wash", clean, [this] { waterOff(); }).preparedBy([this] { waterOn(); }).sounding(SOUND_TOUCH_MAT),
        drag("removeMat", out,
             [this] {
                 putAside(_scope, *_bowl, {70, 325});
             })
            .sounding(SOUND_TOUCH_MAT)
            .thenWait(1s),
    });
}

void ActWash::destroy() {
    CookStep::destroy();
    // The step may end while the tap is running, so the drops are cleared at once instead of being
    // left to run out.
    for (ParticleSystem* water : _water)
        water->clear();
    _fruit->destroy();
}

void ActWash::putInSink() {
    // Index 0 is the picture of the sink, and the particle systems and the faucet come after it.
    _sink->addChildAt(_bowl->shared_from_this(), 1); // Under the water and the tap.
    // The sink sprite is added without a position of its own, so the same coordinates serve in
    // either parent.
    _bowl->setPosition(IN_SINK);
}

void ActWash::waterOn() {
    for (ParticleSystem* water : _water)
        water->start();
    _cook.playSound(SOUND_WASH_WATER_START, SoundMgr::RUNNING);
}

void ActWash::waterOff() {
    // A start limited to a tenth of a second replaces the open-ended one from waterOn(), so the
    // flow ends by itself.
    for (ParticleSystem* water : _water)
        water->start(0.1s);
    _cook.stopSound();
    playSound(SOUND_WASH_WATER_END);
}

} // namespace game
