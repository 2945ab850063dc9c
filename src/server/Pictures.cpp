/*
 * Stores uploaded pictures in the database under the address they are asked for by, and finds the
 * bytes for an address. A lookup tries the database first, then the subfolder whose address prefix
 * matches, and gives an empty string when neither has the picture. Uploads are judged in two
 * steps, by the size in the header and then by a full decoding. Photos and thumbnails are held to
 * the header check again each time they are read.
 */
#include "server/Pictures.h"

#include "server/Decoding.h"

#include <algorithm>
#include <cstdint>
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

// Searched in order, and the first match decides, so the thumbnails must precede `PHOTOS`, which
// is a prefix of theirs. A thumbnail under another code than K0413 falls to the second shelf,
// where the slash left in its name has it refused.
const Shelf SHELVES[] = {
    {THUMBNAILS + "K0413/K0413", "thumbs"},
    {PHOTOS, "dishes"},
    {"/upload/notice/", "notice"},
    {"/upload/ad_zarn/", "promotion"},
    {"/minigame/velmo/", "newgame"},
    {"/minigame/housead/", "housead"},
    {"/minigame/icon/", "icon"},
};

/// Each several times what the game's own pictures are: a dish of 400 x 354 and a look of 98 x 95.
std::uint64_t mostPixelsOf(Pictures::Kind kind) {
    return kind == Pictures::Kind::Photo ? 1024 * 1024 : 256 * 256;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + size; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    return number;
}

struct Size {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

std::optional<Size> pngSize(std::string_view bytes) {
    // The 8-byte signature and the 4-byte chunk length put the type at 12, the width at 16 and the
    // height at 20, which ends at byte 24.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

/// From the first frame header, walking the segments that come before it.
std::optional<Size> jpegSize(std::string_view bytes) {
    constexpr unsigned char SCAN = 0xDA;
    constexpr unsigned char END = 0xD9;
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == SCAN || marker == END)
            return std::nullopt;
        // C4, C8 and CC lie in the range of the frame markers but do not begin a frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && at + 9 <= bytes.size())
            return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20. Even a length of 0 moves on by two, so the walk ends.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

// With no slash and no leading dot, a name can neither reach another folder nor be "..".
bool isPlainName(std::string_view name) {
    return !name.starts_with('.') && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '.' || c == '-' || c == '_';
    });
}

// A file that cannot be opened gives an empty string, which callers take as no picture.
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

bool Pictures::fits(std::string_view bytes, Kind kind) {
    const auto format = formatOf(bytes);
    const auto size = !format ? std::nullopt : format == Format::Png ? pngSize(bytes) : jpegSize(bytes);
    // The limit is on the product, so 2048 x 512 passes as a photo. Both sides come from at most
    // 32 bits, so the product cannot overflow 64.
    return size && size->width > 0 && size->height > 0 && size->width * size->height <= mostPixelsOf(kind);
}

bool Pictures::takes(std::string_view bytes, Kind kind) {
    // The order matters: `fits` keeps a picture with a huge stated size from being decoded, and
    // leaves JPEG as the only format when it is not PNG.
    return fits(bytes, kind) && decodesWhole(bytes, formatOf(bytes) == Format::Png, mostPixelsOf(kind));
}

Pictures::Pictures(Database& db, std::string folder) : _db(db), _folder(std::move(folder)) {}

void Pictures::keepPhoto(const std::string& filename, std::string_view bytes) {
    keep(PHOTOS + filename, bytes);
}

// Removes only the stored row; a file of that name in the dishes folder is then found again by
// `held`.
void Pictures::dropPhoto(const std::string& filename) {
    _db.run("DELETE FROM pictures WHERE path = ?", {PHOTOS + filename});
}

void Pictures::keepThumbnail(const std::string& fcode, const std::string& id, std::string_view bytes) {
    keep(THUMBNAILS + fcode + "/" + fcode + id + ".img", bytes);
}

std::string Pictures::at(const std::string& path) {
    auto bytes = held(path);
    // What was stored before uploads were held to their kind's size must not reach the players either.
    if (path.starts_with(PHOTOS) && !fits(bytes, path.starts_with(THUMBNAILS) ? Kind::Look : Kind::Photo))
        return "";
    return bytes;
}

std::string Pictures::held(const std::string& path) {
    if (auto uploaded = _db.cell("SELECT bytes FROM pictures WHERE path = ?", {path}).text; !uploaded.empty())
        return uploaded;
    for (const auto& shelf : SHELVES) {
        if (!path.starts_with(shelf.path))
            continue;
        auto name = path.substr(shelf.path.size());
        // "07.img" is read from "07.png": only the last three letters change.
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
