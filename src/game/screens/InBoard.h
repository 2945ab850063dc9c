#pragma once

#include "engine/core/Scope.h"
#include "game/manager/BoardMgr.h"
#include "game/screens/InScreen.h"

namespace game {

class BoardObj;
class OrderMenu;
class PageStrip;
class ScrollSprite;

/// The contest board: a page of ten photos in one of five orders. It asks the board manager for pages and shows what
/// it is handed. Its parts and its atlas exist only while the player is on it.
class InBoard : public InScreen, public BoardView {
public:
    InBoard() { BoardMgr::getInstance().init(*this); }

    void initialize() override;
    void disposeTemporarily() override;

    [[nodiscard]] bool isShown() const override { return visible(); }
    void setList(BoardOrder order, const std::vector<BoardData>& page, int total) override;
    void setNowType(BoardOrder order) override { _nowType = order; }

private:
    void buildList();
    void buildPageStrip();
    void buildHeader();
    void load(BoardOrder order, int page);

    ScrollSprite* _list = nullptr;
    std::vector<BoardObj*> _tiles;
    PageStrip* _pages = nullptr;
    OrderMenu* _orders = nullptr;

    BoardOrder _nowType = BoardOrder::ORDER_TIME; ///< Of the list on show, not of one that has been asked for.
    int _nowPage = 0;
    bool _firstView = true;
    engine::Scope _listening;
};

} // namespace game
