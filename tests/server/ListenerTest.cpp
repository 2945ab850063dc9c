#include "server/Listener.h"

#include "support/Socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t LARGE = 32U << 20U;

TEST(ListenerStart, TheProtocolLibraryIsLoadedWithTheFirstListenerAndNotBefore) {
    // In a fresh copy of this program, where no earlier test has started a server.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto listenLate = [] {
        const auto loaded = [] { return dlopen("libmicrohttpd.so.12", RTLD_LAZY | RTLD_NOLOAD) != nullptr; };
        const bool early = loaded();
        const Listener listener{"127.0.0.1", 0, [](const Request&) { return Reply{}; }, {}};
        std::_Exit(!early && loaded() && listener.port() > 0 ? 0 : 1);
    };
    EXPECT_EXIT(listenLate(), testing::ExitedWithCode(0), "");
}

struct Deadlined : testing::Test {
    Listener listener{"127.0.0.1",
                      0,
                      [](const Request& request) {
                          return Reply{.body = request.path == "/large" ? std::string(LARGE, 'x') : "small"};
                      },
                      {.read = 300ms, .write = 300ms, .idle = 5s}};
    std::string address = "http://127.0.0.1:" + std::to_string(listener.port());
};

TEST_F(Deadlined, ARequestThatTricklesInIsCutOffAtItsDeadline) {
    auto slow = test::Socket::connectedTo(address);
    // A minute in the sending, however busy the machine: far beyond the deadline, and beyond the defaults too.
    std::string request{"GET /small HTTP/1.1\r\nHost: x\r\n"};
    while (request.size() < 1200)
        request += "X-Padding: x\r\n";
    request += "\r\n";
    const auto start = Clock::now();
    std::size_t sent = 0;
    for (; sent < request.size() && !slow.abandoned(); ++sent) {
        slow.send(request.substr(sent, 1));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(slow.readToEnd(), "");
    EXPECT_LT(sent, request.size()) << "never cut off";
    EXPECT_LT(Clock::now() - start, 10s) << "cut off by the idle or a default deadline";

    auto quick = test::Socket::connectedTo(address);
    quick.send("GET /small HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_TRUE(quick.readToEnd().ends_with("\r\n\r\nsmall"));
}

TEST_F(Deadlined, AReplyThatIsReadTooSlowlyIsCutOffAtItsDeadline) {
    auto slow = test::Socket::connectedTo(address);
    slow.send("GET /large HTTP/1.1\r\nHost: x\r\n\r\n");
    // The whole reply would take 8 s or more at this pace, far beyond the deadline; and no pause is idle for long.
    EXPECT_LT(slow.readToEndSlowly(128 << 10, 30ms).size(), LARGE);
}

/// Answers with the fields of the form, a line for each.
struct Forms : testing::Test {
    Listener listener{"127.0.0.1", 0, [](const Request& request) {
                          if (request.path == "/fails")
                              throw std::runtime_error{"the disk went away"};
                          std::string body;
                          for (const auto& [name, value] : request.fields)
                              body += name + "=" + value + "\n";
                          return Reply{.body = body};
                      }};
    std::string address = "http://127.0.0.1:" + std::to_string(listener.port());

    std::string reply(const std::string& path, const std::string& body) {
        auto socket = test::Socket::connectedTo(address);
        socket.send("POST " + path + " HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=XyZ\r\n" +
                    "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        return socket.readToEnd();
    }
};

TEST_F(Forms, APartWithoutAUsableNameIsRefusedAndTheServerGoesOn) {
    const std::string named = "--XyZ\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\nann\r\n";
    for (
        const auto& body : std::initializer_list<std::string>{
            "--XyZ\r\n\r\nx\r\n--XyZ--\r\n",
            "--XyZ\r\nContent-Type: text/plain\r\n\r\nx\r\n--XyZ--\r\n",
            "--XyZ\r\nContent-Disposition: form-data\r\n\r\nx\r\n--XyZ--\r\n",
            "--XyZ\r\nContent-Disposition: form-data; name=\"\"\r\n\r\nx\r\n--XyZ--\r\n",
            "--XyZ\r\nContent-Disposition: form-data; filename=\"a.jpg\"\r\nContent-Type: image/jpeg\r\n\r\nx\r\n--XyZ--\r\n",
            named + "--XyZ\r\n\r\nx\r\n--XyZ--\r\n",
            named + "--XyZ\r\nContent-Disposition: form-data; name=\"img\"\r\nContent-Ty",
        })
        EXPECT_TRUE(reply("/up", body).starts_with("HTTP/1.1 400")) << body;

    const auto whole =
        reply("/up", named + "--XyZ\r\nContent-Disposition: form-data; name=\"img\"; filename=\"a.jpg\"\r\n"
                             "Content-Type: image/jpeg\r\n\r\nx\r\n--XyZ--\r\n");
    EXPECT_TRUE(whole.starts_with("HTTP/1.1 200")) << whole;
    EXPECT_TRUE(whole.ends_with("\r\n\r\nid=ann\nimg=x\n")) << whole;
}

TEST_F(Forms, AFailureInTheHandlerIsAnswered500AndSaidInOneLine) {
    testing::internal::CaptureStderr();
    const auto answer = reply("/fails", "");
    const auto said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 500")) << answer;
    EXPECT_EQ(answer.find("disk"), std::string::npos) << "not shown to the client";
    EXPECT_NE(said.find("the disk went away"), std::string::npos) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

/// The whole reply to a request sent from a loopback address, or what came of it by the deadline.
std::string replyWithin(const std::string& address, const char* from, const std::string& request,
                        std::chrono::milliseconds deadline) {
    const auto until = Clock::now() + deadline;
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source{.sin_family = AF_INET};
    sockaddr_in server{.sin_family = AF_INET,
                       .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1))),
                       .sin_addr = {htonl(INADDR_LOOPBACK)}};
    inet_pton(AF_INET, from, &source.sin_addr);
    std::string reply;
    if (bind(client, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
        connect(client, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 &&
        ::send(client, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        for (pollfd watched{.fd = client, .events = POLLIN}; Clock::now() < until;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (poll(&watched, 1, static_cast<int>(left.count()) + 1) <= 0)
                continue;
            char buffer[4096];
            const auto count = recv(client, buffer, sizeof buffer, 0);
            if (count <= 0)
                break;
            reply.append(buffer, static_cast<std::size_t>(count));
        }
    }
    close(client);
    return reply;
}

/// Whether the soft limit of open files is, or could be raised to, at least `wanted`.
bool roomForFiles(rlim_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_max < wanted)
        return false;
    if (files.rlim_cur >= wanted)
        return true;
    files.rlim_cur = wanted;
    return setrlimit(RLIMIT_NOFILE, &files) == 0;
}

/// Clients that send a request a byte at a time and never end it.
struct Trickling {
    std::string start = "GET / HTTP/1.1\r\nX-Slow: ";
    std::vector<test::Socket> clients;
    Clock::time_point lastByte = Clock::now();

    void join(const std::string& address, const char* from, int count) {
        for (int client = 0; client < count; ++client) {
            clients.push_back(test::Socket::connectedTo(address, from));
            clients.back().send(start);
        }
    }

    [[nodiscard]] std::size_t cut() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(clients, [](const auto& client) { return client.abandoned(); }));
    }

    /// Sends another byte from each a second after the last, until `cut` reaches `count` or a minute has passed.
    bool awaitCut(std::size_t count) {
        for (const auto start = Clock::now(); Clock::now() - start < 60s; std::this_thread::sleep_for(20ms)) {
            if (cut() >= count)
                return true;
            if (Clock::now() - lastByte < 1s)
                continue;
            for (auto& client : clients)
                client.send("a");
            lastByte = Clock::now();
        }
        return false;
    }
};

constexpr int MOST_CONNECTIONS = 4096;
constexpr Deadlines PATIENT{.read = 300s, .write = 300s, .idle = 300s};

TEST(Caps, SlowClientsAtTheCapsMakeRoomForNewOnes) {
    constexpr int ADDRESSES = 40;
    constexpr int EACH = 110; // Under the cap of one address.
    constexpr int CROWD = 200;
    constexpr int PROBES = 10;
    // Both ends of every connection are in this process.
    if (!roomForFiles(2 * (ADDRESSES * EACH + CROWD) + 1024))
        GTEST_SKIP() << "the hard limit of open files is too low for " << ADDRESSES * EACH + CROWD << " clients";
    const Listener listener{"127.0.0.1", 0, [](const Request&) { return Reply{.body = "here"}; }, PATIENT};
    const auto address = "http://127.0.0.1:" + std::to_string(listener.port());

    Trickling slow;
    for (int from = 1; from <= ADDRESSES; ++from)
        slow.join(address, ("127.0.0." + std::to_string(from)).c_str(), EACH);
    slow.join(address, "127.0.0.41", CROWD);
    const auto over = slow.clients.size() - MOST_CONNECTIONS;
    EXPECT_TRUE(slow.awaitCut(over)) << "the server has taken or turned away each of the slow clients";

    for (int probe = 0; probe < PROBES; ++probe)
        for (const char* from : {"127.0.0.42", "127.0.0.41", "127.0.0.1"}) {
            const auto start = Clock::now();
            const auto reply = replyWithin(address, from, "GET / HTTP/1.1\r\nHost: x\r\n\r\n", 3s);
            EXPECT_TRUE(reply.ends_with("\r\n\r\nhere")) << "from " << from << ": " << reply;
            EXPECT_LT(Clock::now() - start, 3s) << "from " << from;
        }
    EXPECT_LE(slow.cut(), over + 3 * PROBES) << "each probe made room for itself and no more";
}

TEST(Caps, AConnectionWhoseRequestIsWholeIsNotCutForAnother) {
    constexpr int PER_ADDRESS = 128;
    std::promise<void> taken;
    std::promise<void> release;
    const Listener listener{"127.0.0.1", 0,
                            [&, answered = release.get_future().share()](const Request& request) {
                                if (request.path == "/held") {
                                    taken.set_value();
                                    answered.wait();
                                }
                                return Reply{.body = request.path};
                            },
                            PATIENT};
    const auto address = "http://127.0.0.1:" + std::to_string(listener.port());
    auto held = std::async(std::launch::async, [&] {
        return replyWithin(address, "127.0.0.2", "POST /held HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 120s);
    });
    ASSERT_EQ(taken.get_future().wait_for(60s), std::future_status::ready);

    // Slow ones whose head is whole, which are cut only where no head waits.
    Trickling slow{.start = "POST / HTTP/1.1\r\nContent-Length: 1000\r\n\r\n"};
    slow.join(address, "127.0.0.2", PER_ADDRESS + 20);
    EXPECT_TRUE(slow.awaitCut(21)) << "the held request counts, and the oldest slow ones make room";
    EXPECT_TRUE(replyWithin(address, "127.0.0.2", "GET /next HTTP/1.1\r\nHost: x\r\n\r\n", 3s).ends_with("/next"));
    release.set_value();
    EXPECT_TRUE(held.get().ends_with("\r\n\r\n/held"));
    EXPECT_EQ(slow.cut(), 22u);
}

} // namespace
} // namespace server
