#pragma once

#include "game/cook/CookScene.h"

#include <array>

namespace engine {
class Button;
class Clip;
class ParticleSystem;
} // namespace engine

namespace game {

class CharAni;
class PopPhoto;

/// The scene that opens and closes every dish, with the avatar dressed as one of six customers. A customer walks in and
/// orders. When the dish is ready the same customer eats it and pays, once, and the next one walks in.
class CustomerAct : public CookScene {
public:
    enum Mode { ORDER, FINISH };

    explicit CustomerAct(CookServices& cook);

    void init(int mode) override;
    void destroy() override;

private:
    void order();
    void offerPlate();
    void takeOrder();

    void askHowToEat();
    void serve();
    void startMeal();
    void eatCus();
    void takePhoto();
    void offerDoubling();
    void reCook(int multiplier);
    static void pay(int multiplier);
    void reorder();

    void showButton(engine::Button& button, std::function<void()> onTap);
    void setMealButtonsVisible(bool visible);
    void hideMealGuides();

    std::shared_ptr<CharAni> _char;
    /// The looks in the order of their coming; the last is that of the customer who is here.
    std::array<int, 6> _cusArr{0, 1, 2, 3, 4, 5};
    /// Counts the meals that are over, so that a video's late reward pays only the meal that asked for it.
    int _mealsEnded = 0;
    /// A meal is served and not paid yet.
    bool _owed = false;

    engine::DisplayObject* _plate;
    engine::Clip* _eatGuide;
    engine::Button* _cameraBtn;
    engine::Button* _comBtn;
    engine::Button* _reBtn;
    engine::Button* _exitBtn;
    engine::Button* _videoBtn;
    PopPhoto* _popPhoto;
    std::shared_ptr<engine::ParticleSystem> _crumbs;

    engine::Scope _buttons;
    /// What the customer is yet to say and do about the last bite.
    engine::Scope _reaction;
};

} // namespace game
