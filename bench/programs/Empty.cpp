// The base for start-up time and memory: the game's window and graphics context, and one frame of one picture.

#include "bench/Floor.h"
#include "engine/render/GlWindow.h"

int main() {
    engine::GlWindow window{"empty", bench::Floor::SIZE, engine::GlWindow::Kind::Shown};
    bench::Floor{}.draw(window.renderer());
    window.present();
}
