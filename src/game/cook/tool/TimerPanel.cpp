/*
 * Runs a timer panel through three phases: setting the time with held keys, offering the start
 * key, and counting down. Each phase clears the listeners of the one before from _scope, so the
 * keys go deaf once the full time is reached. The repeat of a held key has its own scope, which
 * lets a release stop it without removing the listeners. The display is written only through
 * setTimer, which keeps it in step with _seconds.
 */
#include "game/cook/tool/TimerPanel.h"

#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/cook/CookServices.h"
#include "game/cook/Gestures.h"
#include "game/cook/ProgressObj.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

namespace {

constexpr int MINUTE = 60;
constexpr int FULL_TIME = 15 * MINUTE;
constexpr GuidePlace ABOVE_PLUS{{90, -50}};
/// Turned up from below the start key, the hand leaves the time above it in sight.
constexpr GuidePlace BELOW_START{{-10, 120}, 180};

// Adding 100 gives three digits, of which the first is cut off: 5 becomes 105 and then "05". This
// holds for numbers from 0 to 99.
std::string twoDigits(int number) {
    return std::to_string(100 + number).substr(1);
}

} // namespace

TimerPanel::TimerPanel(CookServices& cook, const TextureAtlas& atlas) : _cook(cook) {
    addCentred(*this, {}, atlas.texture("ovenTimerBg0000"));
    _minus = addCentred(*this, {-80, 0}, atlas.texture("ovenTimerMinus0000"));
    _plus = addCentred(*this, {80, 0}, atlas.texture("ovenTimerPlus0000"));
    _start =
        addCentred<Button>(*this, {0, 70}, atlas.texture("ovenTimerStart0000"), atlas.texture("ovenTimerStart0001"));
    _display = untouchable(
        addCentred<TextField>(*this, {}, Size{120, 40}, "00:00", TextStyle{.size = 39, .colour = WHITE, .bold = true}));
    setVisible(false);
}

void TimerPanel::init(std::function<void()> onStart, std::function<void()> onEnd) {
    _onStart = std::move(onStart);
    _onEnd = std::move(onEnd);
    setTimer(0);
    _start->setVisible(false);
    _minus->setVisible(true);
    _plus->setVisible(true);
    setVisible(true);
    listenTo(*_minus, -MINUTE);
    listenTo(*_plus, MINUTE);
    hintAt(ABOVE_PLUS);
}

void TimerPanel::destroy() {
    _repeating.clear();
    _scope.clear();
    setVisible(false);
}

Act TimerPanel::run(std::string_view name, std::function<void()> onStart) {
    const auto start = [this, onStart = std::move(onStart)](const CallBackFunc& report) {
        // The report is captured by copy, because the time runs out long after this call has
        // returned and its reference parameter is gone.
        init(onStart, [report] { report.finished(); });
    };
    return useTool(name, start, {}, [this] { _cook.progressObj().incBar(); });
}

void TimerPanel::listenTo(const Image& key, int step) {
    _scope.on(key.touched, wholeTouches([this, step](const Touch& touch) {
                  if (touch.began()) {
                      // The guide is hidden before the key acts, since the press that reaches the
                      // full time shows a new guide at the start key, which must stay.
                      _cook.hideTouchGuide();
                      repeatKey(step);
                      playSound(SOUND_OVEN_BTN);
                  } else if (touch.ended()) {
                      _repeating.clear();
                      hintAt(ABOVE_PLUS);
                  }
              }));
}

void TimerPanel::repeatKey(int step) {
    // From 0, a held plus key steps at once and then every 0.1 s, so the fifteenth step gives 900.
    // Whole minutes with a floor of 0 cannot jump over the full time, which is why an equality
    // test is enough. At 0 the repeat ends, as minus has nothing left to take.
    setTimer(std::max(0, _seconds + step));
    if (_seconds == FULL_TIME)
        offerStart();
    else if (_seconds > 0)
        _repeating.after(0.1s, [this, step] { repeatKey(step); });
}

void TimerPanel::offerStart() {
    // This removes the listeners of both keys, so letting go of plus no longer brings the hint
    // back to it.
    _scope.clear();
    _start->setVisible(true);
    hintAt(BELOW_START);
    _scope.on(_start->triggered, [this] {
        _scope.clear();
        _cook.hideTouchGuide();
        for (DisplayObject* control : std::initializer_list<DisplayObject*>{_start, _minus, _plus})
            control->setVisible(false);
        _scope.every(TICK, [this] { countDown(); });
        _onStart();
        playSound(SOUND_OVEN_BTN);
        // The sound is tied to the scope after the clear above, and it stops when destroy clears
        // the scope at the end of the countdown.
        playSound(SOUND_OVEN_TIMER, 2).stopWith(_scope);
        playSound(SOUND_OVEN_START);
    });
}

void TimerPanel::countDown() {
    // The full time of 900 is a multiple of 3, so the countdown reaches exactly 0 after 300 ticks
    // and the display never gets a negative time.
    setTimer(_seconds - 3);
    if (_seconds > 0)
        return;
    // The panel is cleared and hidden before _onEnd runs, so the callback may set it up again
    // without having that undone.
    destroy();
    playSound(SOUND_OVEN_END);
    _onEnd();
}

void TimerPanel::setTimer(int seconds) {
    _seconds = seconds;
    _display->setText(twoDigits(seconds / MINUTE) + ':' + twoDigits(seconds % MINUTE));
}

void TimerPanel::hintAt(GuidePlace place) {
    // Guide places are offsets from the panel, so the hints follow wherever the appliance puts it.
    _cook.showTouchGuide({position() + place.at, place.degrees});
}

} // namespace game
