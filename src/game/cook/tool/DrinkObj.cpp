/*
 * Shows a cup in which the level of a drink rises, with one particle system for the stream and one
 * for the bubbles. The level is a tall clip that slides up inside a pixel mask, and the ice is
 * left to PhisicsIce, to which the ice calls are passed on. init() empties the cup and sets the
 * picture and stream colour for the kind.
 */
#include "game/cook/tool/DrinkObj.h"

#include "engine/display/PixelMask.h"
#include "engine/particles/ParticleSystem.h"
#include "game/base/Assets.h"
#include "game/cook/tool/PhisicsIce.h"
#include "game/util/Layout.h"

#include <array>

namespace game {

using namespace engine;

namespace {

// In the order of the kinds. The yellow and the orange pour alike.
constexpr std::array<Colour, DrinkObj::BLUE + 1> colorArr{{
    {1, 0, 0.2F, 0.6F},
    {1, 0.6F, 0, 0.6F},
    {0.7F, 0, 1, 0.6F},
    {0, 0.6F, 0, 0.6F},
    {1, 0.6F, 0, 0.6F},
    {0, 0.6F, 1, 0.6F},
}};

const TextureAtlas& atlas() {
    return Assets::getAtlasFurther3();
}

ParticleSystem* addParticles(Sprite& parent, std::string_view description, std::string_view picture, Point emitter) {
    const auto system = Assets::particles(description, Assets::getAtlasPng().texture(picture));
    system->setEmitter(emitter);
    system->setTouchable(false);
    parent.addChild(system);
    // The parent holds the system as a child, so the plain pointer can be kept after the local
    // handle is gone.
    return system.get();
}

} // namespace

DrinkObj::DrinkObj() {
    add<Image>(atlas().texture("cupB0000"));
    _phisics = add<PhisicsIce>();
    auto* canvasPm = untouchable(addAt<PixelMask>(*this, {16, 27}, atlas().texture("drinkMask0000")));
    _drink = canvasPm->add<Clip>(atlas().textures("drink"));
    _ps = addParticles(*this, "ParticleConfigDrink", "oilPs0000", {77, -40});
    _bPs = addParticles(*this, "ParticleConfigDrink_bubble", "bubblePs0000", {77, 140});
    untouchable(addAt(*this, {0, 25}, atlas().texture("cupF0000")));
    setVisible(false);
}

void DrinkObj::init(int kind) {
    // Kinds run from 0 to 5. A kind of 7 or -1 becomes 0, which also keeps the lookup in colorArr
    // within bounds.
    const int known = kind >= RED && kind <= BLUE ? kind : RED;
    setVisible(true);
    _drink->setCurrentFrame(known);
    addDrink(0);
    _ps->clear();
    _bPs->clear();
    _ps->setColour(colorArr.at(static_cast<std::size_t>(known)));
    _phisics->init();
}

void DrinkObj::destroy() {
    setVisible(false);
    _phisics->destroy();
    _ps->clear();
    _bPs->clear();
}

void DrinkObj::addIce() {
    _phisics->add(atlas().texture("ice0000"));
}

void DrinkObj::addDrink(float fraction) {
    // For a height of 200, a fraction of 0 puts the clip at 200, 0.25 at 150 and 1 at 0, where it
    // fills the mask.
    _drink->setY(_drink->height() * (1 - fraction));
    // An exact comparison: the bubbles wait for a call with 1 itself, not a value close to it.
    if (fraction == 1)
        _bPs->start();
}

void DrinkObj::startDrink() {
    _ps->start();
}

void DrinkObj::stopDrink() {
    // Replaces the endless stream with a very short one. There is no clear() here, so drops
    // already falling are not wiped away.
    _ps->start(0.01s);
}

void DrinkObj::phisicMove(Point offset) {
    _phisics->move(offset);
}

void DrinkObj::restore() {
    _phisics->restore();
}

} // namespace game
