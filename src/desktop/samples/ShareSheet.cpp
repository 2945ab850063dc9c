/*
 * Builds a panel with a title, the shared picture, the place of its file and a button that closes
 * it. The picture is fetched separately and added to the panel when it arrives, so the sheet
 * doesn't depend on it to open. Everything hangs on one sprite, which lets the whole sheet slide
 * in together.
 */
#include "desktop/samples/ShareSheet.h"

#include "desktop/samples/SampleArt.h"
#include "desktop/system/JellyButton.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Storage.h"
#include "game/base/Text.h"
#include "game/util/Layout.h"
#include "game/util/Pictures.h"

namespace desktop {

using namespace engine;
using game::addCentred;

namespace {

constexpr game::Text NOTE{.ko = "샘플 공유 화면이에요. 사진은 여기에 있어요:",
                          .en = "A sample share sheet. Your photo is here:",
                          .ja = "サンプルの共有画面です。写真はここにあります："};
constexpr game::Text OK{.ko = "확인", .en = "OK"};
constexpr Size PHOTO{300, 240};
constexpr Point PHOTO_CENTRE{240, 356};
constexpr Plate MOUNT{.face = WHITE, .lip = Colour::rgb(0xE6D5CC), .radius = 10, .lipHeight = 3};

} // namespace

ShareSheet::ShareSheet(const std::string& title, const std::string& file) {
    auto* sheet = add<Sprite>();
    game::addAt(*sheet, {24, 176}, PANEL.paint({432, 544}));
    addRibbon(*sheet, {240, 184}, title);
    addPhoto(*sheet, file);
    addWords(*sheet, {240, 518}, {390, 30}, NOTE.str(), 19);
    addWords(*sheet, {240, 574}, {380, 74}, runtime().storage().hostPath(file), 16);
    auto* ok = addCentred<JellyButton>(*sheet, {240, 658}, GREEN_JELLY, Size{166, 58}, OK.str());
    _scope.on(ok->triggered, [this] { close(); });
    tweenFrom(_scope, *sheet, 0.3s, {.y = 300, .ease = Ease::BackOut});
}

void ShareSheet::addPhoto(Sprite& sheet, const std::string& file) {
    game::fetchPicture(_scope, file, game::PicturePlace::Photo, [&sheet](Bitmap picture) {
        // The size is read before the bitmap is moved into the texture below.
        const Rect area = picture.area();
        // The smaller ratio keeps the whole picture in the box and its shape unchanged. A picture
        // of 480 by 800 gives 0.625 and 0.3, so it is shown at 0.3, as 144 by 240. A small picture
        // is enlarged by the same rule.
        const float scale = std::min(PHOTO.width / area.width, PHOTO.height / area.height);
        // The mount goes in first to lie under the picture. With its outline of 3, its lip of 3
        // and the shift of 1, it shows about 8 of white at the top and sides and 7 below.
        addCentred(sheet, PHOTO_CENTRE + Point{0, 1}, MOUNT.paint({area.width * scale + 22, area.height * scale + 24}));
        addCentred(sheet, PHOTO_CENTRE, Texture::fromBitmap(std::move(picture), "sharedPhoto"))->setScale(scale);
    });
}

} // namespace desktop
