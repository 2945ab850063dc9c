/*
 * Runs a picture through its frames by counting ticks. Playing hooks advance to the scheduler's
 * animation signal, and the scope that holds the hook is also what tells whether the clip plays.
 * Frame changes go through showFrame, which keeps the frame number and the texture in step.
 */
#include "engine/display/Clip.h"

#include "engine/core/Scheduler.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

const Texture& firstOf(const std::vector<Texture>& frames) {
    if (frames.empty())
        throw std::logic_error("a clip needs at least one frame");
    return frames.front();
}

} // namespace

// The base is built before _frames, so the list is still whole when firstOf reads it.
Clip::Clip(std::vector<Texture> frames, float fps) : Image(firstOf(frames)), _frames(std::move(frames)), _fps(fps) {}

void Clip::setCurrentFrame(int frame) {
    if (frame < 0 || frame >= frameCount())
        throw std::out_of_range("no frame " + std::to_string(frame) + " in a clip of " + std::to_string(frameCount()));
    _progress = 0;
    showFrame(frame);
}

void Clip::play() {
    if (!playing()) {
        _clock.on(Scheduler::current().animation, [this] { advance(); });
        _clock.adopt(Scheduler::current().stayAwake([this] { return shown(); }));
    }
}

void Clip::stop() {
    pause();
    setCurrentFrame(0);
}

void Clip::advance() {
    _progress += _fps;
    const int steps = static_cast<int>(_progress / TICKS_PER_SECOND);
    if (steps <= 0)
        return;
    // The remainder is kept, so a rate that does not divide TICKS_PER_SECOND evenly still averages
    // out right.
    _progress -= static_cast<float>(steps * TICKS_PER_SECOND);

    const int next = _frame + steps;
    // With 5 frames, frame 4 and 2 steps give 6: a looping clip shows frame 1, another holds frame
    // 4.
    showFrame(_loop ? next % frameCount() : std::min(next, frameCount() - 1));
    if (next < frameCount())
        return;
    if (!_loop)
        pause();
    completed.emit();
}

void Clip::showFrame(int frame) {
    _frame = frame;
    setTexture(_frames[static_cast<std::size_t>(frame)]);
}

} // namespace engine
