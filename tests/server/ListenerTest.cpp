#include "server/Listener.h"

#include "support/Socket.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <thread>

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

} // namespace
} // namespace server
