#pragma once

#include "server/Database.h"

#include <optional>

namespace server {

/// Every picture that the server hands out: what players uploaded, which lies in the database, and the operator's
/// and the sample neighbours' own, which lie in a folder.
class Pictures {
public:
    enum class Format { Jpeg, Png };

    /// None for anything but a JPEG or a PNG.
    static std::optional<Format> formatOf(std::string_view bytes);

    Pictures(Database& db, std::string folder);

    void keepPhoto(const std::string& filename, std::string_view bytes);
    void dropPhoto(const std::string& filename);
    void keepThumbnail(const std::string& fcode, const std::string& id, std::string_view bytes);

    /// The bytes at the path of an address; empty when there are none.
    [[nodiscard]] std::string at(const std::string& path);

private:
    void keep(const std::string& path, std::string_view bytes);

    Database& _db;
    std::string _folder;
};

} // namespace server
