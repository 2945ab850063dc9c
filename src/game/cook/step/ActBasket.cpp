/*
 * Pours batter into a basket and then waits for the basket to report its binding. The two run
 * partly side by side: the first drop starts the basket on a timer while the pouring goes on, so
 * the report may come before the second act is there to hear it. A flag and a signal together
 * cover both cases.
 */
#include "game/cook/step/ActBasket.h"

#include "game/cook/Gestures.h"
#include "game/cook/ani/BasketAni.h"
#include "game/cook/material/LiquidObj.h"
#include "game/custom/ColorConst.h"
#include "game/util/Layout.h"

#include <array>
#include <utility>

namespace game {

using namespace engine;

namespace {

/// By type, which is also the basket's look.
constexpr std::array BATTERS{ColorConst::BROWN, ColorConst::IVORY, ColorConst::YELLOW_GREEN, ColorConst::BROWN,
                             ColorConst::PINK};

} // namespace

ActBasket::ActBasket(CookServices& cook)
    : CookStep(cook), _basket(addAt<BasketAni>(*this, {240, 500}, cook)),
      _bowl(addAt<LiquidObj>(*this, {360, 420}, cook, LiquidObj::CUSTOM, "bowlSH", true)) {}

// Types run from 0 to 4, one for each batter; a type of 5 or -1 is taken as 0, so the later lookup
// stays in range.
void ActBasket::init(int type) {
    if (type < 0 || static_cast<std::size_t>(type) >= BATTERS.size())
        type = 0;
    _bound = false;
    _filling = false;
    _basket->init(
        [this](int /*code*/, float /*value*/) {
            // Set before the signal, to keep the news for an act that is not listening yet.
            _bound = true;
            _binding.emit();
        },
        type);
    play({pourBatter(type), awaitBinding()}, {.startAfter = 0.3s});
}

void ActBasket::destroy() {
    CookStep::destroy();
    _basket->destroy();
    _bowl->destroy();
}

Act ActBasket::pourBatter(int type) {
    const auto start = [this, type](const CallBackFunc& report) {
        _bowl->init(report, {.splash = false, .rgb = BATTERS.at(static_cast<std::size_t>(type))});
    };
    const auto fill = [this](float /*poured*/) {
        // The first drop sets the basket filling, a second later; the rest change nothing.
        if (!std::exchange(_filling, true))
            _scope.after(1s, [this] { _basket->ani(); });
    };
    return useTool("dough", start, fill).thenWait(0s);
}

// Finishes at once if the basket has already reported, and otherwise on the signal, which is not
// repeated for late listeners.
Act ActBasket::awaitBinding() {
    return Act{"basket",
               [this](ActRunner& runner) {
                   if (_bound)
                       return runner.finish();
                   runner.scope().on(_binding, [&runner] { runner.finish(); });
               }}
        .thenWait(0s);
}

} // namespace game
