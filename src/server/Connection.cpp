/*
 * One thread cuts every connection that outstays its deadline. Each socket has a single deadline,
 * which answering replaces with that of the reply; watch sleeps until the earliest of them, and
 * due wakes it only when a new one comes sooner.
 */
#include "server/Connection.h"

#include <sys/socket.h>

namespace server {

Cutoffs::Cutoffs(Deadlines deadlines)
    : _deadlines(deadlines), _thread([this](const std::stop_token& stop) { watch(stop); }) {}

Cutoffs::~Cutoffs() {
    _thread.request_stop();
    _thread.join();
}

void Cutoffs::opened(int socket) {
    due(socket, Clock::now() + _deadlines.read);
}

void Cutoffs::answering(int socket) {
    due(socket, Clock::now() + _deadlines.write);
}

void Cutoffs::closed(int socket) {
    const std::scoped_lock lock{_mutex};
    _due.erase(socket);
}

void Cutoffs::due(int socket, Clock::time_point deadline) {
    {
        const std::scoped_lock lock{_mutex};
        _due[socket] = deadline;
        // The thread will look by then anyway. Before its first look the wake time is the clock's
        // epoch, so nothing is signalled, and that look reads the whole table.
        if (deadline >= _wake)
            return;
        _sooner = true;
    }
    _changed.notify_one();
}

void Cutoffs::watch(const std::stop_token& stop) {
    std::unique_lock lock{_mutex};
    while (!stop.stop_requested()) {
        const auto now = Clock::now();
        // The longest sleep, used when no deadline falls earlier.
        auto next = now + std::chrono::hours{1};
        for (auto socket = _due.begin(); socket != _due.end();) {
            if (socket->second > now) {
                next = std::min(next, socket->second);
                ++socket;
                continue;
            }
            // The server sees the connection end and closes it on its own thread.
            ::shutdown(socket->first, SHUT_RDWR);
            socket = _due.erase(socket);
        }
        _wake = next;
        _sooner = false;
        // The wait releases the mutex, and also ends when the destructor requests a stop.
        _changed.wait_until(lock, stop, next, [this] { return _sooner; });
    }
}

} // namespace server
