/*
 * Plays a drawn film of a moving train for five seconds, then reports the reward and closes. The
 * constructor builds the film first and the frame, dial and words over it, then sets timers for
 * the count and the end. Land, cars and wheels each advance once a frame, while puffs of smoke are
 * started on a timer of their own. All of these run on the modal's scope.
 */
#include "desktop/samples/SampleVideo.h"

#include "desktop/samples/SampleArt.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "game/util/Layout.h"

namespace desktop {

using namespace engine;
using game::addCentred;

namespace {

constexpr int SECONDS = 5;
constexpr Rect SCREEN{30, 220, 420, 320};
constexpr Point DIAL{240, 596};
constexpr float SPEED = 2.5F; ///< Points a tick.
constexpr float WHEEL_RADIUS = 15;
constexpr float AXLE_Y = 263;

constexpr game::Text KEEP_WATCHING{.ko = "끝까지 보면 보상을 받아요",
                                   .en = "Watch to the end for your reward",
                                   .ja = "最後まで見るとごほうびがもらえます"};
constexpr game::Text EARNED{.ko = "보상을 받았어요!", .en = "Reward earned!", .ja = "ごほうびゲット！"};

} // namespace

SampleVideo::SampleVideo(const game::Text& title, std::function<void()> onEarned, std::function<void()> onClosed)
    : FullScreen("theatre", title, std::move(onClosed)) {
    addFilm();
    addCentred(*this, SCREEN.centre(), sampleArt().texture("sampleScreenFrame0000"));
    addCentred(*this, DIAL + Point{0, 2}, sampleArt().texture("sampleDial0000"));
    auto* count = addLabel(*this, DIAL - Point{0, 2}, {60, 56}, std::to_string(SECONDS), 38);
    auto* caption = addLabel(*this, {240, 662}, {440, 36}, KEEP_WATCHING.str(), 21);

    // With five seconds, the timers at 1, 2, 3 and 4 seconds write 4, 3, 2 and 1. The fifth second
    // belongs to the timer below, which hides the number instead of writing 0.
    for (int passed = 1; passed < SECONDS; ++passed)
        _scope.after(passed * 1s, [count, passed] { count->setText(std::to_string(SECONDS - passed)); });
    // The reward is reported here and nowhere else, so a video closed before this timer earns
    // nothing. The callback is called without a test, so it must not be empty. The page stays
    // another 0.9 seconds to show the tick.
    _scope.after(SECONDS * 1s, [this, count, caption, onEarned = std::move(onEarned)] {
        onEarned();
        count->setVisible(false);
        caption->setText(EARNED.str());
        auto* check = addCentred(*this, DIAL, sampleArt().texture("sampleCheck0000"));
        tweenFrom(_scope, *check, 0.3s, {.scale = 0, .ease = Ease::BackOut});
        _scope.after(0.9s, [this] { finish(); });
    });
}

void SampleVideo::addFilm() {
    auto* film = game::addAt<Sprite>(*this, SCREEN.topLeft());
    film->setClipRect(Rect{0, 0, SCREEN.width, SCREEN.height});
    auto* land = film->add<Sprite>();
    // Two copies of the land lie side by side, one screen width apart. The strip moves left by 2.5
    // a frame; after 168 frames it would reach -420, and fmod brings it back to 0, where the
    // second copy's place is taken by the first. The jump can't be seen as long as the picture
    // repeats at that width.
    for (const float x : {0.F, SCREEN.width})
        game::addAt(*land, {x, 0}, sampleArt().texture("sampleLand0000"));
    _scope.eachFrame([land] { land->setX(std::fmod(land->x() - SPEED, SCREEN.width)); });

    for (int car = 0; car < 3; ++car)
        addCar(*film, car);
    _scope.every(0.4s, [this, film] { puff(*film); });
}

void SampleVideo::addCar(Sprite& film, int car) {
    // The cars' axles stand at x 100, 202 and 304.
    const Point axles{100 + 102 * static_cast<float>(car), AXLE_Y};
    auto* body = game::addAt(film, axles, sampleArt().texture(game::frameName("sampleCar", car)));
    body->setPivot({66, 116});
    // Each car starts its bobbing at another phase, so the three don't rise and fall together. The
    // height stays within 2 of the axle line, and the wheels don't bob with it.
    _scope.eachFrame([body, phase = static_cast<float>(car)]() mutable {
        phase += 0.25F;
        body->setY(AXLE_Y + 2 * std::sin(phase));
    });
    for (const float side : {-24.F, 24.F}) {
        auto* wheel = addCentred(film, axles + Point{side, 0}, sampleArt().texture("sampleWheel0000"));
        // Distance over radius gives the angle of a wheel that rolls without slipping: 2.5 / 15,
        // or about 0.17 radians a frame. Change the speed and the wheels still match the land.
        _scope.eachFrame([wheel] { wheel->setRotation(wheel->rotation() + SPEED / WHEEL_RADIUS); });
    }
}

void SampleVideo::puff(Sprite& film) {
    auto* cloud = addCentred(film, {332, 172}, sampleArt().texture("samplePuff0000"));
    cloud->setScale(0.4F);
    tweenTo(_scope, *cloud, 1.4s, {.x = 210, .y = 84, .scale = 1.5F, .ease = Ease::Linear});
    // The fade has a tween of its own because its easing differs: the cloud drifts evenly but
    // stays thick at first and thins towards the end.
    tweenTo(_scope, *cloud, 1.4s, {.alpha = 0, .ease = Ease::QuadIn});
}

} // namespace desktop
