#pragma once

#include "engine/audio/SoundChannel.h"
#include "engine/display/Clip.h"
#include "game/cook/CookStep.h"

namespace game {

class KiwiSkinObj;
class KnifeAni;
class PhisicsCut;
class StrawberryObj;

/// Cutting: two strawberries are hulled and halved, or one kiwi is peeled and sliced. The bar counts the gestures of
/// the fruit on the board, and the score the fruit that is done.
class ActCut : public CookStep {
public:
    explicit ActCut(CookServices& cook);

    void init(int kind) override;
    void destroy() override;

private:
    [[nodiscard]] std::vector<Act> strawberryActs();
    [[nodiscard]] std::vector<Act> kiwiActs();
    [[nodiscard]] Act peel();
    [[nodiscard]] Act slice(engine::Sprite& food, float lineX, float over, std::function<void()> done);
    void onPeelerMove(ActRunner& runner, engine::Point movement);
    void showFood(engine::Sprite& food, engine::Point at, int gestures);
    void squash(engine::Sprite& food);
    void countGesture();
    void destroyObj();

    PhisicsCut* _phisics;
    StrawberryObj* _strawberry;
    KiwiSkinObj* _kiwi;
    KnifeAni* _knife;
    engine::Clip* _line;
    engine::SoundChannel _peelSound;
};

} // namespace game
