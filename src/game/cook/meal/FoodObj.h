#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "game/cook/CookServices.h"

namespace game {

class GiftBox;

/// The dish that is served: the box and whatever the player has put into it. While it is decorated, each decoration can
/// be dragged about or into the dustbin. During the meal it either takes bites, which are cut out of a picture of the
/// decorations, or is lifted as a whole to the customer's mouth.
class FoodObj : public engine::Sprite {
public:
    explicit FoodObj(CookServices& cook);

    /// Shows the box that was chosen for the dish.
    void init();
    /// Hides the dish and empties it.
    void destroy();

    void setBox(int box);
    /// Puts an item of one of the decoration scene's tabs near the middle of the box.
    void addDeco(int tab, int index);
    void setDustbin(bool visible) { _dustbin->setVisible(visible); }

    /// Starts the meal, in the way that was chosen for it. The callback hears of every bite or feed.
    void initEvent(std::function<void()> onEaten);
    /// Ends all dragging, biting and feeding.
    void destroyEvent();
    /// Makes the bitten food whole.
    void rendering();

private:
    void dragDeco(engine::DisplayObject& deco, const engine::Touch& touch);
    void standInSight(engine::DisplayObject& deco);
    void bite(engine::Point at);
    void feed(const engine::Touch& touch);
    void swallow();
    void resetDecoLayer();

    CookServices& _cook;
    engine::RenderTexture _renderT;
    engine::Image _biteStamp;
    GiftBox* _box;
    engine::Image* _dustbin;
    engine::Image* _renderImg;
    engine::Sprite* _decoSp;
    std::function<void()> _onEaten;
    engine::Scope _touches;
    engine::Scope _scope;
};

} // namespace game
