/*
 * Builds the acts that a step is made of: each factory packs a gesture's settings and its `done`
 * callback into an arming function, which the runner calls when the act's turn comes. Arming shows
 * a hint and puts listeners or timers into the act's scope. When the gesture succeeds, `complete`
 * ends the act, which clears that scope, and then calls `done`. Fades and slides that must outlast
 * the act go into the step's scope instead.
 */
#include "game/cook/Gestures.h"

#include "engine/display/Button.h"
#include "engine/motion/Tween.h"
#include "game/cook/ActRunner.h"
#include "game/cook/CookServices.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/Props.h"
#include "game/util/ZarnUtil.h"

#include <array>
#include <utility>

namespace game {

using namespace engine;

namespace {

// Callbacks in the settings are optional, and calling an empty `std::function` would throw.
void callIfSet(const auto& function, auto... args) {
    if (function)
        function(args...);
}

// The act ends before `done` runs, so `done` finds the act's scope already cleared and `nowAct`
// empty.
void complete(ActRunner& runner, const Done& done) {
    runner.finish();
    callIfSet(done);
}

void armButton(ActRunner& runner, Button* button, Done onTap) {
    growIn(runner.stepScope(), *button, 0.3F);
    // Taps count only once the button has grown in. The wait belongs to the act, while the growing
    // and the fading belong to the step and run on after the act ends.
    runner.scope().after(ENTRANCE_TIME, [&runner, button, onTap = std::move(onTap)] {
        runner.scope().on(button->triggered, [&runner, button, onTap] {
            fadeOut(runner.stepScope(), *button, 0.5s);
            onTap();
        });
    });
}

void grab(ActRunner& runner, const Drag& how, Point finger) {
    runner.cook().hideDragGuide();
    // With a source, the touch began on `from` and the prop appears under the finger. Without one,
    // the prop itself was touched and stays where it is.
    if (how.from)
        showAt(*how.prop, finger);
    callIfSet(how.onGrab);
}

void takeBack(ActRunner& runner, const Drag& how) {
    if (how.from)
        how.prop->setVisible(false);
    // Only a prop that was dragged from its own place glides home. One taken from a source is
    // hidden by now, so it can jump back unseen.
    if (how.backIn > 0s && !how.from)
        tweenTo(runner.scope(), *how.prop, how.backIn, {.x = how.home.x, .y = how.home.y});
    else
        how.prop->setPosition(how.home);
    callIfSet(how.onMiss);
    if (!how.hintAgain)
        return;
    // The hint waits for `backIn` even if the prop jumped home: with 0.3s it returns 0.3s after
    // the miss.
    if (how.backIn > 0s)
        runner.scope().after(how.backIn, [&] { runner.cook().showDragGuide(how.hint); });
    else
        runner.cook().showDragGuide(how.hint);
}

/// Listens for a drag until the prop is let go where it has arrived.
void listenForDrag(ActRunner& runner, const Drag& how, std::function<void()> arrived) {
    runner.cook().showDragGuide(how.hint);
    // A touch that has neither begun nor moved is taken as let go, and only then is the place
    // tested, at the finger or at the prop's position. The two differ by the grip: a prop at x 300
    // held at x 340 and dragged 200 to the left ends at 100 with the finger at 140, so
    // `leftOf(120)` holds for the prop only.
    const auto follow = [&runner, &how, arrived = std::move(arrived)](const Touch& touch) {
        if (touch.began()) {
            grab(runner, how, touch.at);
        } else if (touch.moved()) {
            how.prop->moveBy(touch.movement());
            callIfSet(how.onMove, touch.movement());
        } else if (how.arrived(how.atFinger ? touch.at : how.prop->position())) {
            // The prop cannot be picked up again after its arrival; `listen` makes it touchable
            // anew when it is the target of a later act.
            how.prop->setTouchable(false);
            arrived();
        } else {
            takeBack(runner, how);
        }
    };
    DisplayObject* target = how.from ? how.from : how.prop;
    // The hint is already showing during this wait, but touches do nothing until it is over.
    if (how.listenAfter <= 0s) {
        runner.listen(target, follow);
        return;
    }
    runner.scope().after(how.listenAfter, [&runner, target, follow] { runner.listen(target, follow); });
}

// Gives how far a move goes in the wanted direction, negative if it goes the other way. The
// entries run down, left, up, right, which must agree with the values of `Towards` and with the
// quarter turns of the arrow in `swipe`. A move of {-30, 5} gives 30 for index 1 and -5 for index
// 2.
float advance(Point movement, Towards towards) {
    const std::array each{movement.y, -movement.x, -movement.y, movement.x};
    return each.at(static_cast<std::size_t>(towards));
}

/// Counts one move of stirring or rubbing, and says whether it was the last.
bool countMove(CookServices& cook, int& count) {
    if (count++ == 0)
        cook.hideRotGuide();
    // The bar, not `count`, decides which move is the last, so it has to be set up before the
    // counting starts.
    return cook.progressObj().incBar();
}

void listenForStirring(ActRunner& runner, const Stir& how, const Done& done) {
    const auto follow = [&, ownTurning = Turning{0}, count = 0](const Touch& touch) mutable {
        // Each new touch forgets the sense of turning, unless the act was given a `keptTurning`
        // that carries it from touch to touch.
        if (touch.began() && !how.keptTurning)
            ownTurning = Turning{0};
        Turning& turning = how.keptTurning ? *how.keptTurning : ownTurning;
        if (!touch.moved())
            return;
        how.tool->moveBy(touch.movement());
        // The tool follows the finger everywhere, but only moves that leave it inside the vessel
        // are counted.
        if (!how.inVessel(how.tool->position()))
            return;
        if (how.sound)
            runner.cook().playSound(*how.sound);
        // Where turning matters, a move without a clear sense yields 0 and is not counted.
        // Elsewhere each move in the vessel counts, with direction 1.
        const int direction = how.turning ? turning.follow(touch.movement()) : 1;
        if (direction == 0)
            return;
        const bool mixed = countMove(runner.cook(), count);
        callIfSet(how.onStroke, count, direction);
        if (mixed) {
            if (how.silencedAtEnd)
                runner.cook().stopSound();
            fadeOut(runner.stepScope(), *how.tool, how.fadeTime);
            complete(runner, done);
        }
    };
    runner.listen(how.tool, follow);
}

} // namespace

// Tells the sense of turning from how the angle of movement changes: 1 while it rises, -1 while it
// falls, 0 while undecided. From a lean of 0, the moves {-3, -1}, {-2, -2} and {-1, -3} have
// angles of about 0.32, 0.79 and 1.25, and return 0, 1 and 1.
int Turning::follow(Point movement) {
    constexpr int MEMORY = 5;
    const float angle = std::atan2(-movement.y, -movement.x);
    // The angle jumps from about 3.1 to -3.1 once in a full turn, which looks like one step
    // backwards. A lean of 5 only drops to 4 there, so the answer holds. A real change of sense
    // takes five steps to reach 0 and a sixth to reach -1.
    if (_angle && angle != *_angle)
        _lean = std::clamp(_lean + (angle > *_angle ? 1 : -1), -MEMORY, MEMORY);
    _angle = angle;
    return std::clamp(_lean, -1, 1);
}

// `begun` stays true for the listener's life, so only what comes ahead of the first beginning is
// dropped. Of moved, ended, began, moved, the last two get through.
TouchListener wholeTouches(TouchListener listener) {
    return [listener = std::move(listener), begun = false](const Touch& touch) mutable {
        begun = begun || touch.began();
        if (begun)
            listener(touch);
    };
}

// The runner keeps its acts for as long as their listeners live, so those may refer to what an act has captured.

DropTest closeTo(Point target) {
    // The limit itself is outside: for a target at {300, 400}, a drop at {300, 599} counts and one
    // at {300, 600} does not.
    return [target](Point at) { return ZarnUtil::getDistance(target, at) < 200; };
}

DropTest leftOf(float x) {
    return [x](Point at) { return at.x < x; };
}

// The target is asked at the moment of the drop, so it counts where it is then, and it must live
// as long as the act.
DropTest onto(const DisplayObject* target) {
    return [target](Point at) { return target->covers(at); };
}

Act happen(Done event) {
    return happen({}, std::move(event));
}

// Nothing is waited for: the act ends in the same call that arms it, and the next one follows
// after its pause.
Act happen(std::string_view name, Done event) {
    return {name, [event = std::move(event)](ActRunner& runner) { complete(runner, event); }};
}

Act drag(std::string_view name, Drag how, Done done) {
    const auto arm = [how = std::move(how), done = std::move(done)](ActRunner& runner) {
        listenForDrag(runner, how, [&] { complete(runner, done); });
    };
    return {name, arm};
}

Act takeOut(std::string_view name, TakeOut how, Done done) {
    constexpr float TAKEN_OUT = 120;
    constexpr float ASIDE = 70;
    // Unless the caller gives its own test, the prop is out at any x below 120. `hintAgainAfter`
    // becomes the drag's `backIn`, so a hint that returns after a miss waits that long.
    Drag lift{.prop = how.prop,
              .arrived = how.out ? how.out : leftOf(TAKEN_OUT),
              .hint = how.hint,
              .from = how.from,
              .backIn = how.hintAgainAfter,
              .onGrab = std::move(how.onGrab),
              .onMiss = std::move(how.onMiss)};
    const auto arm = [lift = std::move(lift), row = how.row, fadeAfter = how.fadeAfter,
                      done = std::move(done)](ActRunner& runner) {
        listenForDrag(runner, lift, [&] {
            // Moving aside goes on after the act has ended, hence the step's scope.
            putAside(runner.stepScope(), *lift.prop, {ASIDE, row}, fadeAfter);
            complete(runner, done);
        });
    };
    return {name, arm};
}

// `home` serves twice: the prop slides in to it before the act is armed, and goes back to it after
// a miss. On arrival the prop is hidden before `done` runs, so `done` can put something else in
// its place.
Act bringIn(std::string_view name, const Drag& how, Done done) {
    const auto vanish = [prop = how.prop, done = std::move(done)] {
        prop->setVisible(false);
        callIfSet(done);
    };
    return drag(name, how, vanish).slidingIn(how.prop, how.home);
}

Act swipe(std::string_view name, Swipe how, Done done) {
    const auto arm = [how, done = std::move(done)](ActRunner& runner) {
        runner.cook().showDirGuide({how.arrowAt, 90 * static_cast<float>(how.towards)});
        runner.listen(how.on, [&](const Touch& touch) {
            // A single move has to be longer than `over`; moves are not added up. With `over` at
            // 10, two moves of 6 do nothing and one of 11 ends the act.
            if (touch.moved() && advance(touch.movement(), how.towards) > how.over) {
                runner.cook().hideDirGuide();
                complete(runner, done);
            }
        });
    };
    return {name, arm};
}

Act tap(std::string_view name, Tap how, Done done) {
    const auto arm = [how, done = std::move(done)](ActRunner& runner) {
        runner.cook().showTouchGuide({how.hintAt});
        runner.listen(how.on, [&](const Touch& touch) {
            // The act ends when the finger comes down, without waiting for it to lift.
            if (touch.began()) {
                runner.cook().hideTouchGuide();
                complete(runner, done);
            }
        });
    };
    return {name, arm};
}

Act press(std::string_view name, Button* button, Done done) {
    const auto arm = [button, done = std::move(done)](ActRunner& runner) {
        armButton(runner, button, [&] { complete(runner, done); });
    };
    return {name, arm};
}

Act fire(std::string_view name, Fire how) {
    const auto arm = [how = std::move(how)](ActRunner& runner) {
        armButton(runner, how.button, [&] {
            how.light();
            // Without `heat` the act ends on the tap. With it, the act stays armed for another
            // second and `heat` is called as the act ends.
            if (!how.heat)
                return runner.finish();
            runner.scope().after(1s, [&] { complete(runner, how.heat); });
        });
    };
    return {name, arm};
}

Act ticking(std::string_view name, Ticking how, Done done) {
    // Lives inside the arming function, which the runner keeps with the act, so the timers may
    // hold on to `this`.
    struct Loop {
        Ticking how;
        Done done;
        float step = 0;

        void tick(ActRunner& runner) const {
            callIfSet(how.onTick, step);
            if (!runner.cook().progressObj().incBar()) {
                // Each tick books the next in the act's scope, so stopping the runner breaks the
                // loop.
                runner.scope().after(0.01s, [this, &runner] { tick(runner); });
                return;
            }
            runner.cook().progressObj().clearEff();
            complete(runner, done);
        }
    };
    // The share of the work in one tick, the same for each. A total of 200 gives 0.005 and, as the
    // first tick comes at once, 199 waits of 0.01s. The total must not be zero.
    const float step = 1.0F / static_cast<float>(how.total);
    const auto arm = [loop = Loop{std::move(how), std::move(done), step}](ActRunner& runner) {
        runner.cook().progressObj().initBar(loop.how.total);
        loop.tick(runner);
    };
    return {name, arm};
}

Act rub(std::string_view name, Rub how, Done done) {
    const auto arm = [how = std::move(how), done = std::move(done)](ActRunner& runner) {
        runner.cook().progressObj().initBar(how.moves);
        runner.cook().showRotGuide(how.hintAt);
        runner.listen(how.on, [&, moves = 0, count = 0](const Touch& touch) mutable {
            if (!touch.moved())
                return;
            if (++moves == 1)
                runner.cook().hideRotGuide();
            // Only each `movesPerUnit`-th move advances the bar: with 3, moves 3, 6 and 9 report
            // counts 1, 2 and 3. It must not be zero.
            if (moves % how.movesPerUnit != 0)
                return;
            const bool clean = countMove(runner.cook(), count);
            callIfSet(how.onRub, count);
            if (clean) {
                runner.cook().progressObj().clearEff();
                complete(runner, done);
            }
        });
    };
    return {name, arm};
}

Act stir(std::string_view name, Stir how, Done done) {
    const auto arm = [how = std::move(how), done = std::move(done)](ActRunner& runner) {
        runner.cook().progressObj().initBar(how.moves);
        runner.cook().showRotGuide(how.hintAt);
        slideIn(runner.stepScope(), *how.tool, how.home);
        // The tool can be taken only after it has slid in. The slide is in the step's scope, the
        // wait in the act's.
        runner.scope().after(ENTRANCE_TIME, [&] { listenForStirring(runner, how, done); });
    };
    return {name, arm};
}

Act pound(std::string_view name, Pound how, Done done) {
    const auto arm = [how = std::move(how), done = std::move(done)](ActRunner& runner) {
        runner.cook().showShakeGuide(how.hint);
        // The stroke state and the count live in the listener, so they carry over when the finger
        // lifts and comes down again. The bar is not set up here; it goes on from the state it is
        // in.
        runner.listen(how.tool, [&, strokes = UpAndDown{how.top, how.bottom}, count = 0](const Touch& touch) mutable {
            if (!touch.moved() || !strokes.follow(*how.tool, touch.movement().y))
                return;
            if (count++ == 0)
                runner.cook().hideShakeGuide();
            callIfSet(how.onStroke, count);
            if (runner.cook().progressObj().incBar()) {
                runner.cook().stopSound();
                fadeOut(runner.stepScope(), *how.tool, 0.3s);
                complete(runner, done);
            }
        });
    };
    return {name, arm};
}

// Moves the tool up or down within its limits and reports a stroke on the first downward move
// after an upward one. Y grows downwards, so a negative `rise` lifts: -5, -3, 4, 6, -2, 1 report
// strokes at 4 and at 1. `_top` must not exceed `_bottom`, as `std::clamp` requires.
bool UpAndDown::follow(DisplayObject& tool, float rise) {
    tool.setY(std::clamp(tool.y() + rise, _top, _bottom));
    if (rise < 0)
        _raised = true;
    // The flag is used up only by a downward move; a purely sideways move, with a `rise` of 0,
    // leaves it as it is.
    return rise > 0 && std::exchange(_raised, false);
}

Act useTool(std::string_view name, std::function<void(CallBackFunc)> start, std::function<void(float)> onUnit,
            Done done) {
    const auto arm = [start = std::move(start), onUnit = std::move(onUnit), done = std::move(done)](ActRunner& runner) {
        // The tool may outlive the act and report after it; the act's scope stops hearing it then.
        const auto reports = std::make_shared<Signal<int, float>>();
        // Connected before `start` is called, so that a report made during `start` is heard too.
        // The end of a second phase matches neither branch and is ignored.
        runner.scope().on(*reports, [&](int code, float value) {
            if (code == CallBackFunc::FINISHED)
                complete(runner, done);
            else if (code == CallBackFunc::UNIT)
                callIfSet(onUnit, value);
        });
        start([reports](int code, float value) { reports->emit(code, value); });
    };
    return {name, arm};
}

// Ends on a tick, where `useTool` ends on FINISHED. The value is not looked at, so a first unit of
// 0.1 already completes the act, while other codes leave it waiting.
Act awaitTool(std::string_view name, std::function<void(CallBackFunc)> start, Done done) {
    const auto arm = [start = std::move(start), done = std::move(done)](ActRunner& runner) {
        const auto reports = std::make_shared<Signal<int, float>>();
        // The act's scope hears the first report only: a second one, from the same tool, finds the act ended.
        runner.scope().on(*reports, [&](int code, float /*value*/) {
            if (code == CallBackFunc::UNIT)
                complete(runner, done);
        });
        start([reports](int code, float value) { reports->emit(code, value); });
    };
    return {name, arm};
}

} // namespace game
