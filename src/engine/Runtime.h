#pragma once

#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Scope.h"
#include "engine/display/Stage.h"
#include "engine/text/Keyboard.h"

#include <string>
#include <vector>

namespace engine {

class Audio;
class Bitmap;
class Device;
class HostPort;
class Http;
class Mixer;
class Renderer;
class Storage;
class Texture;

inline constexpr Size STAGE_SIZE{480, 800};

/// All that a run takes from outside. Given the same, and the same input, it does the same.
struct Surroundings {
    Device& device;
    Mixer& mixer;
    std::function<Renderer&()> renderer; ///< Asked only when something is drawn.
    std::string driverDescription;
    std::string dataDir;  ///< The player's files.
    std::string assetDir; ///< The baked assets.
    std::uint64_t seed = 0;
    Size screen = STAGE_SIZE;
};

/// The running engine: its clock, its three layers and its services. One exists at a time, and the game reaches it
/// through `runtime()`. The host feeds it input, ticks it and has it drawn through its other half, `host()`.
class Runtime {
public:
    explicit Runtime(Surroundings surroundings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// The game's layer, stretched over the screen.
    [[nodiscard]] Stage& stage() { return _stage; }
    /// Above it, unscaled: its size is the screen's. Where it has nothing, touches fall through.
    [[nodiscard]] Stage& classic() { return _classic; }
    /// On top, for what the device itself shows, and stretched like the stage. Not for the game.
    [[nodiscard]] Stage& system() { return _system; }

    [[nodiscard]] Scheduler& scheduler() { return _scheduler; }
    [[nodiscard]] Random& random() { return _random; }
    [[nodiscard]] Device& device() const { return _surroundings.device; }
    [[nodiscard]] Http& http() const { return *_http; }
    [[nodiscard]] Storage& storage() const { return *_storage; }
    [[nodiscard]] Audio& audio() const { return *_audio; }
    [[nodiscard]] Keyboard& keyboard() { return _keyboard; }
    [[nodiscard]] const std::string& assetDir() const { return _surroundings.assetDir; }
    [[nodiscard]] const std::string& driverDescription() const { return _surroundings.driverDescription; }

    /// An opaque picture of a part of the game's layer at one pixel a point; white where it reaches outside.
    [[nodiscard]] Bitmap captureStage(const Rect& area);
    /// The same of one object on the game's layer and what it holds, without what lies over or under it.
    [[nodiscard]] Bitmap captureObject(const DisplayObject& object, const Rect& area);

    /// The pages that the screen now shown may draw, as `Residency::willDraw` has it.
    void keepPages(const std::vector<Texture>& pages);
    /// Has a picture's page go up to the driver ahead of the first frame that draws it, as `Residency::preload` does.
    void preload(const Texture& picture);
    /// Runs the call once those of the pages that were let go are up again, as `Residency::whenReady` does.
    void whenPagesReady(const std::vector<Texture>& pages, Scope& owner, std::function<void()> call);

    Signal<> backPressed;
    /// These two alternate, beginning with `deactivated`.
    Signal<> deactivated;
    Signal<> activated;
    /// The classic layer has a new size.
    Signal<> screenResized;

    /// The host's half, whose face is "engine/HostPort.h".
    [[nodiscard]] HostPort& host() const;

private:
    void reportActivity();

    Surroundings _surroundings;
    Scheduler _scheduler;
    Random _random;
    Keyboard _keyboard;
    std::unique_ptr<Http> _http;
    std::unique_ptr<Storage> _storage;
    std::unique_ptr<Audio> _audio;
    Stage _stage{STAGE_SIZE};
    Stage _classic;
    Stage _system{STAGE_SIZE};
    std::unique_ptr<HostPort> _host;
    bool _active = true;
    Scope _scope;
};

/// Fails at once when none is running.
Runtime& runtime();

} // namespace engine
