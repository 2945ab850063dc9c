#pragma once

#include <string>

namespace game {

/// Does what a server's notice asks for: opens an offerwall, the shop or a web page. An empty action opens nothing.
void runNoticeAction(const std::string& action);

} // namespace game
