#pragma once

#include "game/util/ScrollSprite.h"

namespace game {

class PagingObj;

/// The board's row of page buttons, which is dragged sideways when there are more than it has room for.
class PageStrip : public ScrollSprite {
public:
    PageStrip();

    /// A page's button was tapped, which may be the current one.
    engine::Signal<int> tapped;

    /// Shows a button for each page of so many entries: at least one, and at most 99.
    void show(int entries, int currentPage, bool rewind);

private:
    std::vector<PagingObj*> _buttons;
    engine::Scope _listening;
};

} // namespace game
