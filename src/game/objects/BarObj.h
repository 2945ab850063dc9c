#pragma once

#include "game/objects/NumObj.h"

namespace game {

/// The progress bar of the pop-ups, with a current and a maximum number on it.
class BarObj : public engine::Sprite {
public:
    BarObj();

    /// From 0 to 1. A fraction that is not a number shows an empty bar.
    void progress(double fraction);
    void setHNum(int value) { _current->setNum(value); }
    void setHMaxNum(int value) { _maximum->setNum(value); }

private:
    engine::Sprite* _holder;
    engine::Image* _fill;
    NumObj* _current;
    NumObj* _maximum;
};

} // namespace game
