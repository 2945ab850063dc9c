#pragma once

#include "engine/Runtime.h"

namespace desktop {

/// Something of the device's own that dims the game and takes its touches and its back key until it is closed.
class Modal : public engine::Sprite {
public:
    Modal();
    ~Modal() override;

    template <typename T, typename... Args>
    static T* open(Args&&... args) {
        return engine::runtime().system().add<T>(std::forward<Args>(args)...);
    }

    /// None while none is open.
    static Modal* topmost();

    /// Destroys the modal.
    void close() { removeFromParent(); }
    /// Has it close when the scope is cleared.
    void closeWith(engine::Scope& owner);

    virtual void onBackKey() { close(); }

protected:
    engine::Scope _scope;

private:
    class Lease;

    std::shared_ptr<engine::Pending> _lease;
};

} // namespace desktop
