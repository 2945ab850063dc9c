#pragma once

#include "game/base/AdSettings.h"
#include "game/objects/PicturePopup.h"

namespace game {

/// The poster of the install promotion. A touch on it reports the click and opens the store; it stays open.
class AdZarnImage : public PicturePopup {
public:
    AdZarnImage();

    /// The player has gone to the store.
    engine::Signal<> clicked;

    /// Loads the poster.
    void initData(const InstallAppData& app);
    void init();
    void hide() { closeAtOnce(); }

    static void report(PromotionReport step, const InstallAppData& app);

private:
    InstallAppData _app;
    std::string _fileName;
    engine::Scope _loading;
};

} // namespace game
