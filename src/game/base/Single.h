#pragma once

#include <memory>
#include <stdexcept>

namespace game {

/// The lifetime of all single instances. Whoever stands for a run holds one; when it goes, they die, the youngest
/// first, and the next run makes them anew.
class Singles {
public:
    Singles() = default;
    Singles(const Singles&) = delete;
    Singles& operator=(const Singles&) = delete;
    ~Singles();

    static void keep(std::shared_ptr<void> instance);
};

/// The base of a class that has one instance in a run, made on first use.
template <typename T>
class Single {
public:
    /// A class may hide this with a wording of its own.
    static constexpr const char* SECOND_INSTANCE = "인스턴스 생성 오류";

    static T& getInstance() { return *share(); }

    /// For a single instance that also has a parent in the display tree.
    static std::shared_ptr<T> share() {
        auto instance = _instance.lock();
        if (!instance) {
            _instance = instance = std::make_shared<T>();
            Singles::keep(instance);
        }
        return instance;
    }

    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;

protected:
    Single() {
        if (_exists)
            throw std::logic_error{T::SECOND_INSTANCE};
        _exists = true;
    }

    ~Single() { _exists = false; }

private:
    static inline std::weak_ptr<T> _instance;
    static inline bool _exists = false;
};

} // namespace game
