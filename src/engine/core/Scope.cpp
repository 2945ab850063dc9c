/*
 * Keeps shared references to pending work, which enters through `adopt`, and cancels it in
 * `clear`, as do destruction and move assignment.
 */
#include "engine/core/Scope.h"

#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

Scope& Scope::operator=(Scope&& other) noexcept {
    clear();
    _work = std::exchange(other._work, {});
    return *this;
}

Scope::~Scope() {
    clear();
}

void Scope::after(Seconds delay, std::function<void()> call) {
    adopt(Scheduler::current().schedule(delay, std::move(call), Scheduler::Repeat::Once));
}

void Scope::every(Seconds interval, std::function<void()> call) {
    adopt(Scheduler::current().schedule(interval, std::move(call), Scheduler::Repeat::Forever));
}

void Scope::eachFrame(std::function<void()> handler) {
    on(Scheduler::current().frame, std::move(handler));
}

void Scope::adopt(std::shared_ptr<Pending> work) {
    // Drops work that is over, so that a long-lived scope does not grow with every call it has
    // made.
    std::erase_if(_work, [](const auto& earlier) { return !earlier->live(); });
    _work.push_back(std::move(work));
}

void Scope::clear() {
    // The list is emptied first: work that is cancelled may reach this scope again, and must not
    // change the list being walked.
    for (const auto& work : std::exchange(_work, {}))
        work->cancel();
}

bool Scope::idle() const {
    return std::none_of(_work.begin(), _work.end(), [](const auto& work) { return work->live(); });
}

} // namespace engine
