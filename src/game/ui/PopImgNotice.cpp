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
    const PictureNotice notice = std::move(_queue.front());
    _queue.pop_front();

    openAtOnce();
    fetchCachedPicture(_whileOpen, {"com.zarn.notice.", notice.fileName}, addresses::notice(notice.fileName),
                       PicturePlace::Banner, [this, action = notice.action](engine::Bitmap picture) {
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
    closeAtOnce();
    playSound(SOUND_POP_CLOSE);
    if (_queue.empty())
        _img->setTexture({});
    init();
}

} // namespace game
