/*
 * Keeps the pointer through which everybody reaches the root object: construction sets it,
 * destruction clears it, and `shell()` throws while it is null.
 */
#include "game/base/Shell.h"

#include <stdexcept>

namespace game {

namespace {

Shell* current = nullptr;

} // namespace

Shell::Shell() {
    current = this;
}

Shell::~Shell() {
    current = nullptr;
}

Shell& shell() {
    if (!current)
        throw std::logic_error{"the root object does not exist yet"};
    return *current;
}

void showLoading() {
    if (current)
        current->showMk();
}

void hideLoading() {
    if (current)
        current->hideMk();
}

} // namespace game
