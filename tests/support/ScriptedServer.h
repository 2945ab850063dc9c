#pragma once

#include "support/Switchboard.h"

namespace engine {
class Http;
}

namespace test {

/// A server that the test itself plays: it takes the client's requests one by one, and answers them when and as badly
/// as it likes. It has no thread; waiting for a request drives the client.
class ScriptedServer : public Switchboard {
public:
    explicit ScriptedServer(engine::Http& client) : _client(client) {}

    /// Throws when no request comes.
    Call next();

private:
    engine::Http& _client;
};

} // namespace test
