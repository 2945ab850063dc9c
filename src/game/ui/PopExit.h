#pragma once

#include "engine/display/Button.h"
#include "game/manager/AdMgr.h"

namespace game {

class ExitIcon;

/// The question whether to leave, which the back key opens on the classic layer and closes again. It frames the ad
/// network's rectangle, and shows four of the maker's other games, chosen anew each time. It keeps itself in the
/// middle of the screen.
class PopExit : public engine::Sprite, public ExitView, public Single<PopExit> {
public:
    PopExit();

    void setMain(GameLayer& main) { _main = &main; }
    void init() override;
    void loadIcon(const std::vector<ExitIconData>& rows) override;
    /// Quits the application.
    static void exitFunc();

private:
    void setOpen(bool open);
    void layOut();

    engine::Image* _background;
    engine::Image* _question;
    engine::Button* _ok;
    engine::Button* _cancel;
    std::vector<ExitIcon*> _icons;
    GameLayer* _main = nullptr;
    engine::Scope _scope;
    /// Shared by the icons: a tap while the last one's log is under way replaces it.
    engine::Scope _clickLog;
};

} // namespace game
