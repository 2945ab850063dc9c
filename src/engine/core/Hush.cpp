/*
 * Points the stream's descriptor at /dev/null and puts the kept duplicate back on destruction.
 */
#include "engine/core/Hush.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

Hush::Hush(int stream) : _stream(stream), _kept(dup(stream)) {
    std::fflush(nullptr);
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, stream);
        close(nowhere);
    }
}

Hush::~Hush() {
    // Text still buffered must go out before the descriptor is restored, or it would show after
    // all.
    std::fflush(nullptr);
    if (_kept < 0)
        return;
    dup2(_kept, _stream);
    close(_kept);
}

} // namespace engine
