#include "support/Socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>
#include <utility>

namespace test {

namespace {

void attach(int descriptor, int port, int (*how)(int, const sockaddr*, socklen_t)) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (how(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error{"cannot use the loopback port " + std::to_string(port)};
}

} // namespace

Socket Socket::listening() {
    Socket result{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    attach(result._descriptor, 0, bind);
    listen(result._descriptor, SOMAXCONN);
    return result;
}

Socket Socket::connectedTo(const std::string& address, const char* from) {
    Socket result{socket(AF_INET, SOCK_STREAM, 0)};
    if (from != nullptr) {
        sockaddr_in source{.sin_family = AF_INET};
        if (inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
            bind(result._descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0)
            throw std::runtime_error{std::string{"cannot connect from "} + from};
    }
    attach(result._descriptor, std::stoi(address.substr(address.rfind(':') + 1)), connect);
    return result;
}

Socket::Socket(Socket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
}

Socket::~Socket() {
    if (_descriptor >= 0)
        close(_descriptor);
}

std::string Socket::address() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

std::optional<Socket> Socket::accept() {
    const int accepted = ::accept(_descriptor, nullptr, nullptr);
    return accepted < 0 ? std::nullopt : std::optional{Socket{accepted}};
}

void Socket::send(std::string_view bytes) {
    ::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Socket::arrived() {
    return read(MSG_DONTWAIT);
}

std::string Socket::readToEnd() {
    return read(0);
}

std::string Socket::readToEndSlowly(std::size_t piece, std::chrono::milliseconds pause) {
    std::string bytes;
    std::string buffer(piece, '\0');
    for (ssize_t count = 0; (count = recv(_descriptor, buffer.data(), piece, 0)) > 0;) {
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
        std::this_thread::sleep_for(pause);
    }
    return bytes;
}

bool Socket::abandoned() const {
    pollfd watched{.fd = _descriptor, .events = POLLRDHUP};
    return poll(&watched, 1, 0) > 0;
}

std::string Socket::read(int flags) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t count = 0; (count = recv(_descriptor, buffer, sizeof buffer, flags)) > 0;)
        bytes.append(buffer, count);
    return bytes;
}

} // namespace test
