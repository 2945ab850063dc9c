/*
 * Joins the listener, the content and the world into one running server. A request reaches `serve`
 * on a thread of the listener, is checked there without the lock, and is then answered inside
 * `transact`, which holds the mutex and a database transaction. `hold` and `listing`, called from
 * outside, use `transact` too, so one thread at a time works on the world.
 */
#include "server/Server.h"

#include "server/Api.h"
#include "server/Content.h"
#include "server/Listener.h"
#include "server/World.h"

#include <ctime>
#include <filesystem>
#include <mutex>

namespace server {

namespace {

std::string databaseIn(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw std::runtime_error{"cannot make the folder " + folder + ": " + error.message()};
    return folder + "/server.db";
}

} // namespace

struct Server::Parts {
    explicit Parts(Settings given) : settings(std::move(given)) {
        transact([this] {
            if (world.players.empty())
                addSampleNeighbours(world);
        });
        // Comes after the sample neighbours are stored, so that the first request already finds
        // them.
        listener.emplace(settings.bind, settings.port, [this](const Request& request) { return serve(request); });
    }

    /// Runs the work alone and at one moment in time, and has it stored before it returns.
    void transact(const std::function<void()>& work) {
        const std::scoped_lock lock{mutex};
        // Read under the lock, so that work which waited gets the time at which it runs. Days that
        // have ended by then are closed before the work looks at the contest.
        world.now = settings.clock ? settings.clock() : std::time(nullptr);
        world.db.transaction([&] {
            world.contest.closeDays(world.now);
            work();
        });
    }

    Reply serve(const Request& request) {
        try {
            // Before the lock, so that no other request waits on the decoding of a picture.
            const auto checked = check(request, settings.decoding);
            Reply reply;
            transact([&] { reply = answer(request, checked, world, content); });
            return reply;
        } catch (const BadRequest& fault) {
            // Only a `BadRequest` becomes a reply here; any other exception goes on to the
            // listener.
            return {.status = 400, .body = fault.what()};
        }
    }

    Settings settings;
    Content content{settings.contentFile};
    World world{databaseIn(settings.dataDir), settings.assetDir + "/server",
                settings.seed ? *settings.seed : std::random_device{}()};
    std::mutex mutex;
    std::optional<Listener> listener; ///< Last, so that requests end before what they use.
};

Server::Server(Settings settings) : _parts(std::make_unique<Parts>(std::move(settings))) {}

// Defined here because `unique_ptr` can delete `Parts` only where the type is complete.
Server::~Server() = default;

std::string Server::address() const {
    const auto& host = _parts->settings.bind;
    const bool ipv6 = host.find(':') != std::string::npos;
    return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(_parts->listener->port());
}

void Server::hold(const std::string& userId, int gold, int hearts) {
    _parts->transact([&] {
        auto& players = _parts->world.players;
        // Without this, a reward for a player not heard of before would update no row and be lost.
        players.meet(userId);
        players.hold(userId, {gold, hearts});
    });
}

std::optional<StoreListing> Server::listing(std::string_view appId) {
    const auto game = _parts->content.familyGame(appId);
    if (!game)
        return std::nullopt;
    StoreListing listing{.titleKo = game->titleKo, .titleEn = game->titleEn};
    _parts->transact([&] { listing.icon = _parts->world.pictures.at(game->thumb); });
    return listing;
}

} // namespace server
