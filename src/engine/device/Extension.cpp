#include "engine/device/Extension.h"

#include "engine/core/Scheduler.h"

#include <utility>

namespace engine {

void Extension::postStatus(std::string code, std::string level) {
    if (_delivery.idle()) {
        // What is still here was meant for a run that has ended.
        _posted.clear();
        _delivery.on(Scheduler::current().arrivals, [this] { deliver(); });
        _delivery.adopt(Scheduler::current().stayAwake());
    }
    _posted.emplace_back(std::move(code), std::move(level));
}

void Extension::deliver() {
    _delivery.clear();
    for (const auto& [code, level] : std::exchange(_posted, {}))
        status.emit(code, level);
}

} // namespace engine
