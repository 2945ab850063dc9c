/*
 * Fits a line of text into a bubble picture and pops the bubble open and shut by scaling a layer
 * about its pivot. Showing sets the text and then grows the layer; hiding shrinks it and then
 * makes the whole object invisible. The layer's scale doubles as the state: exactly 1 means open
 * and at rest.
 */
#include "game/cook/BubbleObj.h"

#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/cook/meal/CustomerLines.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

namespace game {

using namespace engine;

namespace {

constexpr float TEXT_SIZE = 24;
constexpr float TIGHT_TEXT_SIZE = 17;
constexpr float SMALLEST = 0.2F;
constexpr Seconds POP_TIME = 0.3s;

/// Sets the text a little smaller where that saves a line, so that no word is left dangling on one of its own.
void setSnugly(TextField& field, std::string_view text) {
    const auto linesAt = [&field](float size) {
        TextStyle style = field.style();
        style.size = size;
        field.setStyle(style);
        return field.layout().lines().size();
    };
    field.setText(text);
    const std::size_t fewest = linesAt(TIGHT_TEXT_SIZE);
    // The size falls from 24 in steps of 1 and reaches 17 at the latest, where the count equals
    // `fewest`. The last size tried stays set in the field, so the loop needs no body beyond the
    // step.
    for (float size = TEXT_SIZE; linesAt(size) > fewest;)
        --size;
}

} // namespace

BubbleObj::BubbleObj() : _layer(add<Sprite>()) {
    const Size picture = _layer->add<Image>(Assets::getAtlasCook2().texture("speechBubble0000"))->size();
    constexpr Size BOX{140, 100};
    _text = addAt<TextField>(
        *_layer, {std::floor((picture.width - BOX.width) / 2), std::floor((picture.height - BOX.height) / 2)}, BOX, "",
        localisedStyle({.size = TEXT_SIZE, .colour = Colour::rgb(0x533286), .bold = true, .fit = Fit::Shrink}));
    _layer->setPivot({22, 125});
    setTouchable(false);
    setVisible(false);
}

void BubbleObj::show(std::string_view line) {
    if (line.empty())
        return;
    setVisible(true);
    setSnugly(*_text, line);
    // A hidden bubble is left at scale 0.2, so full size is restored first as the size to grow to.
    _layer->setScale(1);
    tweenFrom(_scope, *_layer, POP_TIME, {.scale = SMALLEST, .ease = Ease::BackOut});
}

void BubbleObj::order() {
    showOneOf(CustomerLines::ORDER);
}

void BubbleObj::wait() {
    showOneOf(CustomerLines::WAIT);
}

void BubbleObj::good2() {
    showOneOf(CustomerLines::PRAISE);
}

void BubbleObj::hide() {
    if (_layer->scaleX() != 1)
        return;
    tweenTo(_scope, *_layer, POP_TIME, {.scale = SMALLEST, .ease = Ease::BackIn});
    _scope.after(POP_TIME, [this] { destroy(); });
}

void BubbleObj::showOneOf(std::span<const Text> lines) {
    // An empty last entry is left out of the draw: 4 entries with an empty last give a count of 3.
    // The list must not be empty, as `back` is read first.
    const std::size_t count = lines.size() - (lines.back().str().empty() ? 1 : 0);
    show(lines[ZarnUtil::randomIndex(count)].str());
}

} // namespace game
