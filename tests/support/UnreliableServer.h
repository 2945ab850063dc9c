#pragma once

#include "engine/core/Random.h"
#include "engine/core/Scope.h"
#include "support/Switchboard.h"

#include <list>

namespace test {

/// Stands between the game and a sound server, and lets some of the exchanges fail, stall or come back
/// damaged. It acts only as a tick begins, and stalls in game time, so what it does depends on its seed alone.
class UnreliableServer {
public:
    UnreliableServer(std::string soundServer, std::uint64_t seed);

    /// The share of the exchanges that go wrong.
    double faultRate = 0;

    [[nodiscard]] std::string address() const { return _front.address(); }
    /// Begins to answer the engine that runs now.
    void serveThisRun();

private:
    struct Answer {
        Switchboard::Call call;
        int status = 200;
        std::string body;
        bool cutShort = false;
        int ticksLeft = 0;

        void send();
    };

    void settle();
    void take(Switchboard::Call call);
    void spoil(Answer& answer);

    std::string _soundServer;
    engine::Random _dice;
    Switchboard _front;
    std::list<Answer> _stalled;
    engine::Scope _scope;
};

} // namespace test
