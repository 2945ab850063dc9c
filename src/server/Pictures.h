#pragma once

#include "server/Database.h"

#include <optional>

namespace server {

/// Every picture that the server hands out: what players uploaded, which lies in the database, and the operator's
/// and the sample neighbours' own, which lie in a folder.
class Pictures {
public:
    enum class Format { Jpeg, Png };
    /// What a picture is for, which bounds the pixels that it may hold.
    enum class Kind { Photo, Look };

    /// None for anything but a JPEG or a PNG.
    static std::optional<Format> formatOf(std::string_view bytes);
    /// Whether the bytes are a JPEG or a PNG whose header states a size that the kind needs. Decoded, a picture of a
    /// few kilobytes could otherwise take every player's game gigabytes.
    static bool fits(std::string_view bytes, Kind kind);
    /// Whether an upload may be stored: it fits, and it decodes whole.
    static bool takes(std::string_view bytes, Kind kind);

    Pictures(Database& db, std::string folder);

    void keepPhoto(const std::string& filename, std::string_view bytes);
    void dropPhoto(const std::string& filename);
    void keepThumbnail(const std::string& fcode, const std::string& id, std::string_view bytes);

    /// The bytes at the path of an address; empty when there are none.
    [[nodiscard]] std::string at(const std::string& path);

private:
    std::string held(const std::string& path);
    void keep(const std::string& path, std::string_view bytes);

    Database& _db;
    std::string _folder;
};

} // namespace server
