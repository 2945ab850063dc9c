#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace test {

/// A plain TCP socket on the loopback address, for saying what no HTTP library would.
class Socket {
public:
    /// Listens on a free port.
    static Socket listening();
    /// Connects to the port of an address such as http://127.0.0.1:40123, from another loopback address if given,
    /// such as 127.0.0.2, as a second machine would.
    static Socket connectedTo(const std::string& address, const char* from = nullptr);

    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    [[nodiscard]] std::string address() const;
    /// The next connection that waits, without blocking.
    std::optional<Socket> accept();

    void send(std::string_view bytes);
    /// What has arrived so far, without blocking.
    std::string arrived();
    /// Everything until the other side hangs up.
    std::string readToEnd();
    /// The same, a piece at a time with a pause after each, as a client on a poor line would.
    std::string readToEndSlowly(std::size_t piece, std::chrono::milliseconds pause);
    /// Whether the other side has hung up, read or not.
    [[nodiscard]] bool abandoned() const;

private:
    explicit Socket(int descriptor) : _descriptor(descriptor) {}

    std::string read(int flags);

    int _descriptor;
};

} // namespace test
