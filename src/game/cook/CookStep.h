#pragma once

#include "game/cook/ActRunner.h"
#include "game/cook/CookScene.h"

namespace game {

/// A scene that is a list of acts. Its `init` resets the props and calls `play`; the runner does the rest.
class CookStep : public CookScene {
public:
    explicit CookStep(CookServices& cook) : CookScene(cook), _runner(cook) {}

    void destroy() override {
        _runner.stop();
        CookScene::destroy();
    }

    [[nodiscard]] std::string_view nowAct() const { return _runner.nowAct(); }

protected:
    /// Shows the step and starts its acts.
    void play(std::vector<Act> acts, Pacing pacing = {}) {
        setVisible(true);
        _runner.play(std::move(acts), pacing);
    }

private:
    ActRunner _runner;
};

} // namespace game
