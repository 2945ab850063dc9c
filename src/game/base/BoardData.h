#pragma once

#include <string>

namespace game {

/// The lists of the contest board. The values are those of `lType` on the wire.
enum class BoardOrder { ORDER_MY_DB = 0, ORDER_MY_LOCAL = 1, ORDER_TIME = 2, ORDER_VOTE = 3, ORDER_WIN = 4 };

/// The like button of an entry: absent, ready to press, or used in this run.
enum class VoteState { VOTE_NONE, VOTE_READY, VOTE_DONE };

/// One contest entry, or one dish photo on the device.
struct BoardData {
    int idx = 0;    ///< The entry's row on the server; 0 for a device photo.
    std::string id; ///< The uploader's user id; empty for a device photo.
    std::string nick;
    std::string filename; ///< The picture's name on the upload server, or the device photo's own path.
    int vote = 0;
    std::string regdt; ///< The day of the upload, as 2026-12-26; empty for a device photo.

    bool operator==(const BoardData&) const = default;
};

} // namespace game
