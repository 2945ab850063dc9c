#include "engine/Runtime.h"

#include "engine/Compositor.h"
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
      _classic(_surroundings.screen), _input(std::make_unique<Input>(*this)),
      _compositor(std::make_unique<Compositor>(*this, _surroundings.renderer)) {
    Fonts::installed().openFrom(assetDir() + "/fonts");
    _scope.on(_scheduler.input, [this] {
        _input->deliver();
        reportActivity();
    });
    running = this;
}

Runtime::~Runtime() {
    // What is still on show may use the services as it goes.
    for (Stage* layer : {&_system, &_classic, &_stage})
        layer->removeChildren();
    running = nullptr;
}

Bitmap Runtime::captureStage(const Rect& area) {
    return _compositor->captureStage(area);
}

Bitmap Runtime::captureObject(const DisplayObject& object, const Rect& area) {
    return _compositor->captureObject(object, area);
}

std::optional<std::int64_t> Runtime::idleTicks() const {
    if (!_input->idle() || _http->busy() || _audio->awaited() || _compositor->residency().preloading())
        return 0;
    return _scheduler.idleTicks();
}

void Runtime::resizeScreen(Size screen) {
    if (screen == _classic.size())
        return;
    _classic.resize(screen);
    screenResized.emit();
}

void Runtime::reportActivity() {
    const bool active = _interruptions.use_count() == 1;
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
