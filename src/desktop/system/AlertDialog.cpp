#include "desktop/system/AlertDialog.h"

#include "desktop/system/JellyButton.h"
#include "engine/motion/Tween.h"
#include "engine/text/TextField.h"

namespace desktop {

using namespace engine;

namespace {

constexpr float WIDTH = 400;
constexpr float MARGIN = 26;
constexpr float TALLEST_MESSAGE = 420;
constexpr Size BUTTON{166, 58};
constexpr Size RIBBON{330, 56};
constexpr Plate HONEY{.face = Colour::rgb(0xFFC53D), .lip = Colour::rgb(0xFF9442), .radius = 25, .glossy = true};

void addTitle(Sprite& panel, const std::string& title) {
    const Point centre{WIDTH / 2, 4};
    panel.add<Image>(HONEY.paint(RIBBON))->centreAt(centre);
    panel
        .add<TextField>(Size{RIBBON.width - 40, RIBBON.height - 20}, title,
                        TextStyle{.size = 22, .colour = COCOA, .bold = true, .fit = Fit::Shrink})
        ->centreAt(centre - Point{0, HONEY.lipHeight / 2});
}

/// Gives the place of the message's lower edge.
float addMessage(Sprite& panel, const std::string& message) {
    TextStyle style{.size = 19, .colour = COCOA, .fit = Fit::GrowTall};
    auto* field = panel.add<TextField>(Size{WIDTH - 2 * MARGIN, TALLEST_MESSAGE}, message, style);
    if (field->height() > TALLEST_MESSAGE) {
        style.fit = Fit::Shrink;
        field->setStyle(style);
    }
    field->setPosition(MARGIN, RIBBON.height);
    return std::ceil(field->bounds().bottom());
}

} // namespace

AlertDialog::AlertDialog(const Alert& alert) {
    auto* panel = add<Sprite>();
    auto* back = panel->add<Image>(Texture{});
    if (!alert.title.empty())
        addTitle(*panel, alert.title);
    const float buttonsTop = addMessage(*panel, alert.message) + MARGIN;
    addButtons(*panel, alert.choices, buttonsTop);
    back->setTexture(PANEL.paint({WIDTH, buttonsTop + BUTTON.height + MARGIN + PANEL.lipHeight}));

    panel->setPivot({WIDTH / 2, std::round(back->height() / 2)});
    panel->setPosition(STAGE_SIZE.width / 2, STAGE_SIZE.height / 2);
    tweenFrom(_scope, *panel, 0.25s, {.scale = 0.8F, .ease = Ease::BackOut});
}

void AlertDialog::addButtons(Sprite& panel, const std::vector<Alert::Choice>& choices, float top) {
    constexpr float STEP = BUTTON.width + 16;
    float centre = (WIDTH - STEP * (static_cast<float>(choices.size()) - 1)) / 2;
    for (const Alert::Choice& choice : choices) {
        auto* button =
            panel.add<JellyButton>(&choice == &choices.front() ? GREEN_JELLY : PINK_JELLY, BUTTON, choice.label);
        button->setPosition(centre - BUTTON.width / 2, top);
        centre += STEP;
        _scope.on(button->triggered, [this, action = choice.action] {
            close();
            if (action)
                action();
        });
    }
}

} // namespace desktop
