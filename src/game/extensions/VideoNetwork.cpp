/*
 * Turns the extension's two status codes, "completed" and "closed", into signals of their own, and
 * ignores other codes and the level.
 */
#include "game/extensions/VideoNetwork.h"

#include "game/extensions/ExtensionIds.h"

namespace game {

VideoNetwork::VideoNetwork()
    : _context(extensionId::VIDEO_NETWORK, [this](const std::string& code, const std::string&) {
          if (code == "completed")
              completed.emit();
          else if (code == "closed")
              closed.emit();
      }) {}

} // namespace game
