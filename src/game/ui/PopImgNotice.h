#pragma once

#include "game/base/Shell.h"
#include "game/objects/PicturePopup.h"

#include <deque>

namespace game {

/// The server's picture notices, one after another. A touch on a picture does what its notice asks; each picture is
/// downloaded once on a device.
class PopImgNotice : public PicturePopup {
public:
    PopImgNotice();

    void initData(PictureNotice notice) { _queue.push_back(std::move(notice)); }
    /// Shows the next notice, if one waits.
    void init();

private:
    void hide();

    std::deque<PictureNotice> _queue;
    /// Counts the notices opened and closed, so that a picture knows whether its notice is still up.
    int _shown = 0;
    engine::Scope _downloads;
};

} // namespace game
