#pragma once

namespace engine {

/// A piece of work that will call back later: a listener, a delayed call, a tween, a request.
/// Whoever runs it and the `Scope` that owns it share it, so either may go first.
class Pending {
public:
    Pending() = default;
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    virtual ~Pending() = default;

    [[nodiscard]] bool live() const { return _live; }

    /// Called by the runner when the work is done, so that the scope can let go of it.
    void finish() { _live = false; }

    void cancel() {
        if (!_live)
            return;
        _live = false;
        onCancel();
    }

protected:
    /// For work that holds something which must be given back at once, such as a connection.
    virtual void onCancel() {}

private:
    bool _live = true;
};

} // namespace engine
