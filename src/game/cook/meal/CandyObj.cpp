#include "game/cook/meal/CandyObj.h"

#include "game/base/Assets.h"
#include "game/cook/Props.h"

namespace game {

using namespace engine;

namespace {

constexpr Point RIBON_AT{0, 100};
constexpr Point TOPPING_AT{0, -35};

void showChoice(Clip& layer, int choice) {
    layer.setVisible(choice != DishChoices::NONE);
    if (layer.visible())
        layer.setCurrentFrame(choice);
}

} // namespace

CandyObj::CandyObj(CookServices& cook) : _choices(cook.choices()) {
    const TextureAtlas& atlas = Assets::getAtlasCook();
    _candy = addProp(*this, atlas, "candy");
    addProp(*this, atlas, "stick", {0, 170});
    _ribon = addProp(*this, atlas, "ribon", RIBON_AT);
    _topping = addProp(*this, atlas, "topping", TOPPING_AT);
    for (const auto& layer : children())
        layer->setTouchable(true);
}

void CandyObj::init() {
    setVisible(true);
    showChoice(*_candy, _choices.mMat);
    showChoice(*_ribon, _choices.ribon);
    showChoice(*_topping, _choices.topping);
}

void CandyObj::setDeco(Layer layer) {
    init();
    if (layer == RIBON)
        dropIn(_scope, *_ribon, RIBON_AT);
    else
        dropIn(_scope, *_topping, TOPPING_AT);
}

} // namespace game
