#include "server/Pictures.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace server {

namespace {

const std::string PHOTOS = "/fileupload/android/tl/";
const std::string THUMBNAILS = PHOTOS + "thumb/";

/// The addresses that begin with `path` are the files of one subfolder.
struct Shelf {
    std::string path;
    std::string_view subfolder;
};

const Shelf SHELVES[] = {
    {THUMBNAILS + "K0413/K0413", "thumbs"},
    {PHOTOS, "dishes"},
    {"/upload/notice/", "notice"},
    {"/upload/ad_zarn/", "promotion"},
    {"/minigame/velmo/", "newgame"},
    {"/minigame/housead/", "housead"},
    {"/minigame/icon/", "icon"},
};

bool isPlainName(std::string_view name) {
    return !name.starts_with('.') && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_';
    });
}

std::string readFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream{path, std::ios::binary}.rdbuf();
    return std::move(bytes).str();
}

} // namespace

std::optional<Pictures::Format> Pictures::formatOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return Format::Jpeg;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return Format::Png;
    return std::nullopt;
}

Pictures::Pictures(Database& db, std::string folder) : _db(db), _folder(std::move(folder)) {
    _db.script("CREATE TABLE IF NOT EXISTS pictures (path TEXT PRIMARY KEY, bytes BLOB NOT NULL)");
}

void Pictures::keepPhoto(const std::string& filename, std::string_view bytes) {
    keep(PHOTOS + filename, bytes);
}

void Pictures::dropPhoto(const std::string& filename) {
    _db.run("DELETE FROM pictures WHERE path = ?", {PHOTOS + filename});
}

void Pictures::keepThumbnail(const std::string& fcode, const std::string& id, std::string_view bytes) {
    keep(THUMBNAILS + fcode + "/" + fcode + id + ".img", bytes);
}

std::string Pictures::at(const std::string& path) {
    if (auto uploaded = _db.cell("SELECT bytes FROM pictures WHERE path = ?", {path}).text; !uploaded.empty())
        return uploaded;
    for (const auto& shelf : SHELVES) {
        if (!path.starts_with(shelf.path))
            continue;
        auto name = path.substr(shelf.path.size());
        if (name.ends_with(".img"))
            name.replace(name.size() - 3, 3, "png");
        return isPlainName(name) ? readFile(_folder + "/" + std::string{shelf.subfolder} + "/" + name) : "";
    }
    return "";
}

void Pictures::keep(const std::string& path, std::string_view bytes) {
    _db.run("INSERT OR REPLACE INTO pictures VALUES (?, ?)", {path, Database::Blob{bytes}});
}

} // namespace server
