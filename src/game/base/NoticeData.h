#pragma once

#include <string>

namespace game {

enum class NoticeType {
    Text,    ///< "notice_new", shown as a message.
    Picture, ///< "notice_img", whose description is the picture's file name.
};

/// One notice of the server. A version bound that the server left out is not a number, which no version meets.
struct NoticeData {
    NoticeType type = NoticeType::Text;
    int sdate = 0;
    int edate = 0;
    std::string descK; ///< For Korean; empty when the notice is not for those players.
    std::string descE; ///< For every other language.
    std::string data;  ///< What a tap does: "tnk", "adpop", "tapjoy", "shop" or a web address.
    double verMin = 0;
    double verMax = 0;
};

} // namespace game
