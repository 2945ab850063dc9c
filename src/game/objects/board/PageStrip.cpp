/*
 * Creates all page buttons up front and hides them; show() then reveals and places as many as the
 * entries need, and taps pass the page index on through tapped.
 */
#include "game/objects/board/PageStrip.h"

#include "game/manager/BoardMgr.h"
#include "game/objects/board/PagingObj.h"

namespace game {

namespace {

constexpr int MOST_PAGES = 99;
constexpr float STEP = 34;

} // namespace

PageStrip::PageStrip() {
    std::vector<std::shared_ptr<DisplayObject>> items;
    for (int page = 0; page < MOST_PAGES; ++page) {
        const auto button = std::make_shared<PagingObj>(page);
        button->setVisible(false);
        onTap(_listening, *button, Axis::Horizontal, [this, page] { tapped.emit(page); });
        _buttons.push_back(button.get());
        items.push_back(button);
    }
    initData(items, {.view = {0, 0, 240, 38}, .step = STEP, .realVisible = engine::Rect{0, 0, 245, 34}});
    init();
}

void PageStrip::show(int entries, int currentPage, bool rewind) {
    // Rounds up, counting from 0: with ten to a page, 20 entries end at page 1 and 21 at page 2.
    // No entries count as one, which leaves page 0.
    const int lastPage = (std::max(entries, 1) - 1) / BoardView::MAX_PAGE_OBJ;
    for (int page = 0; page < MOST_PAGES; ++page) {
        PagingObj& button = *_buttons[page];
        button.setVisible(page <= lastPage);
        // Hidden buttons go back to 0, so none stands beyond the last visible page.
        button.setX(button.visible() ? STEP * static_cast<float>(page) : 0);
        button.active(page == currentPage);
    }
    update(rewind);
}

} // namespace game
