#pragma once

#include <chrono>
#include <memory>

namespace httplib {
class Server;
}

namespace server {

/// How long a client may take. A request that trickles in, or a reply that is read slowly, ends at its deadline, so
/// a few slow or hostile clients cannot hold the threads that answer everybody else.
struct Deadlines {
    std::chrono::milliseconds read{20'000};  ///< For the whole request, from the moment the connection is taken.
    std::chrono::milliseconds write{20'000}; ///< For the whole reply.
    std::chrono::milliseconds idle{5'000};   ///< Without a byte moving either way.
};

/// An HTTP server on which every connection keeps its deadlines, and which answers one request on each.
[[nodiscard]] std::unique_ptr<httplib::Server> serverWith(Deadlines deadlines);

} // namespace server
