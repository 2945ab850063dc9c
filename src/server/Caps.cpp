/*
 * Keeps count of the open connections and picks the one to cut when a cap is passed. A socket
 * enters through opened, moves up through headRead and whole, and leaves through closed or a cut.
 * The socket table, the per-address records and the sets of cuttable connections must agree, so
 * every change to them is made under the one mutex.
 */
#include "server/Caps.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace server {

namespace {

/// The client's address without its port, as bytes.
std::string addressOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return {};
    if (address.ss_family == AF_INET6) {
        const auto& bytes = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        // Sixteen bytes for IPv6 and four for IPv4, so the two kinds never compare equal.
        return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
    }
    const auto& bytes = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
    return {reinterpret_cast<const char*>(&bytes), sizeof bytes};
}

} // namespace

void Caps::opened(int socket) {
    auto address = addressOf(socket);
    const std::scoped_lock lock{_mutex};
    // Drops whatever is still recorded under this number, which would otherwise be counted twice.
    forget(socket);
    const auto order = _taken++;
    // Looked up before the string is moved into the socket's record below.
    auto& from = _addresses[address];
    _open[socket] = {.address = std::move(address), .order = order};
    ++from.open;
    from.waiting.emplace(Stage::Head, order, socket);
    _waiting.emplace(Stage::Head, order, socket);
    // With a cap of 2, let socket 5 be sending its body (order 0), 6 its head (order 1), and 7 be
    // new (order 2). The set runs 6, 7, 5, so 6 is cut although 5 is older.
    if (from.open > _perAddress)
        cutFirstOf(from.waiting, socket);
    if (_open.size() > _total && _open.contains(socket))
        cutFirstOf(_waiting, socket);
}

void Caps::headRead(int socket) {
    advance(socket, Stage::Body);
}

void Caps::whole(int socket) {
    advance(socket, Stage::Whole);
}

void Caps::closed(int socket) {
    const std::scoped_lock lock{_mutex};
    forget(socket);
}

void Caps::advance(int socket, Stage stage) {
    const std::scoped_lock lock{_mutex};
    const auto found = _open.find(socket);
    // Stages only move forward, and a socket that was cut is no longer in the table, so a late or
    // repeated report changes nothing.
    if (found == _open.end() || found->second.stage >= stage)
        return;
    auto& open = found->second;
    auto& waiting = _addresses.at(open.address).waiting;
    // The stage is part of the key, so the entry must be erased under the old stage before the new
    // one is set.
    waiting.erase({open.stage, open.order, socket});
    _waiting.erase({open.stage, open.order, socket});
    open.stage = stage;
    if (stage != Stage::Whole) {
        waiting.emplace(stage, open.order, socket);
        _waiting.emplace(stage, open.order, socket);
    }
}

void Caps::forget(int socket) {
    const auto found = _open.find(socket);
    if (found == _open.end())
        return;
    const auto& open = found->second;
    const auto address = _addresses.find(open.address);
    address->second.waiting.erase({open.stage, open.order, socket});
    // The record goes with the address's last connection, so the map holds only addresses that are
    // connected.
    if (--address->second.open == 0)
        _addresses.erase(address);
    _waiting.erase({open.stage, open.order, socket});
    _open.erase(found);
}

void Caps::cutFirstOf(const Waiting& waiting, int newcomer) {
    // The newcomer has yet to send anything, and so would come first among those whose head waits.
    const auto first =
        std::ranges::find_if(waiting, [newcomer](const auto& entry) { return std::get<int>(entry) != newcomer; });
    // Copied out, because forget erases the set's entry and may destroy the set itself.
    const int socket = first == waiting.end() ? newcomer : std::get<int>(*first);
    // The server sees the connection end and closes it on its own thread; it no longer counts against the caps.
    ::shutdown(socket, SHUT_RDWR);
    forget(socket);
}

} // namespace server
