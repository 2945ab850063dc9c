#include "support/ScriptedServer.h"

#include "engine/net/Http.h"

#include <stdexcept>

namespace test {

ScriptedServer::Call ScriptedServer::next() {
    for (const auto deadline = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < deadline;) {
        _client.awaitReplies(0ms);
        if (auto call = poll())
            return std::move(*call);
    }
    throw std::runtime_error{"the client sent no request"};
}

} // namespace test
