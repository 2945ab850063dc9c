#pragma once

#include "game/cook/Act.h"
#include "game/cook/CallBackFunc.h"
#include "game/cook/Guide.h"

namespace engine {
class Button;
struct Touch;
} // namespace engine

/// The gestures that steps are made of. Each shows its own hint, hides it again, and calls `done` as it finishes.
namespace game {

using Done = std::function<void()>;
using TouchListener = std::function<void(const engine::Touch&)>;

/// Makes a listener deaf to a touch that was already under way when it began to listen. Every drag needs this.
TouchListener wholeTouches(TouchListener listener);

/// Whether a prop that is let go at a place has arrived.
using DropTest = std::function<bool(engine::Point)>;
DropTest closeTo(engine::Point target);
DropTest leftOf(float x);
DropTest onto(const engine::DisplayObject* target);

struct Drag {
    engine::DisplayObject* prop = nullptr;
    engine::Point home; ///< Where a missed drop puts the prop back.
    DropTest arrived;
    GuidePlace hint;
    /// What the touch must begin on, when that is not the prop. The prop then shows only while it is held, and
    /// appears under the finger.
    engine::DisplayObject* from = nullptr;
    /// Tests where the finger lets go rather than where the prop is.
    bool atFinger = false;
    /// A missed prop goes home over this time, and the hint comes back after it.
    engine::Seconds backIn{};
    bool hintAgain = true;
    /// The prop takes touches only so long after its hint has shown.
    engine::Seconds listenAfter{};
    std::function<void()> onGrab;
    /// After the prop has followed the finger.
    std::function<void(engine::Point movement)> onMove;
    std::function<void()> onMiss;
};

/// Something that happens between two gestures, without the player. A name is only for those who watch.
Act happen(Done event);
Act happen(std::string_view name, Done event);

/// Dragging a prop until it is dropped in the right place. A miss may be tried again without limit.
Act drag(std::string_view name, Drag how, Done done);
/// The same for a prop that first slides in to its home, and is hidden once it has arrived.
Act bringIn(std::string_view name, const Drag& how, Done done);

/// A cooked piece lifted out of its vessel, to the side. The touch begins on the vessel, and the piece appears
/// under the finger; let go at x 120 or further right, it goes back in.
struct TakeOut {
    engine::DisplayObject* prop = nullptr;
    engine::DisplayObject* from = nullptr;
    float row = 0; ///< It is put aside at (70, row).
    GuidePlace hint;
    Done onGrab; ///< The vessel hides its own copy,
    Done onMiss; ///< and shows it again.
    engine::Seconds fadeAfter = 0.2s;
    /// Where a piece let go is out, when that is not left of x 120.
    DropTest out;
    engine::Seconds hintAgainAfter{};
};

Act takeOut(std::string_view name, TakeOut how, Done done);

/// In the order of the arrow's quarter turns.
enum class Towards { Down, Left, Up, Right };

struct Swipe {
    Towards towards = Towards::Down;
    float over = 5; ///< A single move must go further than this.
    engine::Point arrowAt;
    engine::DisplayObject* on = nullptr; ///< None for anywhere.
};

Act swipe(std::string_view name, Swipe how, Done done);

struct Tap {
    engine::DisplayObject* on = nullptr;
    engine::Point hintAt;
};

/// Finishes as soon as the finger comes down.
Act tap(std::string_view name, Tap how, Done done);

/// A button that grows in, is pressed once and fades away.
Act press(std::string_view name, engine::Button* button, Done done);

struct Fire {
    engine::Button* button = nullptr;
    Done light; ///< Lights the burner, with its sound.
    /// What the heat brings a second after the tap, such as steam; the act ends with it. Without it the act ends
    /// at the tap.
    Done heat;
};

/// Lighting a burner with the fire button.
Act fire(std::string_view name, Fire how);

struct Ticking {
    int total = 100;
    std::function<void(float step)> onTick; ///< Given 1/total.
};

/// Work that goes on by itself, a unit on the progress bar a frame from the start, and a sparkle when it is full.
Act ticking(std::string_view name, Ticking how, Done done);

struct Rub {
    engine::DisplayObject* on = nullptr;
    int moves = 200; ///< Units of the bar.
    engine::Point hintAt;
    std::function<void(int count)> onRub; ///< Counted from 1, a unit at a time.
    int movesPerUnit = 1;
};

/// Rubbing counts moves, however short, on the progress bar, and sparkles when the bar is full.
Act rub(std::string_view name, Rub how, Done done);

/// Tells which way a finger is circling, from whether the angle of its moves has lately been growing or shrinking.
class Turning {
public:
    /// Without an angle, the first move only gives one.
    explicit Turning(std::optional<float> angle = std::nullopt) : _angle(angle) {}

    /// 1 or -1, or 0 while undecided.
    int follow(engine::Point movement);

private:
    std::optional<float> _angle;
    int _lean = 0;
};

struct Stir {
    engine::DisplayObject* tool = nullptr; ///< Its pivot is its working end.
    engine::Point home;
    DropTest inVessel;
    int moves = 200;
    engine::Point hintAt;
    /// Counts only the moves that keep turning one way or the other.
    bool turning = false;
    /// Where the step keeps what has been read of the turning, from touch to touch and run to run. Without it each
    /// touch begins undecided, from the angle 0.
    Turning* keptTurning = nullptr;
    /// The count begins at 1; the direction is 1 or -1.
    std::function<void(int count, int direction)> onStroke;
    /// Of every move in the vessel; none where `onStroke` sounds the strokes itself.
    std::optional<Effect> sound = SOUND_DOUGH_MIX_LOW;
    /// Whether the full bar cuts the stirring sound short, or lets it play to its end.
    bool silencedAtEnd = true;
    engine::Seconds fadeTime = 0.3s;
};

/// A tool slides in and follows the finger. Its moves in the vessel fill the progress bar, and then it fades away.
/// The sparkle is left to `done`.
Act stir(std::string_view name, Stir how, Done done);

struct Pound {
    engine::DisplayObject* tool = nullptr;
    float top = 0; ///< The tool moves up and down between these, and never sideways.
    float bottom = 0;
    int strokes = 3;
    GuidePlace hint;
    std::function<void(int stroke)> onStroke; ///< Counted from 1.
};

/// Reads a tool worked up and down between two heights, and never sideways: a move down after a move up is a stroke.
class UpAndDown {
public:
    UpAndDown(float top, float bottom) : _top(top), _bottom(bottom) {}

    /// Counts the next move down as a stroke, without a move up before it.
    void arm() { _raised = true; }
    /// Moves the tool by the move's height, and tells whether that made a stroke.
    bool follow(engine::DisplayObject& tool, float rise);

private:
    float _top;
    float _bottom;
    bool _raised = false;
};

/// Moving a tool up and then down is one stroke. The last fills the bar, and the tool fades away; the sparkle is left
/// to `done`.
Act pound(std::string_view name, Pound how, Done done);

/// A tool or a material that takes the touches itself. `start` hands it the callbacks through which it reports; what
/// it reports after the act has ended is ignored.
Act useTool(std::string_view name, std::function<void(CallBackFunc)> start,
            std::function<void(float fraction)> onUnit = {}, Done done = {});
/// The same for one that reports only once, bare, when its work is done: an egg that has fallen, chips that have
/// landed, a basket that is bound.
Act awaitTool(std::string_view name, std::function<void(CallBackFunc)> start, Done done);

} // namespace game
