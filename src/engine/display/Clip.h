#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"

namespace engine {

/// A picture with several frames. It shows the one it is told to, or runs through them at its own frame rate
/// between `play` and `pause`; only then is it on the clock.
class Clip : public Image {
public:
    explicit Clip(std::vector<Texture> frames, float fps = 12);

    /// The last frame has had its time. A clip that does not loop has paused on it by then.
    Signal<> completed;

    [[nodiscard]] int frameCount() const { return static_cast<int>(_frames.size()); }
    [[nodiscard]] int currentFrame() const { return _frame; }
    void setCurrentFrame(int frame);

    [[nodiscard]] float fps() const { return _fps; }
    /// Takes effect from the frame that is showing, so it can be tweened.
    void setFps(float fps) { _fps = fps; }
    /// Clips loop unless told otherwise.
    void setLoop(bool loop) { _loop = loop; }

    [[nodiscard]] bool playing() const { return !_clock.idle(); }
    void play();
    void pause() { _clock.clear(); }
    /// Pauses and returns to the first frame.
    void stop();

private:
    void advance();
    void showFrame(int frame);

    std::vector<Texture> _frames;
    int _frame = 0;
    float _fps;
    float _progress = 0; ///< Towards the next frame, which is `TICKS_PER_SECOND` away: whole rates stay exact.
    bool _loop = true;
    Scope _clock;
};

} // namespace engine
