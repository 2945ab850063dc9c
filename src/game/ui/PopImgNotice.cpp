/*
 * Works through a queue of notices: init() takes the first and opens it while its picture is
 * fetched, and hide() closes it and calls init() for the next. An empty queue ends the chain.
 */
#include "game/ui/PopImgNotice.h"

#include "game/base/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Addresses.h"
#include "game/ui/NoticeAction.h"
#include "game/util/Layout.h"
#include "game/util/Pictures.h"

namespace game {

PopImgNotice::PopImgNotice() : PicturePopup(Assets::getPopup().texture("xBtn0000")) {}

void PopImgNotice::init() {
    if (_queue.empty())
        return;
    // Taken out of the queue before the entry is popped, as the fetch below still needs it.
    const PictureNotice notice = std::move(_queue.front());
    _queue.pop_front();

    openAtOnce();
    // A picture that comes after its notice has closed still fills the cache, but is not shown.
    fetchCachedPicture(_downloads, {"com.zarn.notice.", notice.fileName}, addresses::notice(notice.fileName),
                       PicturePlace::Banner, [this, action = notice.action, shown = ++_shown](engine::Bitmap picture) {
                           // The first notice opens with count 1 and closing makes it 2, so a
                           // picture that still carries 1 is dropped.
                           if (shown != _shown)
                               return;
                           showPicture(std::move(picture));
                           onPress(_whileOpen, *_img, [this, action] {
                               runNoticeAction(action);
                               hide();
                           });
                       });
    _whileOpen.on(_xBtn->triggered, [this] { hide(); });
    playSound(SOUND_POP_OPEN);
}

void PopImgNotice::hide() {
    ++_shown;
    closeAtOnce();
    playSound(SOUND_POP_CLOSE);
    if (_queue.empty())
        _img->setTexture({});
    init();
}

} // namespace game
