/*
 * Builds the services, layers and host port, and keeps the one pointer through which `runtime()`
 * finds them. Captures and page requests go through the host port to the compositor, and the
 * scheduler's input signal drives both input delivery and the activity signals.
 */
#include "engine/Runtime.h"

#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/Input.h"
#include "engine/audio/Audio.h"
#include "engine/net/Http.h"
#include "engine/storage/Storage.h"
#include "engine/text/Fonts.h"

#include <stdexcept>

namespace engine {

namespace {

Runtime* running = nullptr;

} // namespace

Runtime::Runtime(Surroundings surroundings)
    : _surroundings(std::move(surroundings)), _random(_surroundings.seed), _http(std::make_unique<Http>()),
      _storage(std::make_unique<Storage>(_surroundings.dataDir)), _audio(std::make_unique<Audio>(_surroundings.mixer)),
      _classic(_surroundings.screen), _host(std::make_unique<HostPort>(*this, _surroundings.renderer)) {
    Fonts::installed().openFrom(assetDir() + "/fonts");
    // Input already queued when an interruption begins is still delivered ahead of `deactivated`.
    _scope.on(_scheduler.input, [this] {
        _host->input().deliver();
        reportActivity();
    });
    // Set last, so that a constructor that throws leaves no pointer to a half-built engine.
    running = this;
}

Runtime::~Runtime() {
    // What is still on show may use the services as it goes.
    for (Stage* layer : {&_system, &_classic, &_stage})
        layer->removeChildren();
    // Cleared only once the layers are empty; the members destroyed after this can no longer use
    // `runtime()`.
    running = nullptr;
}

Bitmap Runtime::captureStage(const Rect& area) {
    return _host->compositor().captureStage(area);
}

Bitmap Runtime::captureObject(const DisplayObject& object, const Rect& area) {
    return _host->compositor().captureObject(object, area);
}

void Runtime::keepPages(const std::vector<Texture>& pages) {
    _host->compositor().residency().willDraw(pages);
}

void Runtime::preload(const Texture& picture) {
    _host->compositor().residency().preload(picture);
}

void Runtime::whenPagesReady(const std::vector<Texture>& pages, Scope& owner, std::function<void()> call) {
    _host->compositor().residency().whenReady(pages, owner, std::move(call));
}

HostPort& Runtime::host() const {
    return *_host;
}

void Runtime::reportActivity() {
    const bool active = !_host->interrupted();
    // Compares with the state last reported, so an interruption that comes and goes between two
    // ticks emits nothing.
    if (active == _active)
        return;
    _active = active;
    (active ? activated : deactivated).emit();
}

Runtime& runtime() {
    if (!running)
        throw std::logic_error("the engine is not running");
    return *running;
}

} // namespace engine
