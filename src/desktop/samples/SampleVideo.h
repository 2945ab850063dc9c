#pragma once

#include "desktop/samples/FullScreen.h"

namespace desktop {

/// A rewarded video: five seconds of a sweet train, with a count-down. Closed early, it earns nothing; at its end it
/// says that the reward is earned and closes by itself.
class SampleVideo : public FullScreen {
public:
    SampleVideo(const game::Text& title, std::function<void()> onEarned, std::function<void()> onClosed);

private:
    void addFilm();
    void addCar(engine::Sprite& film, int car);
    void puff(engine::Sprite& film);
};

} // namespace desktop
