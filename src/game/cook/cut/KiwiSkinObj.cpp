/*
 * Shows a kiwi being peeled and then sliced. The skin is a render texture over the picture of the
 * flesh, and `_peeled` keeps the count beside it. The expected order is `show`, any number of
 * `scrape`, `turn`, then `cutOffAt` for each slice.
 */
#include "game/cook/cut/KiwiSkinObj.h"

#include "engine/motion/Tween.h"
#include "game/base/Assets.h"
#include "game/cook/Props.h"

namespace game {

using namespace engine;

namespace {

/// The empty points at each tip of the flesh's picture.
constexpr float TIP_MARGIN = 4;

} // namespace

KiwiSkinObj::KiwiSkinObj()
    : _clip(add<Sprite>()), _container(_clip->add<Sprite>()),
      _flesh(_container->add<Image>(Assets::getAtlasCook().texture("kiwiSkin0001"))), _skin(_flesh->size()) {
    _clip->setTouchable(false);
    _container->add<Image>(_skin.texture());
    _container->setPivot({std::floor(_flesh->width() * 0.5F), std::floor(_flesh->height() * 0.6F)});
    _end = addProp(*this, Assets::getAtlasCook(), "kiwiEnd");
    _peeler = add<Image>(Assets::getAtlasCook().texture("peeler0000"));
    _peeler->setPivot({std::floor(_peeler->width() * 0.5F), std::floor(_peeler->height() * 0.1F)});
    setVisible(false);
}

void KiwiSkinObj::show() {
    _clip->setClipRect(std::nullopt);
    _container->setRotation(0);
    _end->setVisible(false);
    _peeler->setVisible(false);
    _peeled.reset();
    _skin.clear();
    _skin.draw(Image(Assets::getAtlasCook().texture("kiwiSkin0000")));
}

void KiwiSkinObj::destroy() {
    _scope.clear();
    _skin.clear();
    setVisible(false);
}

KiwiSkinObj::Scrape KiwiSkinObj::scrape() {
    Quad eraser({70, 20});
    // The peeler lies outside the container, so its place goes by way of the stage into the
    // container's coordinates, which are also the skin's.
    eraser.centreAt(_container->fromStage(toStage(_peeler->position())));
    eraser.setBlendMode(BlendMode::Erase);

    Scrape scrape;
    const Size cell{_flesh->width() / GRID, _flesh->height() / GRID};
    for (std::size_t i = 0; i < _peeled.size(); ++i) {
        // With 8 cells to a row, cell 19 is in row 2, column 3.
        const std::size_t row = i / GRID;
        const Rect area{cell.width * static_cast<float>(i % GRID), cell.height * static_cast<float>(row), cell.width,
                        cell.height};
        if (!area.intersects(eraser.bounds()))
            continue;
        ++scrape.touched;
        scrape.peeled += _peeled[i] ? 0 : 1;
        // A cell counts as peeled as soon as the eraser overlaps it, though only the overlapped
        // part leaves the picture. Scraping the same place again gives `touched` above 0 but
        // `peeled` 0.
        _peeled.set(i);
    }
    if (scrape.touched > 0)
        _skin.draw(eraser);
    return scrape;
}

void KiwiSkinObj::turn() {
    _skin.clear();
    fadeOut(_scope, *_peeler, 0.5s);
    tweenTo(_scope, *_container, 0.5s, {.rotation = radians(-90)});
}

void KiwiSkinObj::cutOffAt(float x) {
    // The window is 480 wide and ends at the cut: with the kiwi at 100 and a cut at 300, it runs
    // from -280 to 200.
    _clip->setClipRect(Rect{x - this->x() - 480, -_container->pivot().y, 480, 400});

    // The fruit is an ellipse, and its end is as large as the fruit is thick where it was cut.
    const Rect fruit = _container->bounds();
    // The cut's distance from the middle as a share of half the length: at 0.6 the end is drawn at
    // 0.8 of its size. Beyond the tip the root would be of a negative number, hence the floor of
    // 0.
    const float along = (x - this->x() - fruit.centre().x) / (fruit.width / 2 - TIP_MARGIN);
    _end->setPosition(x - this->x(), fruit.centre().y);
    _end->setVisible(true);
    _end->setScale(std::sqrt(std::max(0.0F, 1 - along * along)));
}

} // namespace game
