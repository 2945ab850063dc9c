#pragma once

#include <memory>

namespace engine {

class DisplayObject;

/// A change in time of some of a display object's numbers, such as a tween. The object keeps those of it, so that one
/// that starts can take its numbers from those that already move them, and cancels them all when it goes.
class Animation {
public:
    /// One of the numbers that an animation moves, named by the getter that reads it, such as `&DisplayObject::x`.
    using Property = float (DisplayObject::*)() const;

    Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    /// Whether it is over: completed, cancelled or left with nothing to move.
    [[nodiscard]] virtual bool over() const = 0;
    /// Whether its delay is over and it has begun to move its numbers.
    [[nodiscard]] virtual bool started() const = 0;
    /// Stops moving a number that an animation which started since has taken over; one left with none is over.
    virtual void release(Property property) = 0;
    /// Ends it where it is, without completing.
    virtual void stop() = 0;

protected:
    ~Animation() = default;
};

} // namespace engine
