/*
 * Dims the stage, finds the modal on top and ties a modal's life to another scope. The lease links
 * the two: cancelling it closes the modal, and the modal's destructor finishes it.
 */
#include "desktop/system/Modal.h"

#include "desktop/system/Plate.h"
#include "engine/display/Quad.h"
#include "engine/motion/Tween.h"

namespace desktop {

using namespace engine;

class Modal::Lease : public Pending {
public:
    explicit Lease(Modal& modal) : _modal(modal) {}

private:
    void onCancel() override { _modal.close(); }

    Modal& _modal;
};

Modal::Modal() {
    add<Quad>(STAGE_SIZE, COCOA)->setAlpha(0.55F);
    tweenFrom(_scope, *this, 0.15s, {.alpha = 0});
}

Modal::~Modal() {
    // The lease refers to the modal, so it must be finished before the modal is gone.
    if (_lease)
        _lease->finish();
}

Modal* Modal::topmost() {
    // Searched from the back, as the last child lies on top; children that aren't modals, such as
    // a toast, are passed over.
    const auto shown = runtime().system().children();
    for (auto child = shown.rbegin(); child != shown.rend(); ++child)
        if (auto* modal = dynamic_cast<Modal*>(child->get()))
            return modal;
    return nullptr;
}

void Modal::closeWith(Scope& owner) {
    _lease = std::make_shared<Lease>(*this);
    owner.adopt(_lease);
}

} // namespace desktop
