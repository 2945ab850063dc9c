/*
 * Asks about syrup with two buttons that share one handler, so the answer is not recorded and the
 * scene moves on either way.
 */
#include "game/cook/menu/YesOrNo.h"

#include "engine/display/Button.h"
#include "game/base/Assets.h"
#include "game/cook/Props.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

namespace game {

using namespace engine;

YesOrNo::YesOrNo(CookServices& cook)
    : CookScene(cook), _buttons{
                           addCentred<Button>(*this, {185, 425}, Assets::getAtlasCook().texture(localised("yesBtn"))),
                           addCentred<Button>(*this, {295, 425}, Assets::getAtlasCook().texture(localised("noBtn")))} {}

void YesOrNo::init(int /*arg*/) {
    setVisible(true);
    _cook.showBubble({.ko = "시럽을\n뿌릴까?", .en = "Sprinkle syrup?", .ja = "シロップを振りかける?"});
    for (Button* button : _buttons) {
        growIn(_scope, *button, 0.2F);
        // A button is listened to only once its entrance is over, so a tap while it grows does
        // nothing.
        _scope.after(ENTRANCE_TIME, [this, button] { _scope.on(button->triggered, [this] { answer(); }); });
    }
}

void YesOrNo::answer() {
    _cook.hideBubble();
    for (Button* button : _buttons)
        fadeOut(_scope, *button, 0.5s, 0.5s);
    playSound(SOUND_BTN_CLICK);
    // The scene change waits half a second after the tap, so the click is heard first.
    _scope.after(0.5s, [this] { _cook.nextScene(); });
}

} // namespace game
