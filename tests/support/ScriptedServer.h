#pragma once

#include "support/Socket.h"

namespace engine {
class Http;
}

namespace test {

/// A server that the test itself plays: it takes the client's requests one by one, and answers them when and as badly
/// as it likes. It has no thread; waiting for a request drives the client.
class ScriptedServer {
public:
    /// One request whose client is waiting. Dropping it hangs up.
    struct Call {
        Socket socket;
        std::string line; ///< As "POST /path?query".
        std::string body;

        void reply(const std::string& text, int status = 200);
        /// Promises more than the text, and hangs up after it.
        void replyCutShort(const std::string& text);
    };

    explicit ScriptedServer(engine::Http& client) : _client(client) {}

    [[nodiscard]] std::string address() const { return _socket.address(); }
    /// Throws when no request comes.
    Call next();

private:
    engine::Http& _client;
    Socket _socket = Socket::listening();
};

} // namespace test
