#include "game/base/Single.h"

#include <vector>

namespace game {

namespace {

std::vector<std::shared_ptr<void>> instances;

} // namespace

Singles::~Singles() {
    while (!instances.empty()) {
        // It dies after leaving the list, because its destructor may call up another.
        const auto youngest = std::move(instances.back());
        instances.pop_back();
    }
}

void Singles::keep(std::shared_ptr<void> instance) {
    instances.push_back(std::move(instance));
}

} // namespace game
