#pragma once

#include "bake/Picture.h"

namespace bake {

/// Packs rendered pictures into PATH.png and lists them in PATH.xml. Pictures that look the same share their pixels.
void writeAtlas(const Folders& folders, const std::string& path, const std::vector<Picture>& pictures);

/// Equal for atlases that come out the same.
[[nodiscard]] std::string atlasKey(const std::vector<Picture>& pictures);

} // namespace bake
