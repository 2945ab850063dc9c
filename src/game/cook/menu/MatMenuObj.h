#pragma once

#include "engine/core/Scope.h"
#include "game/cook/CookServices.h"

namespace game {

class MenuObj;

/// The cook screen's one picker, which the scenes borrow in turn. It lays out two, four or six pictures, asks its
/// question in the speech bubble, and reports the first that is touched.
class MatMenuObj : public engine::Sprite {
public:
    /// The items grow one after another in the middle, or slide in together at both edges.
    enum Appearance { SEQUENCE, SAMETIME };

    struct Menu {
        std::string_view pictures;
        std::string_view words; ///< The beginning of the labels' names; empty for none.
        int count = 6;
        std::optional<Text> prompt;
        Appearance appearance = SEQUENCE;
    };

    explicit MatMenuObj(CookServices& cook) : _cook(cook) {}

    /// The callback must call `hideMenu`, or there may be a second pick.
    void init(const Menu& menu, std::function<void(int)> onPick);
    /// Makes the items untouchable.
    void hideMenu(bool fade = false);
    void destroy();

private:
    [[nodiscard]] engine::Point placeOf(int idx) const;
    void showMenu();
    void choose(int idx);

    CookServices& _cook;
    Menu _menu;
    std::function<void(int)> _onPick;
    std::vector<MenuObj*> _items;
    engine::Scope _scope;
};

} // namespace game
