/*
 * Feeds the board with pages of entries and keeps count of likes and uploads. getMoreList
 * remembers the order and takes the page from the device or asks the server; either way the page
 * goes through setMoreList, which stores it and shows it. The view is called only when one is set,
 * and gets a page only while it is shown.
 */
#include "game/manager/BoardMgr.h"

#include "engine/Runtime.h"
#include "engine/storage/Storage.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SaveMgr.h"
#include "game/net/ConnectMgr.h"

#include <algorithm>

namespace game {

void BoardMgr::init(BoardView& board) {
    _board = &board;
    _votes.clear();
}

void BoardMgr::getMoreList(BoardOrder order, int start) {
    // Kept here because setMoreList is not told the order: a page is shown under the order that
    // was asked for last.
    _order = order;
    if (order == BoardOrder::ORDER_MY_LOCAL)
        listDevicePhotos(start);
    else
        ConnectMgr::getInstance().getListData(order, start);
}

void BoardMgr::setMoreList(std::vector<BoardData> page, int total) {
    _page = std::move(page);
    _total = total;
    show();
}

// The total drops only when the entry is on the stored page, so an unknown idx leaves both as they
// are and just shows the page again.
void BoardMgr::removeOneList(int idx) {
    const auto entry = std::find_if(_page.begin(), _page.end(), [idx](const auto& each) { return each.idx == idx; });
    if (entry != _page.end()) {
        _page.erase(entry);
        --_total;
    }
    show();
}

void BoardMgr::setOrderType(BoardOrder order) {
    if (_board)
        _board->setNowType(order);
}

void BoardMgr::setDayUploadNum(int used) {
    // Keeps the count within 0 to 10, so leftUploadNum never goes below zero, whatever number
    // comes in.
    _myUploadNum = std::clamp(used, 0, MAX_UPLOAD_NUM);
}

bool BoardMgr::incUploadNum() {
    if (_myUploadNum == 0)
        return false;
    --_myUploadNum;
    return true;
}

int BoardMgr::inputVote(int idx) {
    _votes.push_back(idx);
    return getVoteNum();
}

bool BoardMgr::findVote(int idx) const {
    return std::find(_votes.begin(), _votes.end(), idx) != _votes.end();
}

std::vector<NoticeData> BoardMgr::getNoticeData(NoticeType type) {
    // Moves the wanted type to the end of the list. The stable form keeps the order within both
    // groups, so the taken notices and those left behind stay in sequence.
    const auto first = std::stable_partition(_notices.begin(), _notices.end(),
                                             [type](const auto& notice) { return notice.type != type; });
    std::vector taken(first, _notices.end());
    _notices.erase(first, _notices.end());
    return taken;
}

void BoardMgr::listDevicePhotos(int start) {
    auto names = engine::runtime().storage().list(SaveMgr::PHOTO_FOLDER);
    std::erase_if(names,
                  [](const auto& name) { return !name.starts_with(SaveMgr::DISH_PHOTO) || !name.ends_with(".jpg"); });
    // The names hold the time of the shot, so this puts the newest first.
    std::reverse(names.begin(), names.end());

    const int total = static_cast<int>(names.size());
    std::vector<BoardData> page;
    // With 23 photos and start 20, this gives entries 20 to 22. A start at or past the end gives
    // an empty page, still with the full total.
    for (int i = start; i < std::min(total, start + BoardView::MAX_PAGE_OBJ); ++i)
        page.push_back(
            {.nick = DataMgr::getInstance().getNick(), .filename = std::string{SaveMgr::PHOTO_FOLDER} + names[i]});
    setMoreList(std::move(page), total);
}

void BoardMgr::show() const {
    if (_board && _board->isShown())
        _board->setList(_order, _page, _total);
}

} // namespace game
