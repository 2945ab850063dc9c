#pragma once

#include "bake/Picture.h"

namespace bake {

/// NAME.png in the sheets' folder: every picture of an atlas above its name.
void writeAtlasSheet(const Folders& folders, const std::string& name, const std::vector<Picture>& pictures);

/// NAME-ARMATURE.png for each named armature that moves: every take as a strip of frames.
void writeTakeSheets(const Folders& folders, const std::string& name, const std::string& skeletonXml,
                     const std::vector<Picture>& parts);

} // namespace bake
