// Feeds the server one raw HTTP request for each input, over loopback as a client would, and reads its answer to the
// end. A crash, a leak, undefined behaviour, an answer with status 500 (something threw that no request should make
// throw) and a connection that the server has not ended long after its deadlines are each a finding.

#include "server/Server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Far beyond the 20 s that a request may take and the 5 s that a connection may stand still.
constexpr auto ENDED_WITHIN = 60s;
/// Each request moves the server's clock on, so that contest days close now and then.
constexpr std::int64_t SECONDS_A_REQUEST = 600;

// A picture of each kind, for the shelves that the server serves from.
constexpr unsigned char PNG[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x78, 0xd4, 0xfa, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x60, 0x0c, 0x00, 0x47, 0xca, 0x07,
    0xf9, 0x2c, 0x8a, 0x2c, 0x0c, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

void put(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream{path, std::ios::binary}.write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

/// A folder of its own, in memory where there is such a place, since every request is synced to the disk.
std::filesystem::path newFolder() {
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    auto pattern = (base / "dorva-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("cannot make a folder for the server");
        std::abort();
    }
    return pattern;
}

class Harness {
public:
    Harness()
        : _folder(newFolder()), _server([this] {
              put(_folder / "assets/server/notice/news.png", PNG);
              put(_folder / "assets/server/thumbs/neighbour01.png", PNG);
              put(_folder / "assets/server/dishes/dish.png", PNG);
              return server::Settings{.dataDir = (_folder / "data").string(),
                                      .assetDir = (_folder / "assets").string(),
                                      .clock = [this] { return 1'800'000'000 + _requests.load() * SECONDS_A_REQUEST; },
                                      .seed = 1};
          }()),
          _port(std::stoi(_server.address().substr(_server.address().rfind(':') + 1))) {}

    ~Harness() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void exchange(std::span<const std::uint8_t> request) {
        ++_requests;
        const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(_port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (client < 0 || !connected(client, address)) {
            std::perror("cannot reach the server");
            std::abort();
        }
        // The server may answer and hang up before it has read everything.
        for (std::size_t sent = 0; sent < request.size();) {
            const auto count = ::send(client, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            sent += static_cast<std::size_t>(count);
        }
        // The server's library misses an end that arrives together with the bytes before it, and would wait for its
        // idle deadline: the end comes once the server has read what was sent.
        awaitRead(client);
        shutdown(client, SHUT_WR);
        check(readToEnd(client));
        close(client);
    }

private:
    /// Whether the client has reached the server. The fuzzer's own timer interrupts what blocks now and then, so each
    /// call here that blocks is tried again when it is interrupted.
    static bool connected(int client, const sockaddr_in& address) {
        if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return true;
        if (errno != EINTR)
            return false;
        // The connection goes on being made.
        for (pollfd watched{.fd = client, .events = POLLOUT}; poll(&watched, 1, -1) < 0;)
            if (errno != EINTR)
                return false;
        int error = 0;
        socklen_t size = sizeof error;
        return getsockopt(client, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }

    /// Until the server's end of the connection holds nothing unread, or has gone, or the server has answered.
    static void awaitRead(int client) {
        const auto until = Clock::now() + 1s;
        int served = -1;
        for (pollfd answered{.fd = client, .events = POLLIN}; served < 0 && poll(&answered, 1, 0) == 0;) {
            if (Clock::now() > until)
                return;
            // It may not have been taken yet.
            served = servedEndOf(client);
            if (served < 0)
                std::this_thread::sleep_for(50us);
        }
        for (int unread = 1; served >= 0 && ioctl(served, FIONREAD, &unread) == 0 && unread > 0;)
            std::this_thread::sleep_for(50us);
    }

    /// The server's socket of a connection, which lies in this process too; -1 when it is not found.
    static int servedEndOf(int client) {
        sockaddr_in ours{};
        sockaddr_in theirs{};
        socklen_t size = sizeof ours;
        if (getsockname(client, reinterpret_cast<sockaddr*>(&ours), &size) != 0)
            return -1;
        for (const auto& entry : std::filesystem::directory_iterator{"/proc/self/fd"}) {
            const int descriptor = std::atoi(entry.path().filename().c_str());
            size = sizeof theirs;
            if (descriptor != client && getpeername(descriptor, reinterpret_cast<sockaddr*>(&theirs), &size) == 0 &&
                theirs.sin_family == AF_INET && theirs.sin_port == ours.sin_port &&
                theirs.sin_addr.s_addr == ours.sin_addr.s_addr)
                return descriptor;
        }
        return -1;
    }

    static std::string readToEnd(int client) {
        std::string reply;
        const auto until = Clock::now() + ENDED_WITHIN;
        for (pollfd watched{.fd = client, .events = POLLIN};;) {
            if (Clock::now() > until) {
                std::fprintf(stderr, "the server held a connection open past every deadline\n");
                std::abort();
            }
            if (poll(&watched, 1, 1000) <= 0)
                continue;
            char buffer[16384];
            const auto count = recv(client, buffer, sizeof buffer, 0);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return reply;
            reply.append(buffer, static_cast<std::size_t>(count));
        }
    }

    static void check(const std::string& reply) {
        if (!reply.empty() && !reply.starts_with("HTTP/1.")) {
            std::fprintf(stderr, "an answer that is not HTTP: %.200s\n", reply.c_str());
            std::abort();
        }
        if (reply.starts_with("HTTP/1.1 500") || reply.starts_with("HTTP/1.0 500")) {
            std::fprintf(stderr, "a request was answered with status 500\n");
            std::abort();
        }
    }

    std::filesystem::path _folder;
    std::atomic<std::int64_t> _requests = 0;
    server::Server _server;
    int _port;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    harness.exchange({data, size});
    return 0;
}
