#pragma once

#include "engine/core/Scope.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Pose.h"

namespace engine {

struct SkeletonSet {
    SkeletonData data;
    std::vector<Texture> textures; ///< One for each of the data's parts.
};

/// A cut-out puppet: bones that show pictures or whole child armatures, moved by named takes. A new take shows at
/// once, but time passes for it only while the armature, or the one that holds it, is on the clock.
/// Naming a bone or a take that is not there fails at once.
class Armature : public DisplayObject {
public:
    Armature(std::shared_ptr<const SkeletonSet> set, const ArmatureData& data);
    ~Armature() override;

    Signal<std::string_view> started;    ///< A take, at its first tick.
    Signal<std::string_view> frameEvent; ///< The label of a moment that the take has reached.
    Signal<std::string_view> completed;  ///< A take that does not loop has reached its end, and rests there.

    void setOnClock(bool on);
    [[nodiscard]] bool onClock() const { return !_clock.idle(); }

    /// From its start.
    void play(std::string_view take);
    /// Stops on the take's first frame.
    void hold(std::string_view take);
    [[nodiscard]] bool hasTake(std::string_view take) const { return findTake(take) != nullptr; }
    /// Empty before the first take.
    [[nodiscard]] std::string_view take() const { return _take ? _take->name : std::string_view{}; }

    /// The child armature of a bone. Its own alpha and visibility count when it is drawn.
    [[nodiscard]] Armature& child(std::string_view bone) const;

    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override;

protected:
    void draw(Painter& painter, const DrawState& state) const override;

private:
    [[nodiscard]] const TakeData* findTake(std::string_view name) const;
    [[nodiscard]] Rect placeOf(int part) const;
    void begin(std::string_view take, bool playing);
    void advance();
    void advanceTake();
    /// Where the bones stand now.
    [[nodiscard]] std::span<const Pose::Bone> bones() const;
    /// Whether the armature may be on a stage's picture.
    [[nodiscard]] bool onScreen() const { return _holder ? visible() && _holder->onScreen() : shown(); }

    /// When the pose is next needed, the moment of the take to sample it at.
    struct Moment {
        float time;
        float weight;
    };

    std::shared_ptr<const SkeletonSet> _set;
    const ArmatureData& _data;
    // Sampled only when it is looked at, since an armature that nobody sees may still be on the clock for its events.
    mutable Pose _pose;
    mutable std::optional<Moment> _due;
    std::vector<std::shared_ptr<Armature>> _children; ///< By bone; empty where a bone has none.
    const Armature* _holder = nullptr;                ///< The armature whose bone this one is on.
    const TakeData* _take = nullptr;
    int _ticks = 0;
    int _beginnings = 0; ///< Tells whether a listener has begun another take.
    bool _playing = false;
    Scope _clock;
};

} // namespace engine
