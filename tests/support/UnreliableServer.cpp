/*
 * Relays the engine's requests to the sound server and spoils some of the replies. Each input step
 * runs settle, which first sends the stalled answers that are due and then hands new calls to
 * take. That fetches the true reply, may let spoil alter it, and sends it or adds it to the
 * stalled list.
 */
#include "support/UnreliableServer.h"

#include "engine/Runtime.h"
#include "engine/net/Http.h"
#include "support/Damage.h"

#include <cstdlib>
#include <stdexcept>

namespace test {

using engine::runtime;

namespace {

constexpr int LONGEST_STALL = 8 * engine::TICKS_PER_SECOND;

/// A damaged address could name any host. All but our own are sent to a port where nobody listens.
void keepTrafficAtHome() {
    for (const char* setting : {"http_proxy", "https_proxy"})
        setenv(setting, "http://127.0.0.1:1", 1);
}

} // namespace

UnreliableServer::UnreliableServer(std::string soundServer, std::uint64_t seed)
    : _soundServer(std::move(soundServer)), _dice(seed) {
    keepTrafficAtHome();
}

void UnreliableServer::serveThisRun() {
    _scope.on(runtime().scheduler().input, [this] { settle(); });
}

void UnreliableServer::settle() {
    // Counting down comes before new calls are taken, so an answer stalled now for 3 ticks goes
    // out in the third settle after this one.
    for (Answer& answer : _stalled)
        if (--answer.ticksLeft == 0)
            answer.send();
    _stalled.remove_if([](const Answer& answer) { return answer.ticksLeft == 0 || answer.call.socket.abandoned(); });

    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (runtime().http().busy() && !runtime().http().awaitReplies(0ms, static_cast<int>(_stalled.size()))) {
        if (auto call = _front.poll())
            take(std::move(*call));
        else if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error{"a request never arrived"};
    }
}

void UnreliableServer::take(Switchboard::Call call) {
    Socket onward = Socket::connectedTo(_soundServer);
    onward.send(call.whole);
    const std::string reply = onward.readToEnd();
    // In a reply that starts "HTTP/1.1 200 OK", the text from the first space on is " 200 OK",
    // from which stoi reads 200. The body begins after the blank line.
    Answer answer{std::move(call), std::stoi(reply.substr(reply.find(' '))), reply.substr(reply.find("\r\n\r\n") + 4)};
    if (_dice.chance(faultRate))
        spoil(answer);
    if (answer.ticksLeft > 0)
        _stalled.push_back(std::move(answer));
    else
        answer.send();
}

void UnreliableServer::spoil(Answer& answer) {
    const int fault = _dice.below(10);
    // 0 turns into a server error, 1 to 4 into a stall, and higher numbers damage the body. Only 1
    // also cuts the reply short. A stall of 0 ticks is sent at once by take.
    if (fault == 0) {
        answer.status = 500;
    } else if (fault <= 4) {
        answer.ticksLeft = _dice.below(LONGEST_STALL);
        answer.cutShort = fault == 1;
    } else {
        // Our port differs from run to run, and a damaged one may be somebody else's.
        if (const auto at = answer.body.find(address()); at != std::string::npos)
            answer.body.erase(at, address().size());
        answer.body = damaged(std::move(answer.body), _dice);
    }
}

void UnreliableServer::Answer::send() {
    if (cutShort)
        call.replyCutShort(body);
    else
        call.reply(body, status);
}

} // namespace test
