#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct World;

/// One game of the family, as the awards list shows it.
struct FamilyGame {
    std::string titleKo;
    std::string titleEn;
    std::string thumb; ///< The icon's path on this server.
};

/// What the operator has set: version, advertising, notices and the family's games. It has one section for each
/// reply that carries such things, with the members as they go on the wire. A file needs to hold only what differs
/// from the default.
class Content {
public:
    /// An empty path gives the default. Throws when the file cannot be read or names something unknown.
    explicit Content(const std::string& path);

    /// The section of an operation: "verchk", "chk_new" or "game_info".
    [[nodiscard]] const nlohmann::json& of(const char* flag) const;
    /// The web page behind the title's more-games button.
    [[nodiscard]] std::string gamesPage(bool korean) const;
    /// The game of the awards list that has this store id.
    [[nodiscard]] std::optional<FamilyGame> familyGame(std::string_view appId) const;

private:
    std::shared_ptr<nlohmann::json> _sections;
};

/// Moves the sample neighbours in, with their kitchens and their entries of the last few days.
void addSampleNeighbours(World& world);

} // namespace server
