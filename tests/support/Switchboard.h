#pragma once

#include "support/Socket.h"

namespace test {

/// Takes HTTP requests on a loopback port, one by one, and leaves the answering to its user.
class Switchboard {
public:
    /// One request whose client is waiting. Dropping it hangs up.
    struct Call {
        Socket socket;
        std::string line; ///< As "POST /path?query".
        std::string body;
        std::string whole; ///< As it came over the wire.

        void reply(const std::string& text, int status = 200);
        /// Promises more than the text, and hangs up after it.
        void replyCutShort(const std::string& text);
    };

    [[nodiscard]] std::string address() const { return _socket.address(); }
    /// The oldest request, if all of it has come. One that its client has given up is passed over.
    std::optional<Call> poll();

private:
    Socket _socket = Socket::listening();
    std::optional<Socket> _connection;
    std::string _request;
};

} // namespace test
