#include "game/ui/PopImgNotice.h"

#include "game/base/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Addresses.h"
#include "game/ui/NoticeAction.h"
#include "game/util/Layout.h"
#include "game/util/Pictures.h"

namespace game {

PopImgNotice::PopImgNotice()
    : _img(add<engine::Image>(engine::Texture{})),
      // Within reach even when no picture ever comes.
      _xBtn(addAt<engine::Button>(*this, {400, 175}, Assets::getPopup().texture("xBtn0000"))) {}

void PopImgNotice::init() {
    if (_queue.empty())
        return;
    const PictureNotice notice = std::move(_queue.front());
    _queue.pop_front();

    openAtOnce();
    fetchCachedPicture(_whileOpen, {"com.zarn.notice.", notice.fileName}, addresses::notice(notice.fileName),
                       [this, action = notice.action](engine::Bitmap picture) { show(std::move(picture), action); });
    _whileOpen.on(_xBtn->triggered, [this] { hide(); });
    playSound(SOUND_POP_OPEN);
}

void PopImgNotice::show(engine::Bitmap picture, const std::string& action) {
    _img->setTexture(engine::Texture::fromBitmap(std::move(picture), "notice"));
    _img->centreAt(STAGE_CENTRE);
    const engine::Rect onStage = _img->bounds().intersection({0, 0, 2 * STAGE_CENTRE.x, 2 * STAGE_CENTRE.y});
    _xBtn->setPosition(onStage.right() - _xBtn->width(), onStage.y);
    onPress(_whileOpen, *_img, [this, action] {
        runNoticeAction(action);
        hide();
    });
}

void PopImgNotice::hide() {
    closeAtOnce();
    playSound(SOUND_POP_CLOSE);
    if (_queue.empty())
        _img->setTexture({});
    init();
}

} // namespace game
