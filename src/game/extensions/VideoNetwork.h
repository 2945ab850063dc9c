#pragma once

#include "game/extensions/ExtensionContext.h"

namespace game {

/// The second network of rewarded videos, which brings an extension of its own and loads its videos unasked.
class VideoNetwork {
public:
    VideoNetwork();

    /// The video was watched to its end. `closed` follows.
    engine::Signal<> completed;
    engine::Signal<> closed;

    void setGameId(const std::string& id) const { _context.call("setGameId", {id}); }
    [[nodiscard]] bool isReady() const { return _context.call("isReady").as<bool>(); }
    void show() const { _context.call("show"); }

private:
    ExtensionContext _context;
};

} // namespace game
