#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace game {

class CustomNumObj;

/// The button that enters a photo in the contest, once. Until then it shows how many of the day's entries are left.
class UploadBtn : public engine::Sprite {
public:
    UploadBtn();

    /// It was pressed for the first time since `init1`.
    engine::Signal<> triggered;

    /// Makes it ready for a new photo.
    void init1();
    /// Starts and stops taking touches.
    void init2();
    void hide() { _touches.clear(); }

private:
    void onTouch(const engine::Touch& touch);
    void setPressed(bool pressed);
    void setAvailable(bool available);

    engine::Image* _face;
    engine::Sprite* _numbers;
    CustomNumObj* _useNum;
    bool _pressed = false;
    engine::Scope _touches;
};

} // namespace game
