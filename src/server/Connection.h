#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace server {

/// How long a client may take. A request that trickles in, or a reply that is read slowly, ends at its deadline, so
/// that a client cannot hold a connection open for long however slowly it moves.
struct Deadlines {
    std::chrono::milliseconds read{20'000};  ///< For the whole request, from the moment the connection is taken.
    std::chrono::milliseconds write{20'000}; ///< For the whole reply.
    std::chrono::milliseconds idle{5'000};   ///< Without a byte moving either way.
};

/// Keeps the read and write deadlines of the open connections, and cuts each one off that passes its own. A byte now
/// and then keeps a connection from being idle, but not from its deadline. A thread of its own sleeps until the next.
class Cutoffs {
public:
    explicit Cutoffs(Deadlines deadlines);
    ~Cutoffs();

    Cutoffs(const Cutoffs&) = delete;
    Cutoffs& operator=(const Cutoffs&) = delete;

    /// A connection has been taken: its request must come within the read deadline.
    void opened(int socket);
    /// Its reply begins: it must be read within the write deadline.
    void answering(int socket);
    /// Called before the socket is closed, so that its number is not taken for another's.
    void closed(int socket);

private:
    using Clock = std::chrono::steady_clock;

    void due(int socket, Clock::time_point deadline);
    void watch(const std::stop_token& stop);

    Deadlines _deadlines;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::unordered_map<int, Clock::time_point> _due;
    Clock::time_point _wake; ///< When the thread looks next.
    bool _sooner = false;    ///< Whether a deadline came before that.
    std::jthread _thread;    ///< Last, so that it ends before what it uses.
};

} // namespace server
