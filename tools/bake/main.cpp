/*
 * Runs the bake from the command line, one kind of asset after another. A std::exception from any
 * step stops the rest and ends in exit code 1; a wrong argument count gives 2.
 */
#include "bake/Art.h"
#include "bake/Checksums.h"
#include "bake/Fonts.h"
#include "bake/sound/Sounds.h"

#include <cstdio>

namespace bake {
namespace {

void copyPlainFiles(const Folders& folders, const char* folder, const char* extension) {
    for (const fs::path& file : filesBelow(folders.sources / folder))
        if (file.extension() == extension)
            writeFile(folders.output / file.lexically_relative(folders.sources), readFile(file));
}

void bakeAll(const Folders& folders) {
    copyFonts(folders);
    copyPlainFiles(folders, "particles", ".xml");
    copyPlainFiles(folders, "server", ".json");
    bakeArt(folders);
    bakeSounds(folders);
    writeChecksums(folders);
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: dorva-bake SOURCES OUTPUT CACHE SHEETS\n", stderr);
        return 2;
    }
    try {
        // The arguments fill Folders by position, so their order must match its fields.
        bake::bakeAll({argv[1], argv[2], argv[3], argv[4]});
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "dorva-bake: error: %s\n", problem.what());
        return 1;
    }
}
