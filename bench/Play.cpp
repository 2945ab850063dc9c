#include "bench/Play.h"

#include "engine/Compositor.h"
#include "engine/render/Renderer.h"
#include "game/base/Shell.h"

namespace bench {

void Play::draw() {
    // Drawn even when nothing changed, since what the figures weigh is the cost of drawing the screen.
    engine::runtime().compositor().showAnew();
    engine::runtime().compositor().show(engine::STAGE_SIZE);
    engine::Renderer::finish();
}

void Play::enterHub() {
    player.tap({240, 604});
    arrive();
}

void Play::change(game::ChangeScreenId id) {
    game::shell().changeScreen(id);
    arrive();
}

void Play::visitFriend() {
    player.tap("friBtn");
    arrive();
}

void Play::arrive() {
    waitForScreen();
    player.wait(1s);
    while (device.takeBackKey())
        player.wait(0.5s);
    if (test::Player::sees("xBtn")) {
        player.tap("xBtn");
        player.wait(0.5s);
    }
}

} // namespace bench
