#pragma once

#include "engine/core/Pending.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scope;

/// Something that happens, and the listeners that hear of it in the order they came. Listen with `Scope::on`.
/// A listener may add or remove listeners, or destroy the signal; one that it adds first hears the next emission.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    ~Signal() {
        if (_list)
            for (const auto& slot : _list->slots)
                slot->finish();
    }

    /// Whether anybody is still listening.
    [[nodiscard]] bool heard() const {
        return _list && std::ranges::any_of(_list->slots, [](const auto& slot) { return slot->live(); });
    }

    /// Has `heeded` told, once, when the first listener arrives: for a source that may skip its work while unheard.
    void onFirstListener(void (*heeded)(void*), void* context) {
        _heeded = heeded;
        _heededBy = context;
    }

    void emit(Args... args) const {
        if (!_list || _list->slots.empty())
            return;
        const Emission emission{_list};
        const auto& slots = emission.list->slots;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->live())
                slots[i]->listener(args...);
            else
                emission.list->stale = true;
        }
    }

private:
    friend class Scope;

    struct Slot : Pending {
        Listener listener;
    };

    struct List {
        std::vector<std::shared_ptr<Slot>> slots;
        int emissions = 0;
        bool stale = false; ///< An emission passed a listener that had gone.

        void sweep() {
            if (emissions == 0)
                std::erase_if(slots, [](const auto& slot) { return !slot->live(); });
            stale = stale && emissions > 0;
        }
    };

    /// Keeps the list alive and in place while its listeners run.
    struct Emission {
        std::shared_ptr<List> list;

        explicit Emission(std::shared_ptr<List> running) : list(std::move(running)) { ++list->emissions; }
        ~Emission() {
            // Only when one has gone: a list that keeps its listeners is not walked a second time each emission.
            if (--list->emissions == 0 && list->stale)
                list->sweep();
        }
    };

    std::shared_ptr<Pending> connect(Listener listener) const {
        if (!_list) {
            _list = std::make_shared<List>();
            if (_heeded)
                _heeded(_heededBy);
        }
        _list->sweep();
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        _list->slots.push_back(slot);
        return slot;
    }

    mutable std::shared_ptr<List> _list;
    void (*_heeded)(void*) = nullptr;
    void* _heededBy = nullptr;
};

} // namespace engine
