#pragma once

#include "game/base/BoardData.h"
#include "game/base/NoticeData.h"
#include "game/base/Single.h"

#include <vector>

namespace game {

/// The board screen, as the manager that feeds it sees it.
class BoardView {
public:
    /// Entries on a page, and tiles on the board.
    static constexpr int MAX_PAGE_OBJ = 10;

    virtual ~BoardView() = default;

    [[nodiscard]] virtual bool isShown() const = 0;
    virtual void setList(BoardOrder order, const std::vector<BoardData>& page, int total) = 0;
    virtual void setNowType(BoardOrder order) = 0;
};

/// What the photo contest keeps between screens: the page on show, the likes given in this run and the uploads used
/// today. It also holds the server's notices until the hub takes them. None of it is saved.
class BoardMgr : public Single<BoardMgr> {
public:
    using enum BoardOrder;
    using enum VoteState;

    static constexpr int MAX_UPLOAD_NUM = 10;
    /// Every so many likes give one used upload back.
    static constexpr int VOTES_PER_UPLOAD = 5;

    void init(BoardView& board);

    /// Fetches the page that begins with entry `start`: from the device at once, or from the server.
    void getMoreList(BoardOrder order, int start);
    void setMoreList(std::vector<BoardData> page, int total);
    void removeOneList(int idx);
    /// Chooses the order that the board shows, without loading anything.
    void setOrderType(BoardOrder order);

    void setDayUploadNum(int used);
    void countUpload() { setDayUploadNum(_myUploadNum + 1); }
    [[nodiscard]] int leftUploadNum() const { return MAX_UPLOAD_NUM - _myUploadNum; }
    /// Gives one used upload back; false when none was used.
    bool incUploadNum();

    /// Notes a like, and gives the number of them in this run.
    int inputVote(int idx);
    [[nodiscard]] bool findVote(int idx) const;
    [[nodiscard]] int getVoteNum() const { return static_cast<int>(_votes.size()); }

    void setNoticeData(std::vector<NoticeData> notices) { _notices = std::move(notices); }
    /// Takes the notices of one type out of the list, in their order.
    [[nodiscard]] std::vector<NoticeData> getNoticeData(NoticeType type);

private:
    void listDevicePhotos(int start);
    void show() const;

    BoardView* _board = nullptr;
    BoardOrder _order = BoardOrder::ORDER_TIME;
    std::vector<BoardData> _page;
    int _total = 0;
    std::vector<int> _votes;
    int _myUploadNum = 0;
    std::vector<NoticeData> _notices;
};

} // namespace game
