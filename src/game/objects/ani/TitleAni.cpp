#include "game/objects/ani/TitleAni.h"

#include "engine/render/Filter.h"
#include "game/base/Text.h"
#include "game/manager/AniMgr.h"
#include "game/util/Layout.h"

namespace game {

namespace {

constexpr Text LOGO_TAKE{.ko = "a1", .en = "a2", .ja = "a3"};

} // namespace

TitleAni::TitleAni() {
    const auto& factory = AniMgr::getInstance().getFactoryIntro();
    _title2 = addAt<RigView>(*this, {248, 263}, factory, "title2");
    _title2->setFilter(engine::DropShadow{});
    _title = addAt<RigView>(*this, {240, 424}, factory, "title");
}

void TitleAni::init() {
    _title->ani(LOGO_TAKE.str());
    _scope.after(0.5s, [this] { _title2->ani("a1"); });
}

} // namespace game
