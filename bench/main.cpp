#include "bench/ReferenceScene.h"
#include "bench/Report.h"
#include "desktop/DesktopDevice.h"
#include "engine/Runtime.h"
#include "engine/audio/SdlMixer.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

#include <cstdio>
#include <exception>

namespace {

bench::Report measure() {
    engine::GlWindow window{"bench", engine::STAGE_SIZE, engine::GlWindow::Kind::Offscreen};
    std::puts(engine::Renderer::driverDescription().c_str());
    desktop::DesktopDevice device;
    engine::SdlMixer mixer;
    const engine::Runtime runtime{
        {.device = device, .mixer = mixer, .renderer = [&window]() -> engine::Renderer& { return window.renderer(); }}};

    bench::Report report;
    bench::measureReferenceScene(window, report);
    return report;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const bench::Report report = measure();
        report.print();
        if (argc > 1)
            report.writeJson(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorva-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
