#include "bench/Play.h"

#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/render/Renderer.h"
#include "game/base/Shell.h"

namespace bench {

void Play::draw() {
    // Drawn even when nothing changed, since what the figures weigh is the cost of drawing the screen.
    engine::runtime().host().compositor().showAnew();
    engine::runtime().host().compositor().show(engine::STAGE_SIZE);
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

} // namespace bench
