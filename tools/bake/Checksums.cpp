/*
 * Reads each baked file in parallel and writes one line of checksum, size and relative path for
 * it.
 */
#include "bake/Checksums.h"

#include <numeric>
#include <zlib.h>

namespace bake {

void writeChecksums(const Folders& folders) {
    const fs::path list = folders.output / "checksums.txt";
    std::vector<fs::path> files = filesBelow(folders.output);
    // The list of an earlier run must not list itself, as it is about to be replaced.
    std::erase(files, list);

    // Each job fills its own place, so the order of the lines follows the files and not the
    // threads.
    std::vector<std::string> lines(files.size());
    inParallel(files.size(), [&](std::size_t i) {
        const std::string bytes = readFile(files[i]);
        lines[i] = std::to_string(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())) + ' ' +
                   std::to_string(bytes.size()) + ' ' + files[i].lexically_relative(folders.output).string() + '\n';
    });
    writeFile(list, std::accumulate(lines.begin(), lines.end(), std::string{}));
}

} // namespace bake
