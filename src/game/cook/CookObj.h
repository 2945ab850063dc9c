#pragma once

#include "engine/core/Scope.h"
#include "game/cook/CookServices.h"
#include "game/cook/StepId.h"
#include "game/cook/StepSounds.h"

#include <deque>

namespace engine {
class Button;
class Clip;
} // namespace engine

namespace game {

class ChangeAni;
class CookScene;
class GuideLayer;
class SuccessAni;

/// The cooking controller. It builds the whole cooking table once, plays the queue of each dish's steps, changes from
/// scene to scene behind a cover, and gives the scenes their services.
class CookObj : public engine::Sprite, public CookServices {
public:
    CookObj();

    /// Begins a visit, with a customer.
    void init();
    /// Ends it at any moment. Only a cleared step's chance of an interstitial stays pending.
    void destroy();

    /// The step whose scene is on show; none behind the cover.
    [[nodiscard]] std::optional<StepId> nowStep() const { return _nowStep; }
    [[nodiscard]] CookScene* nowScene() const { return _nowScene; }
    /// Puts steps at the front of the queue, in their order.
    void addSteps(const std::vector<StepId>& steps);
    /// The types of the bowl steps that a recipe queues, in their order.
    [[nodiscard]] std::deque<int>& bowlAct() { return _bowlAct; }
    void setDrink(int kind) { _drink = kind; }

    [[nodiscard]] DishChoices& choices() override { return _choices; }
    void addRecipe(int kind) override;
    void startCook() override;
    void clearScene() override;
    void nextScene() override;

    void playSound(Effect effect, int loops) override { _sounds.play(effect, loops); }
    void stopSound(bool all) override { all ? _sounds.stopAll() : _sounds.stopLatest(); }
    void soundWhisk() override;
    void showBubble(const Text& line) override;
    void hideBubble() override;
    void showClear(ClearKind kind) override;
    void setBackBtn(bool visible) override;
    void setTable(int frame) override;

    [[nodiscard]] int drink() const override { return _drink; }

    [[nodiscard]] ProgressObj& progressObj() override { return *_progressObj; }
    [[nodiscard]] BubbleObj& bubbleObj() override { return *_bubbleObj; }
    [[nodiscard]] MatMenuObj& menuObj() override { return *_menuObj; }
    [[nodiscard]] FoodObj& foodObj() override { return *_foodObj; }

private:
    void showGuide(GuideKind kind, GuidePlace place) override;
    void hideGuide(GuideKind kind) override;
    [[nodiscard]] engine::Sprite& cookwareLayer() override { return *_cookware; }
    void endScene();
    void moveScene(StepId id);
    void startScene(StepId id);
    [[nodiscard]] engine::Sprite& layerOf(StepId id) const;

    DishChoices _choices;
    std::deque<StepId> _stepArr;
    std::deque<int> _bowlAct;
    int _drink = 0;
    std::optional<StepId> _nowStep;
    CookScene* _nowScene = nullptr;
    StepSounds _sounds;

    // From the bottom to the top.
    engine::Clip* _table;
    ProgressObj* _progressObj;
    BubbleObj* _bubbleObj;
    FoodObj* _foodObj;
    engine::Sprite* _cookware;
    engine::Sprite* _scenes;
    engine::Button* _backBtn;
    /// The yes-or-no question stands over the back button.
    engine::Sprite* _question;
    MatMenuObj* _menuObj;
    GuideLayer* _guides;
    SuccessAni* _successAni;
    ChangeAni* _changeAni;

    engine::Scope _visit;
    engine::Scope _interstitials;
};

} // namespace game
