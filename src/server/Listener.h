#pragma once

#include "server/Connection.h"
#include "server/Exchange.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

/// The HTTP side of the server. It accepts connections on threads of its own, refuses what is oversized, late or not
/// a GET or a POST, and passes everything else to its handler as a plain `Request`, from several threads at once.
class Listener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one. Throws when the address cannot be had.
    Listener(const std::string& host, int port, Handler handler, Deadlines deadlines = {});
    ~Listener();

    [[nodiscard]] int port() const { return _port; }

private:
    void route();
    void bind(const std::string& host, int port);

    Handler _handler;
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::jthread _thread;
};

} // namespace server
