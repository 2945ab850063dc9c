#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Settings {
    std::string dataDir;     ///< Holds the database; made when missing.
    std::string assetDir;    ///< The baked asset folder. Default content and sample pictures lie in its server/.
    std::string contentFile; ///< What the operator has set; empty for the quiet default.
    std::string bind = "127.0.0.1";
    int port = 0;                        ///< 0 takes a free one.
    std::function<std::int64_t()> clock; ///< Unix seconds, asked on the server's threads; unset for the system's.
    std::optional<std::uint64_t> seed;   ///< For the random pairs, kitchens and rewards.
    /// Called on the thread that answers an upload as its picture starts to be decoded, which is outside the lock that
    /// holds the database. Unset but for watching the server at work.
    std::function<void()> decoding;
};

/// What a store shows of a game.
struct StoreListing {
    std::string titleKo;
    std::string titleEn;
    std::string icon; ///< PNG or JPEG bytes; empty when the server has none.
};

/// The game server and the upload server in one. It listens, on threads of its own, from its construction to its
/// destruction.
class Server {
public:
    /// Throws `std::runtime_error` with one clear line when the folder, the content or the port cannot be had, and
    /// its `UnusableDatabase` when the database is there but cannot be used, or is damaged.
    explicit Server(Settings settings);
    ~Server();

    /// Scheme, host and port, as http://127.0.0.1:40123.
    [[nodiscard]] std::string address() const;

    /// Holds an offerwall's reward for a player until their game next asks.
    void hold(const std::string& userId, int gold, int hearts);
    /// The name and icon of a game of the family, by its store id, as the awards list has them.
    [[nodiscard]] std::optional<StoreListing> listing(std::string_view appId);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace server
