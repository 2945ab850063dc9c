#pragma once

#include "server/Caps.h"
#include "server/Connection.h"
#include "server/Exchange.h"

#include <functional>
#include <memory>

struct MHD_Daemon;

namespace server {

/// The HTTP side of the server. A few threads watch every open connection at once, so that a client that sends
/// slowly holds nothing but its socket; the server and each address hold a bounded number of connections. What is
/// oversized, late or not a GET or a POST is refused, and the rest passes to the handler as a plain `Request`, from
/// several threads at once.
class Listener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one. Throws when the address cannot be had.
    Listener(const std::string& host, int port, Handler handler, Deadlines deadlines = {});
    ~Listener();

    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    [[nodiscard]] int port() const { return _port; }

private:
    /// What the library calls, beside it.
    struct Callbacks;

    /// The handler's reply; what it throws is answered with status 500, not shown to the client but said in one
    /// line on the standard error.
    Reply handle(const Request& request) const;

    Handler _handler;
    Cutoffs _cutoffs;
    Caps _caps;
    int _port = 0;
    std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> _daemon;
};

} // namespace server
