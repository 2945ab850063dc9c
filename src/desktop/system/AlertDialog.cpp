/*
 * Draws an alert as a panel with its texts and a centred row of buttons, and closes it when one is
 * pressed. The panel's children are placed around its own origin, which is then put at the middle
 * of the stage, so the opening tween scales it from its centre. pathLines() prepares a long path
 * for the message, measuring with the same style and width that the message is drawn with.
 */
#include "desktop/system/AlertDialog.h"

#include "desktop/samples/SampleArt.h"
#include "desktop/system/JellyButton.h"
#include "engine/display/Image.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace desktop {

using namespace engine;

namespace {

// Places from the middle of the frame, the iced biscuit of the game's own messages.
constexpr Rect TITLE{-160, -122, 320, 32};
constexpr Rect MESSAGE{-160, -84, 320, 112};
constexpr float BUTTON_TOP = 40;
constexpr Size BUTTON{136, 58};
const TextStyle MESSAGE_STYLE{.size = 19, .colour = COCOA, .fit = Fit::Shrink};

void addText(Sprite& panel, const Rect& box, const std::string& text, TextStyle style) {
    panel.add<TextField>(box.size(), text, style)->setPosition(box.topLeft());
}

} // namespace

AlertDialog::AlertDialog(const Alert& alert) {
    auto* panel = add<Sprite>();
    panel->add<Image>(sampleArt().texture("sampleDialog0000"))->centreAt({});
    // Without a title the message keeps its place and isn't moved up.
    if (!alert.title.empty())
        addText(*panel, TITLE, alert.title, {.size = 23, .colour = COCOA, .bold = true, .fit = Fit::Shrink});
    addText(*panel, MESSAGE, alert.message, MESSAGE_STYLE);
    addButtons(*panel, alert.choices, BUTTON_TOP);

    panel->setPosition(STAGE_SIZE.width / 2, STAGE_SIZE.height / 2);
    tweenFrom(_scope, *panel, 0.25s, {.scale = 0.8F, .ease = Ease::BackOut});
}

void AlertDialog::addButtons(Sprite& panel, const std::vector<Alert::Choice>& choices, float top) {
    constexpr float STEP = BUTTON.width + 14;
    // The centres are spread evenly about 0, in steps of 136 + 14 = 150. Two buttons have centres
    // at -75 and 75, and so left edges at -143 and 7; a single one is centred at 0.
    float centre = -STEP * (static_cast<float>(choices.size()) - 1) / 2;
    for (const Alert::Choice& choice : choices) {
        auto* button = panel.add<JellyButton>(choice.agrees ? GREEN_JELLY : PINK_JELLY, BUTTON, choice.label);
        button->setPosition(centre - BUTTON.width / 2, top);
        centre += STEP;
        // The action is copied because the alert is only borrowed for the constructor. Closing
        // comes first, so the action runs with this dialog already off the layer. A choice without
        // an action just closes.
        _scope.on(button->triggered, [this, action = choice.action] {
            close();
            if (action)
                action();
        });
    }
}

// Fills each line with as many whole pieces as fit. "/data/app/pic.png" is cut into "/data/",
// "app/" and "pic.png"; if "/data/app/" fits but the whole doesn't, the file name goes on a second
// line. An empty path gives an empty text.
std::string pathLines(std::string_view path) {
    const auto fits = [](const std::string& line) {
        return TextLayout::widthOf(fromUtf8(line), MESSAGE_STYLE) <= MESSAGE.width;
    };
    std::string lines;
    std::string line;
    for (std::size_t start = 0; start < path.size();) {
        // Each piece runs up to a slash and takes it along; the first keeps the slash that starts the path.
        const std::size_t slash = path.find('/', start + 1);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash + 1;
        const std::string piece{path.substr(start, end - start)};
        // The test for an empty line keeps a piece that is too wide by itself from leaving a blank
        // line before it. Such a piece isn't cut; the message's style shrinks the text instead.
        if (!line.empty() && !fits(line + piece)) {
            lines += line + '\n';
            line.clear();
        }
        line += piece;
        start = end;
    }
    return lines + line;
}

} // namespace desktop
