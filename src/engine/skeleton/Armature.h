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
    /// The ticks of the take that have passed, taken round by one that loops and held at the end of one that does
    /// not; 0 before the first take.
    [[nodiscard]] int frame() const;
    [[nodiscard]] std::string_view name() const { return _data.name; }

    /// The child armature of a bone. Its own alpha and visibility count when it is drawn.
    [[nodiscard]] Armature& child(std::string_view bone) const;
    /// Shows something of the game's own in place of a bone's picture, placed, faded and blended as that would be.
    void attach(std::string_view bone, std::shared_ptr<DisplayObject> object);

    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override;
    /// The upright rectangle, in its own coordinates, around all that a take shows from its start to its end, as if
    /// played alone. Child armatures count as they stand.
    [[nodiscard]] Rect reach(std::string_view take) const;

protected:
    void draw(Painter& painter, const DrawState& state) const override;

private:
    [[nodiscard]] const TakeData* findTake(std::string_view name) const;
    [[nodiscard]] Rect placeOf(int part) const;
    [[nodiscard]] Rect boundsOf(std::span<const Pose::Bone> pose, const Matrix& transform) const;
    [[nodiscard]] std::size_t boneNamed(std::string_view name) const;
    /// What the bone shows in place of a picture, if anything.
    [[nodiscard]] const DisplayObject* shownOn(std::size_t bone) const;
    void begin(std::string_view take, bool playing);
    void advance();
    void advanceTake();
    /// Brings a child that was let be up to where its holder's advances have taken it, as if it had been advanced.
    void catchUp(std::int64_t holderAdvances) const;
    /// The same for all the holders above, first, so that the take stands where time has taken it.
    void settle() const;
    /// From now on the child is advanced with its holder each tick, and so are the holders above.
    void heed();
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
    std::vector<std::shared_ptr<Armature>> _children;      ///< By bone; empty where a bone has none.
    std::vector<std::shared_ptr<DisplayObject>> _attached; ///< By bone, once anything is attached.
    Armature* _holder = nullptr;                           ///< The armature whose bone this one is on.
    std::size_t _bone = 0;                                 ///< The holder's bone that this one is on.
    // A child that nobody listens to, on no clock of its own, is not advanced with its holder, which would visit a
    // whole tree of them every tick: it counts its holder's advances and catches up when it is looked at.
    std::vector<char> _heededChildren; ///< By bone: those advanced with this armature.
    bool _anyHeededChild = false;
    bool _holdsArmatures = false;
    static constexpr std::size_t ALL_CHILDREN = SIZE_MAX;
    std::size_t _nextChild = ALL_CHILDREN; ///< The bone whose child this armature is advancing, during its advance.
    bool _heeded = false;                  ///< Always for an armature that no other holds.
    mutable std::int64_t _advances = 0;
    mutable std::int64_t _holderAdvances = 0; ///< How many of its holder's advances a child has had.
    const TakeData* _take = nullptr;
    mutable int _ticks = 0;
    int _beginnings = 0; ///< Tells whether a listener has begun another take.
    mutable bool _playing = false;
    Scope _clock;
};

} // namespace engine
