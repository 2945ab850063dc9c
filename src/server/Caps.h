#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace server {

/// Holds the open connections to a cap for the server and to another for each address. A new connection that passes
/// either is still taken: the connection of that scope whose request has waited longest without arriving whole is cut
/// for it, those still sending their request's head before those sending its body, so that clients that send slowly
/// cannot keep others out. A connection whose request is whole is never cut for another; when a scope holds only such
/// connections, the new one is cut.
class Caps {
public:
    Caps(unsigned total, unsigned perAddress) : _total(total), _perAddress(perAddress) {}

    /// A connection has been taken, from the address that its socket names.
    void opened(int socket);
    /// Its request's head has arrived, and its body may follow.
    void headRead(int socket);
    /// Its request has arrived whole.
    void whole(int socket);
    /// Called before the socket is closed, so that its number is not taken for another's.
    void closed(int socket);

private:
    enum class Stage { Head, Body, Whole };
    /// Connections that may be cut, first the one to cut first.
    using Waiting = std::set<std::tuple<Stage, std::uint64_t, int>>;

    struct Open {
        std::string address;
        Stage stage = Stage::Head;
        std::uint64_t order = 0; ///< Of taking; the lowest has waited longest.
    };
    struct Address {
        unsigned open = 0;
        Waiting waiting;
    };

    void advance(int socket, Stage stage);
    void forget(int socket);
    /// Cuts the first of `waiting` other than the connection just taken, or else that one, for a scope that has one
    /// connection too many.
    void cutFirstOf(const Waiting& waiting, int newcomer);

    unsigned _total;
    unsigned _perAddress;
    std::mutex _mutex;
    std::unordered_map<int, Open> _open;
    std::unordered_map<std::string, Address> _addresses;
    Waiting _waiting;
    std::uint64_t _taken = 0;
};

} // namespace server
