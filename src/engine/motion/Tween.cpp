/*
 * Moves numbers from one value to another over a count of scheduler ticks. A timeline listens to
 * the scheduler's motion phase and turns the ticks since its start into eased progress, which a
 * subclass applies to a display object's properties or hands to a caller's function. `run` is
 * separate from construction because it needs the timeline to be held by a shared pointer already.
 * A display object's tween is registered with its target before it runs, and takes its properties
 * from the other started tweens on its first step.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Scheduler.h"
#include "engine/display/DisplayObject.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

/// The passing of a tween's time: it waits, starts, reports its eased progress once a tick, and completes.
class Timeline : public Pending, public std::enable_shared_from_this<Timeline> {
public:
    // The delay counts from construction. At least one tick is kept so that `advance` never
    // divides by zero: a duration of zero completes on the first tick after the delay.
    Timeline(Seconds delay, Seconds duration, Ease ease, std::function<void()> onComplete)
        : _startTick(Scheduler::current().ticks() + Scheduler::ticksFor(delay)),
          _ticks(std::max(1, Scheduler::ticksFor(duration))), _ease(ease), _onComplete(std::move(onComplete)) {}

    void run(Scope& owner) {
        _clock.on(Scheduler::current().motion, [this] { advance(); });
        owner.adopt(shared_from_this());
    }

    [[nodiscard]] bool started() const { return _started; }

protected:
    virtual void start() {}
    virtual void show(float progress) = 0;

private:
    void onCancel() override { _clock.clear(); }

    void advance() {
        const auto elapsed = Scheduler::current().ticks() - _startTick;
        // The tick on which the delay ends shows nothing. With a duration of 10 ticks, the next
        // ones show 0.1, 0.2 and so on up to 1, before easing.
        if (elapsed <= 0)
            return;
        const auto self = shared_from_this(); // The callbacks may drop every other owner.
        if (!_started) {
            _started = true;
            start();
        }
        show(eased(_ease, static_cast<float>(elapsed) / static_cast<float>(_ticks)));
        // `start` or `show` may have cancelled the timeline, for instance when `apply` clears its
        // scope; it then ends without `_onComplete`.
        if (elapsed < _ticks || !live())
            return;
        finish();
        _clock.clear();
        if (_onComplete)
            _onComplete();
    }

    std::int64_t _startTick;
    int _ticks;
    Ease _ease;
    std::function<void()> _onComplete;
    bool _started = false;
    Scope _clock;
};

class ValueTween final : public Timeline {
public:
    ValueTween(Seconds duration, ValueMotion motion, std::function<void(double)> apply)
        : Timeline(motion.delay, duration, motion.ease, std::move(motion.onComplete)), _from(motion.from),
          _to(motion.to), _apply(std::move(apply)) {}

private:
    // Some eases leave the range from 0 to 1, and the number then leaves its own: from 0 to 100, a
    // progress of 1.1 hands out 110. The last step has exactly 1 and gives exactly `_to`.
    void show(float progress) override { _apply(std::lerp(_from, _to, static_cast<double>(progress))); }

    double _from;
    double _to;
    std::function<void(double)> _apply;
};

/// A number of a display object that a tween can move: where a motion names it, and how it is read and set.
struct Channel {
    std::optional<float> Motion::*wanted;
    // Also the property's identity: `release` compares it with the property it is given.
    float (DisplayObject::*get)() const;
    void (DisplayObject::*set)(float);
};

// Tracks point into this array, which lasts as long as the program. `Motion::scale` has no row,
// since the constructor spreads it over both axes.
constexpr std::array CHANNELS{
    Channel{&Motion::x, &DisplayObject::x, &DisplayObject::setX},
    Channel{&Motion::y, &DisplayObject::y, &DisplayObject::setY},
    Channel{&Motion::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    Channel{&Motion::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
    Channel{&Motion::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
    Channel{&Motion::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
};

} // namespace

/// A tween of a display object, which keeps it among its animations so that it can be overwritten and killed.
class Tween final : public Timeline, public Animation {
public:
    enum class Direction { To, From };

    Tween(DisplayObject& target, Seconds duration, Motion motion, Direction direction)
        : Timeline(motion.delay, duration, motion.ease, std::move(motion.onComplete)), _target(target),
          _direction(direction) {
        // The common scale wins: a scale of 2 with a scaleX of 1 gives 2 on both axes.
        if (motion.scale)
            motion.scaleX = motion.scaleY = motion.scale;
        for (const Channel& channel : CHANNELS) {
            const auto& wanted = motion.*channel.wanted;
            if (!wanted)
                continue;
            if (direction == Direction::To) {
                _tracks.push_back({.channel = &channel, .to = *wanted});
            } else {
                // The end is read before the set below changes it. With x at 100 and 0 wanted, the
                // track runs from 0 to 100. If another tween is halfway, its halfway value becomes
                // the end.
                _tracks.push_back({.channel = &channel, .from = *wanted, .to = (target.*channel.get)()});
                (target.*channel.set)(*wanted);
            }
        }
    }

    static void launch(Scope& scope, DisplayObject& target, Seconds duration, Motion motion, Direction direction) {
        const auto tween = std::make_shared<Tween>(target, duration, std::move(motion), direction);
        target.animate(tween);
        tween->run(scope);
    }

    [[nodiscard]] bool over() const override { return !live(); }
    [[nodiscard]] bool started() const override { return Timeline::started(); }
    void stop() override { cancel(); }

    void release(Property property) override {
        const auto released =
            std::erase_if(_tracks, [=](const Track& track) { return track.channel->get == property; });
        // A motion that names no property has no tracks to begin with. It releases nothing here,
        // and so still runs to its `onComplete`.
        if (released > 0 && _tracks.empty())
            cancel();
    }

private:
    struct Track {
        const Channel* channel = nullptr;
        float from = 0;
        float to = 0;
    };

    void start() override {
        for (Track& track : _tracks) {
            if (_direction == Direction::To)
                track.from = (_target.*track.channel->get)();
            // Tweens still in their delay are left alone; they take the property over when they
            // start. This one already counts as started, so it has to be told apart by its
            // address.
            for (const auto& other : _target.animations())
                if (other.get() != this && other->started())
                    other->release(track.channel->get);
        }
    }

    void show(float progress) override {
        for (const Track& track : _tracks)
            (_target.*track.channel->set)(std::lerp(track.from, track.to, progress));
    }

    DisplayObject& _target;
    Direction _direction;
    std::vector<Track> _tracks;
};

void tweenTo(Scope& scope, DisplayObject& target, Seconds duration, Motion motion) {
    Tween::launch(scope, target, duration, std::move(motion), Tween::Direction::To);
}

void tweenFrom(Scope& scope, DisplayObject& target, Seconds duration, Motion motion) {
    Tween::launch(scope, target, duration, std::move(motion), Tween::Direction::From);
}

void killTweensOf(DisplayObject& target) {
    target.stopAnimations();
}

void tweenValue(Scope& scope, Seconds duration, ValueMotion motion, std::function<void(double)> apply) {
    // No display object knows of this tween, so `killTweensOf` does not reach it.
    std::make_shared<ValueTween>(duration, std::move(motion), std::move(apply))->run(scope);
}

} // namespace engine
