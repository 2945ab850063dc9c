/*
 * Passes the host's ticks and size changes on to the runtime, and owns the input queue and the
 * compositor built for it.
 */
#include "engine/HostPort.h"

#include "engine/Compositor.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/net/Http.h"

namespace engine {

HostPort::HostPort(Runtime& runtime, std::function<Renderer&()> renderer)
    : _runtime(runtime), _input(std::make_unique<Input>(runtime)),
      _compositor(std::make_unique<Compositor>(runtime, std::move(renderer))) {}

HostPort::~HostPort() = default;

void HostPort::tick() {
    _runtime.scheduler().tick();
}

std::optional<std::int64_t> HostPort::idleTicks() const {
    // Each of these may need the very next tick whatever the scheduler has planned, so they
    // overrule its count.
    if (!_input->idle() || _runtime.http().busy() || _runtime.audio().awaited() ||
        _compositor->residency().preloading())
        return 0;
    return _runtime.scheduler().idleTicks();
}

void HostPort::resizeScreen(Size screen) {
    if (screen == _runtime.classic().size())
        return;
    // Resized before the signal, so that listeners already read the new size.
    _runtime.classic().resize(screen);
    _runtime.screenResized.emit();
}

} // namespace engine
