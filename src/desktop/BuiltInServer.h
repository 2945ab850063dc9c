#pragma once

#include "server/Server.h"

#include <memory>

namespace desktop {

/// The servers that the game starts for itself, with their database in the data folder. Nothing in it is needed to
/// play alone, so a database that cannot be used, because it is damaged, another's, no file or cannot be written, is
/// kept under another name, with its log, as a damaged save is, and the server starts on an empty one. The player
/// hears of it once.
class BuiltInServer {
public:
    /// None, for a game that plays on other servers.
    BuiltInServer() = default;
    /// Throws `std::runtime_error` with one clear line when the database cannot be moved aside, or when even an empty
    /// database, the content or the port cannot be had.
    explicit BuiltInServer(server::Settings settings);

    /// None when there is none.
    [[nodiscard]] server::Server* get() const { return _server.get(); }

    /// Tells the player that the records start over, when they did and nobody has been told yet. Call it once the
    /// game is running.
    void tellPlayer();

private:
    std::unique_ptr<server::Server> _server;
    bool _untold = false;
};

} // namespace desktop
