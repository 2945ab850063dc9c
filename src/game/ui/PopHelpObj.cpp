/*
 * Folds a text in and out below a title bar. Whether the topic is open is kept nowhere but in the
 * body field: empty means closed, and the chevron is turned to match after each change.
 */
#include "game/ui/PopHelpObj.h"

#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

PopHelpObj::PopHelpObj(const std::string& title, std::string body) : _bar(add<Sprite>()), _body(std::move(body)) {
    using engine::Fit, engine::HAlign, engine::Size, engine::TextField;
    _bar->add<engine::Image>(Assets::getPopup().texture("popBar0001"));
    addAt<TextField>(*_bar, {34, 8}, Size{353, 22}, title,
                     localisedStyle({.size = 20, .colour = COCOA, .bold = true, .hAlign = HAlign::Left}));
    _chevron = addCentred(*_bar, {361, 19}, Assets::getPopup().texture("popBarArrow0000"));
    _bar->centreAt(_bar->localBounds().centre());
    // The box starts with no height and grows with its text, so a closed topic takes up only its
    // bar.
    _bodyField =
        addAt<TextField>(*this, {5, 40}, Size{373, 0}, "",
                         localisedStyle({.size = 18, .colour = COCOA, .hAlign = HAlign::Left, .fit = Fit::GrowTall}));

    _listening.on(_bar->touched, [this](const engine::Touch& touch) { _bar->setScale(touch.ended() ? 1 : 0.98F); });
    onTap(_listening, *_bar, Axis::Vertical, [this] {
        // The added line holds a space, which leaves a gap below an open text.
        _bodyField->setText(_bodyField->text().empty() ? _body + "\n " : "");
        pointChevron();
        // Sent last of the changes, so that a listener measures the new height.
        toggled.emit();
        playSound(SOUND_BTN_CLICK);
    });
}

// Emits nothing, so the caller must lay out its list itself.
void PopHelpObj::init() {
    _bar->setScale(1);
    _bodyField->setText("");
    pointChevron();
}

void PopHelpObj::pointChevron() {
    // Down to a closed topic, up from an open one.
    _chevron->setRotation(_bodyField->text().empty() ? 0 : engine::radians(180));
}

} // namespace game
