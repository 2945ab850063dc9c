#pragma once

#include "game/base/Shell.h"
#include "game/objects/Popup.h"

#include <deque>

namespace engine {
class Bitmap;
class Button;
class Image;
} // namespace engine

namespace game {

/// The server's picture notices, one after another. A touch on a picture does what its notice asks; each picture is
/// downloaded once on a device.
class PopImgNotice : public Popup {
public:
    PopImgNotice();

    void initData(PictureNotice notice) { _queue.push_back(std::move(notice)); }
    /// Shows the next notice, if one waits.
    void init();

private:
    void show(engine::Bitmap picture, const std::string& action);
    void hide();

    engine::Image* _img;
    engine::Button* _xBtn;
    std::deque<PictureNotice> _queue;
};

} // namespace game
