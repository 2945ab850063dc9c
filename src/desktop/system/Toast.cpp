/*
 * Shows short messages one after another through a single toast on the system layer. show() finds
 * or creates that toast and queues the text; showNext() draws the front one and, after its fade,
 * drops it and calls itself for the next. When the queue is empty the toast stays on the layer
 * without children, ready for reuse.
 */
#include "desktop/system/Toast.h"

#include "desktop/system/Plate.h"
#include "engine/Runtime.h"
#include "engine/display/Image.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"

namespace desktop {

using namespace engine;

namespace {

constexpr Plate CHOCOLATE{.face = Colour::rgb(0x7A4330), .lip = Colour::rgb(0x63301F), .radius = 22, .lipHeight = 4};
constexpr Size TEXT_BOX{390, 120};
constexpr Point PADDING{24, 13};
constexpr float BOTTOM = 700;
constexpr Seconds FADE = 0.2s;
constexpr Seconds STAY = 2.5s;

} // namespace

void Toast::show(std::string text) {
    Stage& layer = runtime().system();
    Toast* toast = nullptr;
    for (const auto& child : layer.children())
        toast = toast ? toast : dynamic_cast<Toast*>(child.get());
    if (!toast)
        toast = layer.add<Toast>();

    toast->_texts.push_back(std::move(text));
    // A text stays in the queue while it is shown, so a size of 1 means that the toast was idle.
    // Otherwise the running one gets to the new text in its turn.
    if (toast->_texts.size() == 1)
        toast->showNext();
}

void Toast::showNext() {
    removeChildren();
    if (_texts.empty())
        return;

    auto* back = add<Image>(Texture{});
    // The plate's image is added first to lie under the words, but is painted only now that their
    // measured size is known.
    auto* note = add<TextField>(TEXT_BOX, _texts.front(), TextStyle{.size = 18, .colour = CREAM, .fit = Fit::Shrink});
    const Rect text = note->textBounds();
    back->setTexture(CHOCOLATE.paint({text.width + 2 * PADDING.x, text.height + 2 * PADDING.y + CHOCOLATE.lipHeight}));
    note->setPosition(PADDING - text.topLeft());

    // The bottom edge is fixed at 700, so a longer text grows upwards.
    setPosition(std::round((STAGE_SIZE.width - back->width()) / 2), BOTTOM - back->height());
    setTouchable(false);
    setAlpha(0);
    parent()->bringToFront(*this);
    tweenTo(_scope, *this, FADE, {.alpha = 1});
    // Both tweens start together, so the fade-out begins at 2.5 seconds and the next text follows
    // at 2.7.
    tweenTo(_scope, *this, FADE, {.alpha = 0, .delay = STAY, .onComplete = [this] {
                                      _texts.pop_front();
                                      showNext();
                                  }});
}

} // namespace desktop
