/*
 * Lays out a menu's pictures on a fixed grid, brings them in after half a second, and hands the
 * index of a pressed one to the borrower's callback. Each init starts by emptying the picker, so a
 * new borrower needs no clean-up first. The borrower ends the picking with hideMenu and removes
 * the items with destroy.
 */
#include "game/cook/menu/MatMenuObj.h"

#include "engine/motion/Tween.h"
#include "game/cook/Props.h"
#include "game/cook/menu/MenuObj.h"
#include "game/manager/SoundMgr.h"
#include "game/util/Layout.h"

#include <array>
#include <stdexcept>

namespace game {

using namespace engine;

namespace {

struct Grid {
    int count;
    MatMenuObj::Appearance appearance;
    int columns;
    Point first;
    Point step;
};

// Looked up by count and appearance together; a new combination needs a row here, or init throws.
constexpr auto GRIDS = std::to_array<Grid>({
    {2, MatMenuObj::SEQUENCE, 2, {145, 520}, {190, 0}},
    {4, MatMenuObj::SEQUENCE, 2, {150, 450}, {180, 170}},
    {6, MatMenuObj::SEQUENCE, 3, {80, 450}, {160, 150}},
    {6, MatMenuObj::SAMETIME, 2, {60, 400}, {360, 120}},
});

} // namespace

void MatMenuObj::init(const Menu& menu, std::function<void(int)> onPick) {
    destroy();
    // Stored before the items are made, since placeOf reads the count and appearance from it.
    _menu = menu;
    _onPick = std::move(onPick);
    for (int idx = 0; idx < menu.count; ++idx)
        _items.push_back(addAt<MenuObj>(*this, placeOf(idx), menu.pictures, menu.words, idx));

    _scope.after(0.5s, [this] { showMenu(); });
    // Items that slide in together are at rest by 0.7 seconds, so they take no press on the way.
    _scope.after(0.8s, [this] {
        for (int idx = 0; idx < _menu.count; ++idx)
            onPress(_scope, *_items[idx], [this, idx] { choose(idx); });
    });
}

void MatMenuObj::hideMenu(bool fade) {
    for (MenuObj* item : _items) {
        item->setTouchable(false);
        if (fade)
            fadeOut(_scope, *item, 0.3s, 0.3s);
    }
}

// Timers and tweens hold plain pointers to the items, so they go before the items do.
void MatMenuObj::destroy() {
    _scope.clear();
    _items.clear();
    removeChildren();
}

// Fills the grid row by row. Item 4 of six in SEQUENCE is in row 1, column 1: 80 + 160 and 450 +
// 150, so (240, 600).
Point MatMenuObj::placeOf(int idx) const {
    for (const Grid& grid : GRIDS) {
        if (grid.count != _menu.count || grid.appearance != _menu.appearance)
            continue;
        const auto [row, column] = std::div(idx, grid.columns);
        return grid.first + Point{grid.step.x * static_cast<float>(column), grid.step.y * static_cast<float>(row)};
    }
    throw std::logic_error{"the picker has no layout for " + std::string(_menu.pictures)};
}

void MatMenuObj::showMenu() {
    if (_menu.prompt)
        _cook.showBubble(*_menu.prompt);
    for (int idx = 0; idx < _menu.count; ++idx) {
        MenuObj* item = _items[idx];
        // This layout has two columns, so even items stand on the left and come from further left,
        // odd ones from the right.
        if (_menu.appearance == SAMETIME) {
            item->setVisible(true);
            tweenFrom(_scope, *item, 0.2s, {.x = item->x() + (idx % 2 == 0 ? -100.0F : 100.0F)});
        } else {
            _scope.after(idx * 0.1s, [item] { item->setVisible(true); });
            tweenFrom(_scope, *item, 0.3s, {.scale = 0.5F, .delay = idx * 0.1s, .ease = Ease::BackOut});
        }
    }
}

// The callback runs first and the item is used after it, so the callback must not destroy the
// picker directly. A bubble it shows at once would be hidden again when the menu has a prompt.
void MatMenuObj::choose(int idx) {
    _onPick(idx);
    if (_menu.prompt)
        _cook.hideBubble();
    MenuObj& item = *_items[idx];
    item.setChk();
    item.setScale(1);
    tweenFrom(_scope, item, 0.5s, {.scale = 1.05F, .ease = Ease::ElasticOut});
    playSound(SOUND_CLICK);
}

} // namespace game
