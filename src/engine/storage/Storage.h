#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The phone's files, kept in one data folder. A path that begins with "/sdcard/" lies on the shared storage, and any
/// other in the application's private storage. A path with a ".." step names no file.
class Storage {
public:
    explicit Storage(std::string dataDir) : _dataDir(std::move(dataDir)) {}

    /// A file's bytes, or why there are none.
    struct Reading {
        std::optional<std::string> bytes;
        /// There is no such file.
        bool missing = false;
        /// What lies there is no file: a folder, a device, a pipe, or links that lead round in a circle. It will be
        /// the same at the next start. Otherwise a file without bytes is there but could not be read: no
        /// permission, too many open files or a failing disk, and its bytes may well be sound.
        bool notAFile = false;
        /// The file holds more bytes than were asked for at most.
        bool tooLong = false;
    };

    [[nodiscard]] bool exists(std::string_view path) const;
    /// Reads no more than the first `most` bytes, and never waits for what is no file.
    [[nodiscard]] Reading load(std::string_view path, std::size_t most = std::numeric_limits<std::size_t>::max()) const;
    /// The bytes of a file that may be made again, such as a cached picture: only of a regular file that is no link
    /// and holds no more than `most` bytes. Of any other nothing is read.
    [[nodiscard]] Reading loadWhole(std::string_view path, std::size_t most) const;
    /// None when the file is missing or cannot be read.
    [[nodiscard]] std::optional<std::string> read(std::string_view path) const { return load(path).bytes; }
    /// The names in a folder, sorted; none for a missing folder.
    [[nodiscard]] std::vector<std::string> list(std::string_view folder) const;

    /// Replaces the file, making its folders. Whenever the process dies the file is the old one or the new one, and
    /// once this has returned true the new one outlasts a power cut. A failure leaves the old one and is told on
    /// standard error. The bytes go first into a draft beside the file that this write made new, so a link, a pipe
    /// or a folder that lies in wait at a draft's name is passed over; a link at the file's own name is replaced,
    /// never followed.
    bool write(std::string_view path, std::string_view bytes);
    /// Keeps a damaged file under a name that is still free, and says so on standard error.
    void setAside(std::string_view path);
    /// Removes a file that can be made again, or sets aside the folder that lies in its place.
    void discard(std::string_view path);
    /// Clears away the drafts that a write which died left behind, and whatever else lies at their names. Call it
    /// as the game starts, before anything is written.
    void sweepDrafts();

    /// Where the file lies on this machine; empty for a path that names no file.
    [[nodiscard]] std::string hostPath(std::string_view path) const;

private:
    std::string _dataDir;
};

} // namespace engine
