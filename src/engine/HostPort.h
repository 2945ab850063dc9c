#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Compositor;
class Input;
class Renderer;
class Runtime;

/// The host's half of the running engine, which `Runtime::host` gives: the host feeds it input, ticks it, sizes its
/// screen and, when somebody is looking, has it drawn. The game plays on the engine without it.
class HostPort {
public:
    HostPort(Runtime& runtime, std::function<Renderer&()> renderer);
    HostPort(const HostPort&) = delete;
    HostPort& operator=(const HostPort&) = delete;
    ~HostPort();

    [[nodiscard]] Input& input() const { return *_input; }
    [[nodiscard]] Compositor& compositor() const { return *_compositor; }
    void tick();
    /// How many of the coming ticks would only count game time, as `Scheduler::idleTicks` has it, and none while a
    /// finger is down, input waits, a request is in flight, a sound's end is awaited or preloaded pictures still go
    /// up with the frames.
    [[nodiscard]] std::optional<std::int64_t> idleTicks() const;
    void resizeScreen(Size screen);
    /// From the next tick the application is inactive, until all the tokens that this gave have been dropped.
    [[nodiscard]] std::shared_ptr<void> interrupt() const { return _interruptions; }
    /// Whether a token that `interrupt` gave is still held.
    [[nodiscard]] bool interrupted() const { return _interruptions.use_count() > 1; }

private:
    Runtime& _runtime;
    std::unique_ptr<Input> _input;
    std::unique_ptr<Compositor> _compositor;
    std::shared_ptr<void> _interruptions = std::make_shared<char>();
};

} // namespace engine
