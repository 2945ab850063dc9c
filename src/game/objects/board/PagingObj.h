#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "game/base/Assets.h"
#include "game/util/Layout.h"

namespace game {

/// The button of one page of the board. Pages count from 0, and their labels from 1.
class PagingObj : public engine::Sprite {
public:
    explicit PagingObj(int idx) : _face(add<engine::Clip>(Assets::getBoard().textures("pagingBtn"))) {
        constexpr engine::TextStyle LABEL{
            .size = 16, .colour = engine::WHITE, .bold = true, .outline = 2, .outlineColour = COCOA};
        add<engine::TextField>(engine::Size{34, 35}, std::to_string(idx + 1), LABEL);
    }

    void active(bool current) { _face->setCurrentFrame(current ? 1 : 0); }

private:
    engine::Clip* _face;
};

} // namespace game
