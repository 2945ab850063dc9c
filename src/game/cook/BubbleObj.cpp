#include "game/cook/BubbleObj.h"

#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/cook/CustomerLines.h"
#include "game/util/Layout.h"
#include "game/util/ZarnUtil.h"

namespace game {

using namespace engine;

namespace {

/// The lines are broken by hand, and any larger the longest would drop a word or a character to a line of its own.
constexpr float TEXT_SIZE = 22;
constexpr float SMALLEST = 0.2F;
constexpr Seconds POP_TIME = 0.3s;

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
    _text->setText(line);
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
    const std::size_t count = lines.size() - (lines.back().str().empty() ? 1 : 0);
    show(lines[ZarnUtil::randomIndex(count)].str());
}

} // namespace game
