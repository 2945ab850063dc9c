#pragma once

#include "engine/Runtime.h"
#include "engine/render/Bitmap.h"
#include "support/FakeDevice.h"
#include "support/Player.h"
#include "support/RecordingMixer.h"
#include "support/TempDir.h"

namespace engine {
class GlWindow;
}

namespace test {

/// A running engine with nothing on its stage, on a fake device and an empty data folder. Time is virtual and passes
/// as the player acts; real replies are waited for between ticks, so a run depends on its seed alone. Nothing is
/// drawn, and no graphics context is made, until a picture is asked for.
class Harness {
public:
    Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    virtual ~Harness();

    FakeDevice device;
    RecordingMixer sounds;
    TempDir dataDir;
    Player player{[this] { tick(); }};

    /// These three take effect at the next `restartEngine`.
    std::uint64_t seed = 1;
    engine::Mixer* mixer = &sounds;
    std::string driverDescription = "test driver";
    /// Off for a test whose server answers late or never.
    bool awaitsReplies = true;

    [[nodiscard]] static engine::Stage& stage() { return engine::runtime().stage(); }
    virtual void tick();
    /// A new run on the same device and files.
    void restartEngine();

    /// All three layers.
    [[nodiscard]] static engine::Bitmap screenshot();
    static void saveScreenshot(const std::string& pngPath);

    /// The one graphics context of the process, made on first use.
    static engine::GlWindow& window();
    static std::string assetDir();

private:
    std::unique_ptr<engine::Runtime> _runtime;
};

} // namespace test
