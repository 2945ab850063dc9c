/*
 * Runs the HTTP client against a scripted local server and checks delivery, failure, limits and
 * cancellation. A request goes out, the server hands the test the matching call, and the test
 * decides whether and when to answer it. Awaiting replies collects them, but the callbacks run in
 * the scheduler's tick, so both steps are needed before anything is heard. Each result is logged
 * as a name with the body, or with "failed" when there was none.
 */
#include "engine/net/Http.h"

#include "engine/core/Scheduler.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct HttpClient : testing::Test {
    Scheduler scheduler;
    // The small limit lets the 101 byte reply below go one byte over it.
    Http http{{.replyBytes = 100}};
    test::ScriptedServer server{http};
    Scope scope;
    std::vector<std::string> heard;

    Http::OnReply note(const std::string& name) {
        return [this, name](const std::optional<std::string>& body) {
            heard.push_back(name + ":" + body.value_or("failed"));
        };
    }

    // The caller owns the returned call: keeping it leaves the exchange open, and letting it go
    // without a reply ends the exchange in failure.
    test::ScriptedServer::Call get(const std::string& name) {
        http.get(scope, server.address() + "/" + name, note(name));
        return server.next();
    }

    void tickUntilHeard(std::size_t count) {
        // The deadline turns a lost reply into a failed expectation instead of an endless loop.
        for (const auto deadline = std::chrono::steady_clock::now() + 60s;
             heard.size() < count && std::chrono::steady_clock::now() < deadline;) {
            http.awaitReplies(1ms);
            scheduler.tick();
        }
    }
};

bool transferLibraryLoaded() {
    return dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
}

TEST(HttpStart, TheTransferLibraryIsLoadedWithTheFirstRequestAndNotBefore) {
    // In a fresh copy of this program, where no earlier test has asked for anything.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto askLate = [] {
        Scheduler scheduler;
        Http http;
        // With nothing asked, waiting has to return true at once, and it must not load the library
        // either, which is why it comes before the check.
        const bool idleWaitReturns = http.awaitReplies(0ms) && !http.busy();
        const bool early = transferLibraryLoaded();
        Scope scope;
        http.get(scope, "http://127.0.0.1:9/", [](const std::optional<std::string>&) {});
        std::_Exit(idleWaitReturns && !early && transferLibraryLoaded() && http.busy() ? 0 : 1);
    };
    EXPECT_EXIT(askLate(), testing::ExitedWithCode(0), "");
}

TEST_F(HttpClient, EachReplyReachesItsOwnRequestInWhateverOrder) {
    auto slow = get("slow");
    get("quick").reply("2");
    tickUntilHeard(1);
    EXPECT_TRUE(http.busy());
    slow.reply("1");
    tickUntilHeard(2);
    EXPECT_THAT(heard, ElementsAre("quick:2", "slow:1"));
    EXPECT_FALSE(http.busy());
}

TEST_F(HttpClient, AwaitedRepliesArriveOnTheNextTickInTheOrderAsked) {
    auto first = get("first");
    get("second").reply("2");
    // The second request was answered first, yet both are delivered in the order asked because
    // they are waiting when the tick comes.
    first.reply("1");
    ASSERT_TRUE(http.awaitReplies(5s));
    EXPECT_THAT(heard, IsEmpty());
    scheduler.tick();
    EXPECT_THAT(heard, ElementsAre("first:1", "second:2"));
}

TEST_F(HttpClient, BrokenExchangesFail) {
    get("status").reply("sorry", 500);
    get("cut").replyCutShort("half");
    get("huge").reply(std::string(101, 'x'));
    get("dropped");
    get("redirect").socket.send("HTTP/1.1 302 X\r\nLocation: file:///etc/hostname\r\n\r\n");
    // A file address fails both when asked for directly and when a server redirects to it, so
    // local files cannot be read through the client.
    http.get(scope, "file:///etc/hostname", note("file"));
    http.awaitReplies(5s);
    scheduler.tick();
    EXPECT_THAT(heard, ElementsAre("status:failed", "cut:failed", "huge:failed", "dropped:failed", "redirect:failed",
                                   "file:failed"));
}

TEST_F(HttpClient, ASilentServerIsGivenUp) {
    // The server accepts no call and sends nothing, so the 50 ms limit on silence must end the
    // request.
    Http impatient{{.silence = 50ms}};
    impatient.get(scope, server.address(), note("silent"));
    ASSERT_TRUE(impatient.awaitReplies(5s));
    scheduler.tick();
    EXPECT_THAT(heard, ElementsAre("silent:failed"));
}

TEST_F(HttpClient, AServerThatTricklesIsGivenUpAtTheDeadline) {
    Http hurried{{.whole = 300ms}};
    test::ScriptedServer trickler{hurried};
    hurried.get(scope, trickler.address(), note("trickled"));
    auto call = trickler.next();
    call.socket.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    const auto start = std::chrono::steady_clock::now();
    // The body would take 20 s or more at this pace.
    while (heard.empty() && std::chrono::steady_clock::now() - start < 15s) {
        // A byte in every round keeps the connection from falling silent, so it is the limit on
        // the whole exchange that has to end it.
        call.socket.send("x");
        hurried.awaitReplies(20ms);
        scheduler.tick();
    }
    EXPECT_THAT(heard, ElementsAre("trickled:failed"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST_F(HttpClient, AClearedScopeHearsNothingNotEvenWhatHasArrived) {
    Scope other;
    // The first reply clears the scope that owns the two later requests. One of them has been
    // answered and the other never is; both must be dropped unheard, and the client must stop
    // being busy.
    http.get(other, server.address(), [this](auto) { scope.clear(); });
    server.next().reply("");
    get("arrived").reply("1");
    const auto open = get("open");
    for (const auto deadline = std::chrono::steady_clock::now() + 60s;
         http.busy() && std::chrono::steady_clock::now() < deadline;) {
        http.awaitReplies(1ms);
        scheduler.tick();
    }
    EXPECT_FALSE(http.busy());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(HttpClient, FormValuesArePercentEncoded) {
    http.postForm(scope, server.address() + "/act?ran=1", {{"a", "x y&z=+"}, {"b", "별"}}, {});
    const auto call = server.next();
    EXPECT_EQ(call.line, "POST /act?ran=1");
    // The space becomes %20 and not a plus sign, the separators inside a value are escaped, and
    // the Korean letter becomes its three UTF-8 bytes. The query stays in the address, apart from
    // the body.
    EXPECT_EQ(call.body, "a=x%20y%26z%3D%2B&b=%EB%B3%84");
}

} // namespace
} // namespace engine
