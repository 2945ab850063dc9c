#pragma once

#include "engine/core/Scope.h"
#include "engine/render/Bitmap.h"

#include <string>

namespace game {

using OnPicture = std::function<void(engine::Bitmap)>;

/// Where a picture is shown, which sets how many pixels it may bring. Whatever a server or another player sends, a
/// larger one is scaled down or refused by its header, before it takes the memory.
enum class PicturePlace {
    Thumbnail, ///< A player's look or a game's icon.
    Photo,     ///< A dish in the contest.
    Banner,    ///< A notice, a promotion or a game of the family.
};

/// Fetches a picture from a web address, or from a path on the device, and hands it over in a later tick. Pictures
/// that arrive together are decoded one to a tick. A failure is silent, unless `onFailure` is given.
void fetchPicture(engine::Scope& owner, const std::string& address, PicturePlace place, OnPicture onPicture,
                  std::function<void()> onFailure = {});

/// Where a downloaded picture is kept: in the file `prefix + name`.
struct PictureCache {
    enum class Format { Png, Jpeg };

    std::string prefix;
    std::string name; ///< From a server. One with a separator or ".." never touches the disk.
    Format format = Format::Png;
};

/// Reads a picture from its cache, or else downloads it and keeps it there. A file that cannot be decoded counts as
/// missing, and what is no plain file, such as a link, a pipe or a folder, or holds more than any picture of the place
/// could, is removed first. A cached picture, like a photo of the device, is read only to the size that its place
/// allows, and never waited for.
void fetchCachedPicture(engine::Scope& owner, const PictureCache& cache, const std::string& url, PicturePlace place,
                        OnPicture onPicture);

} // namespace game
