/*
 * Runs an engine on virtual time: a tick moves the fake device's clock by one engine tick and then
 * lets the host run once. restartEngine builds the runtime from the harness's present fields, and
 * the constructor goes through it too.
 */
#include "support/Harness.h"

#include "desktop/AssetFolder.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/net/Http.h"
#include "engine/render/Codec.h"
#include "engine/render/GlWindow.h"

#include <filesystem>
#include <fstream>

namespace test {

Harness::Harness() {
    restartEngine();
}

Harness::~Harness() = default;

void Harness::tick() {
    // The wait comes before the clock moves, so a slow reply costs no game time.
    if (awaitsReplies && _runtime->http().busy() && !_runtime->http().awaitReplies(20s))
        throw std::runtime_error("a request was never answered");
    device.passTime(std::chrono::round<std::chrono::microseconds>(engine::TICK));
    _runtime->host().tick();
}

void Harness::restartEngine() {
    // Assigning alone would build the new runtime while the old one still lived.
    _runtime.reset();
    _runtime = std::make_unique<engine::Runtime>(engine::Surroundings{
        .device = device,
        .mixer = *mixer,
        .renderer = []() -> engine::Renderer& { return window().renderer(); },
        .driverDescription = driverDescription,
        .dataDir = dataDir.path(),
        .assetDir = assetDir(),
        .seed = seed,
    });
}

engine::Bitmap Harness::screenshot() {
    return engine::runtime().host().compositor().captureScreen(engine::runtime().classic().size());
}

void Harness::saveScreenshot(const std::string& pngPath) {
    // Made absolute so that a bare file name also has a folder to create.
    const auto path = std::filesystem::absolute(pngPath).lexically_normal();
    std::filesystem::create_directories(path.parent_path());
    // The flush brings out a failed write before the stream is tested.
    if (!(std::ofstream{path, std::ios::binary} << engine::encodePng(screenshot()) << std::flush))
        throw std::runtime_error("cannot write " + pngPath);
}

engine::GlWindow& Harness::window() {
    // Never closed: the driver's own exit handlers may run before a destructor of ours could.
    static union Lasting {
        engine::GlWindow window{"tests", engine::STAGE_SIZE, engine::GlWindow::Kind::Offscreen};
        // A union does not destroy its members, so this empty destructor leaves the window alone.
        ~Lasting() {}
    } lasting{};
    return lasting.window;
}

std::string Harness::assetDir() {
    return desktop::AssetFolder::standardPath();
}

} // namespace test
