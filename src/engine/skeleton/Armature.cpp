/*
 * Plays named takes on a tree of bones. `play()` and `hold()` choose a take, `advance()` moves it
 * one tick and tells the listeners, and `bones()` samples the pose only when someone asks for it.
 * Time reaches a child armature in one of two ways: a heeded child is advanced by its holder every
 * tick, while another is left alone and worked forward at a stroke by `catchUp()`. Code that reads
 * or replaces a take's progress must therefore call `settle()` first, which is why the counters
 * are mutable.
 */
#include "engine/skeleton/Armature.h"

#include "engine/core/Scheduler.h"
#include "engine/render/Painter.h"

#include <stdexcept>

namespace engine {

namespace {

float secondsOf(int ticks) {
    return static_cast<float>(ticks) / TICKS_PER_SECOND;
}
int ticksOf(float seconds) {
    return static_cast<int>(std::lround(seconds * TICKS_PER_SECOND));
}

} // namespace

Armature::Armature(std::shared_ptr<const SkeletonSet> set, const ArmatureData& data)
    : _set(std::move(set)), _data(data), _pose(data), _heededChildren(data.bones.size()), _heeded(true) {
    // Catching up emits nothing, so the first listener on a child must turn it into one that is
    // advanced tick by tick.
    const auto heeded = [](void* armature) { static_cast<Armature*>(armature)->heed(); };
    for (Signal<std::string_view>* signal : {&started, &frameEvent, &completed})
        signal->onFirstListener(heeded, this);
    for (const BoneData& bone : data.bones) {
        auto& child = _children.emplace_back();
        if (bone.armature.empty())
            continue;
        child = std::make_shared<Armature>(_set, *_set->data.find(bone.armature));
        child->_holder = this;
        child->_bone = _children.size() - 1;
        child->_heeded = false;
        _holdsArmatures = true;
        if (!child->_data.takes.empty())
            child->play(child->_data.takes.front().name);
    }
}

Armature::~Armature() {
    settle();
    for (const auto& child : _children)
        if (child) {
            // A child that someone else still holds lives on alone: it takes in the time so far,
            // then counts as heeded, so that `settle()` never follows the cleared pointer.
            child->catchUp(_advances);
            child->_holder = nullptr;
            child->_heeded = true;
        }
}

void Armature::setOnClock(bool on) {
    if (!on)
        _clock.clear();
    else if (_clock.idle()) {
        heed(); // Its own clock advances it apart from its holder.
        _clock.on(Scheduler::current().animation, [this] { advance(); });
        _clock.adopt(Scheduler::current().stayAwake([this] { return onScreen(); }));
    }
}

void Armature::heed() {
    if (_heeded)
        return;
    // Has to come before the flag, as `settle()` does nothing for a heeded armature and the missed
    // ticks would be lost.
    settle();
    _heeded = true;
    _holder->_heededChildren[_bone] = 1;
    _holder->_anyHeededChild = true;
    _holder->heed();
}

// For example, while the holder makes its 8th advance and has come to child 2, child 1 catches up
// to 8, but child 3 only to 7, because the holder's loop may yet advance it.
void Armature::settle() const {
    if (_heeded)
        return;
    _holder->settle();
    // While the holder advances its children, those after the one it has come to are still a tick behind it.
    catchUp(_holder->_advances - (_bone >= _holder->_nextChild ? 1 : 0));
}

// With a length of 10 ticks, 7 passed and 5 behind, a take that ends stops at tick 10, while one
// that loops keeps the count 12 and shows tick 2.
void Armature::catchUp(std::int64_t holderAdvances) const {
    const std::int64_t behind = holderAdvances - _holderAdvances;
    if (behind <= 0)
        return;
    _holderAdvances = holderAdvances;
    // Counted even when nothing plays, as this armature's own children measure their lag against
    // it.
    _advances += behind;
    if (!_playing)
        return;
    // As that many calls of `advanceTake` would leave it, with no one to hear what they tell.
    const TakeData& take = *_take;
    const int length = std::max(1, ticksOf(take.length));
    const bool ends = !take.loops && _ticks + behind >= length;
    _ticks = ends ? length : static_cast<int>(_ticks + behind);
    _playing = !ends;
    _due = Moment{.time = secondsOf(take.loops ? _ticks % length : _ticks),
                  .weight = take.fade > 0 && !ends ? eased(Ease::QuadOut, secondsOf(_ticks) / take.fade) : 1};
}

void Armature::play(std::string_view take) {
    begin(take, true);
}
void Armature::hold(std::string_view take) {
    begin(take, false);
}

int Armature::frame() const {
    settle();
    if (!_take)
        return 0;
    const int length = std::max(1, ticksOf(_take->length));
    return _take->loops ? _ticks % length : std::min(_ticks, length);
}

Armature& Armature::child(std::string_view bone) const {
    settle();
    if (const auto& found = _children[boneNamed(bone)])
        return *found;
    throw std::logic_error("\"" + _data.name + "\" has no child armature on a bone \"" + std::string(bone) + '"');
}

void Armature::attach(std::string_view bone, std::shared_ptr<DisplayObject> object) {
    const std::size_t index = boneNamed(bone);
    _attached.resize(_data.bones.size());
    _attached[index] = std::move(object);
    if (onScreen())
        changed();
}

std::size_t Armature::boneNamed(std::string_view name) const {
    for (std::size_t i = 0; i < _data.bones.size(); ++i)
        if (_data.bones[i].name == name)
            return i;
    throw std::logic_error("\"" + _data.name + "\" has no bone \"" + std::string(name) + '"');
}

const DisplayObject* Armature::shownOn(std::size_t bone) const {
    if (_children[bone])
        return _children[bone].get();
    return bone < _attached.size() ? _attached[bone].get() : nullptr;
}

const TakeData* Armature::findTake(std::string_view name) const {
    const auto found =
        std::find_if(_data.takes.begin(), _data.takes.end(), [name](const auto& take) { return take.name == name; });
    return found == _data.takes.end() ? nullptr : &*found;
}

void Armature::begin(std::string_view take, bool playing) {
    const TakeData* next = findTake(take);
    if (!next)
        throw std::logic_error("\"" + _data.name + "\" has no take \"" + std::string(take) + '"');
    // Also clears `_due`, whose time belongs to the old take and would otherwise be sampled from
    // the new one.
    static_cast<void>(bones()); // The fade starts from the pose as time has taken it.
    _take = next;
    _ticks = 0;
    _playing = playing;
    ++_beginnings;
    _pose.beginFade();
    // Weight 0 shows the old placements unchanged, so a fade starts without a jump, though the
    // pictures switch to the new take's at once.
    _pose.sample(_take, 0, playing && _take->fade > 0 ? 0 : 1);
    if (onScreen())
        changed();
}

void Armature::advance() {
    const auto alive = shared_from_this(); // A listener may remove the armature.
    if ((_playing || _holdsArmatures) && onScreen())
        changed();
    ++_advances;
    if (_holder)
        _holderAdvances = _holder->_advances;
    _nextChild = 0;
    if (_playing)
        advanceTake();
    // The flags are read as the loop comes to each bone: a listener may make a later child heeded,
    // which `settle()` has left one tick short for this loop to supply.
    if (_anyHeededChild)
        for (std::size_t bone = 0; bone < _children.size(); _nextChild = ++bone)
            if (_heededChildren[bone] != 0)
                _children[bone]->advance();
    _nextChild = ALL_CHILDREN;
}

void Armature::advanceTake() {
    const TakeData& take = *_take;
    // A listener may begin another take from inside a signal, and the rest of this one's events
    // and its completion are then dropped.
    const int beginnings = _beginnings;
    const int length = std::max(1, ticksOf(take.length));
    const int tick = take.loops ? _ticks % length : _ticks;
    const bool ends = !take.loops && tick + 1 >= length;
    // Moved on before any signal goes out, so that a listener sees the new state and a take it
    // begins is not overwritten.
    ++_ticks;
    _playing = !ends;
    _due = Moment{.time = secondsOf(take.loops ? _ticks % length : _ticks),
                  .weight = take.fade > 0 && !ends ? eased(Ease::QuadOut, secondsOf(_ticks) / take.fade) : 1};
    if (_ticks == 1)
        started.emit(take.name);
    // An event timed at or past the end is heard on the last tick: with a length of 3 ticks, one
    // at tick 3 comes with tick 2, before any `completed`.
    for (const auto& event : take.events)
        if (beginnings == _beginnings && std::min(ticksOf(event.at), length - 1) == tick)
            frameEvent.emit(event.label);
    if (ends && beginnings == _beginnings)
        completed.emit(take.name);
}

std::span<const Pose::Bone> Armature::bones() const {
    settle();
    if (_due) {
        _pose.sample(_take, _due->time, _due->weight);
        _due.reset();
    }
    return _pose.bones();
}

Rect Armature::placeOf(int part) const {
    const auto index = static_cast<std::size_t>(part);
    const Point corner = _set->data.parts()[index].corner;
    return {corner.x, corner.y, _set->textures[index].width(), _set->textures[index].height()};
}

Rect Armature::boundsUnder(const Matrix& transform) const {
    return boundsOf(bones(), transform);
}

Rect Armature::reach(std::string_view take) const {
    const TakeData* found = findTake(take);
    if (!found)
        throw std::logic_error("\"" + _data.name + "\" has no take \"" + std::string(take) + '"');
    Pose pose{_data};
    std::optional<Rect> all;
    // Runs up to and including the end, where a finished take rests, on a pose apart from the one
    // on show.
    for (int tick = 0, length = std::max(1, ticksOf(found->length)); tick <= length; ++tick) {
        pose.sample(found, secondsOf(tick));
        if (const Rect now = boundsOf(pose.bones(), {}); !now.empty())
            all = all ? all->united(now) : now;
    }
    return all.value_or(Rect{});
}

Rect Armature::boundsOf(std::span<const Pose::Bone> pose, const Matrix& transform) const {
    std::optional<Rect> all;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const Pose::Bone& bone = pose[i];
        const Matrix matrix = transform * bone.matrix;
        const DisplayObject* shown = shownOn(i);
        const Rect part = shown            ? shown->boundsUnder(matrix)
                          : bone.part >= 0 ? matrix.apply(placeOf(bone.part))
                                           : Rect{};
        if (!part.empty())
            all = all.value_or(part).united(part);
    }
    // With nothing to show, an empty rectangle at the transform's origin still tells where the
    // armature stands.
    return all.value_or(Rect{transform.tx, transform.ty, 0, 0});
}

void Armature::draw(Painter& painter, const DrawState& state) const {
    const auto pose = bones();
    // Bones are stored parents before children, so what covers what needs an order of its own.
    for (const std::size_t i : _data.drawOrder) {
        const Pose::Bone& bone = pose[i];
        if (bone.alpha == 0)
            continue;
        const BlendMode blend = _data.bones[i].blend;
        const DrawState placed{.matrix = state.matrix * bone.matrix,
                               .alpha = state.alpha * bone.alpha,
                               .blend = blend == BlendMode::Inherit ? state.blend : blend};
        if (const DisplayObject* shown = shownOn(i))
            shown->render(painter, placed);
        else if (bone.part >= 0)
            painter.drawImage(_set->textures[static_cast<std::size_t>(bone.part)], placeOf(bone.part), placed);
    }
}

} // namespace engine
