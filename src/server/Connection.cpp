#include "server/Connection.h"

#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <optional>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

/// One client's socket, read and written within the deadlines.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int socket, const Deadlines& deadlines)
        : _socket(socket), _deadlines(deadlines), _readBy(Clock::now() + deadlines.read) {}

    [[nodiscard]] bool is_readable() const override { return _taken < _buffered.size() || waitFor(POLLIN, _readBy); }
    [[nodiscard]] bool is_writable() const override { return waitFor(POLLOUT, writeBy()); }

    ssize_t read(char* bytes, std::size_t size) override {
        // The library reads a request's head a byte at a time.
        if (_taken == _buffered.size()) {
            if (!waitFor(POLLIN, _readBy))
                return -1;
            _buffered.resize(BUFFER);
            const auto count = ::recv(_socket, _buffered.data(), _buffered.size(), 0);
            _buffered.resize(std::max<ssize_t>(count, 0));
            _taken = 0;
            if (count <= 0)
                return count;
        }
        const auto count = std::min(size, _buffered.size() - _taken);
        std::copy_n(_buffered.data() + _taken, count, bytes);
        _taken += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!waitFor(POLLOUT, writeBy()))
            return -1;
        // A blocking send would wait for the whole reply to be read, however long that takes.
        return ::send(_socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { nameOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { nameOf(getsockname, ip, port); }
    [[nodiscard]] int socket() const override { return _socket; }

private:
    static constexpr std::size_t BUFFER = 4096;

    /// The reply's time begins with its first byte.
    Clock::time_point writeBy() const {
        if (!_writeBy)
            _writeBy = Clock::now() + _deadlines.write;
        return *_writeBy;
    }

    [[nodiscard]] bool waitFor(short event, Clock::time_point deadline) const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd watched{.fd = _socket, .events = event};
        const auto patience = std::clamp(left, std::chrono::milliseconds{0}, _deadlines.idle);
        int ready = 0;
        do
            ready = ::poll(&watched, 1, static_cast<int>(patience.count()));
        while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

    void nameOf(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (name(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        char host[NI_MAXHOST]{};
        char service[NI_MAXSERV]{};
        if (getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                        NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            ip = host;
            port = std::atoi(service);
        }
    }

    int _socket;
    Deadlines _deadlines;
    Clock::time_point _readBy;
    mutable std::optional<Clock::time_point> _writeBy;
    std::string _buffered;
    std::size_t _taken = 0;
};

class DeadlineServer : public httplib::Server {
public:
    explicit DeadlineServer(Deadlines deadlines) : _deadlines(deadlines) {
        // Enough that clients at their deadlines leave the others room.
        new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    }

private:
    static constexpr std::size_t THREADS = 64;

    bool process_and_close_socket(int socket) override {
        DeadlineStream stream{socket, _deadlines};
        bool closed = false;
        const bool answered = process_request(stream, true, closed, nullptr);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return answered;
    }

    Deadlines _deadlines;
};

} // namespace

std::unique_ptr<httplib::Server> serverWith(Deadlines deadlines) {
    return std::make_unique<DeadlineServer>(deadlines);
}

} // namespace server
