// Lets 32 players at once loose on the server for a minute, kills it twice on the way, and then counts that every
// upload that it confirmed is still there. It does so twice: alone, and beside a thousand clients that send their
// requests a byte every two seconds. Prints the requests answered per second and how long the players waited, and
// fails when an upload is lost or the slow clients more than double the players' slowest hundredth of waits.

#include "engine/core/Scheduler.h"
#include "engine/net/Http.h"
#include "engine/render/Codec.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int PLAYERS = 32;
constexpr auto RUN = 60s;
constexpr auto KILLS = {20s, 40s};
const std::string ACT = "/android/tl/contest_action_v1.13.php";
constexpr int SLOW_CLIENTS = 1000;
/// The slow clients come from as many addresses as that, each holding fewer connections than one address may.
constexpr int SLOW_ADDRESSES = 10;
constexpr auto SLOW_BYTE = 2s;

/// The server as another process, which can be killed at any moment.
class ServerProcess {
public:
    ServerProcess(std::string program, std::string folder) : _program(std::move(program)), _folder(std::move(folder)) {}
    ~ServerProcess() { kill(SIGTERM); }

    /// Gives its address once it listens.
    std::string start() {
        const auto command =
            "echo $$; exec '" + _program + "' --port " + std::to_string(_port) + " --data-dir '" + _folder + "'";
        _output.reset(popen(command.c_str(), "r"));
        char address[64]{};
        if (!_output || std::fscanf(_output.get(), "%d Listening on %63s", &_id, address) != 2)
            throw std::runtime_error{"the server did not start"};
        _port = std::stoi(std::string{address}.substr(std::string{address}.rfind(':') + 1));
        return address;
    }

    [[nodiscard]] int port() const { return _port; }

    void kill(int signal) {
        if (_id > 0)
            ::kill(_id, signal);
        _output.reset();
        _id = 0;
    }

private:
    std::string _program;
    std::string _folder;
    int _port = 0;
    int _id = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> _output{nullptr, pclose};
};

/// Clients that each send a request's head a byte every two seconds, and connect again as soon as they are cut off.
class SlowClients {
public:
    explicit SlowClients(int port) : _port(port) {
        for (int client = 0; client < SLOW_CLIENTS; ++client)
            _clients.push_back({.from = "127.0.0." + std::to_string(2 + client % SLOW_ADDRESSES),
                                .next = Clock::now() + SLOW_BYTE * client / SLOW_CLIENTS});
    }
    ~SlowClients() {
        for (auto& client : _clients)
            hangUp(client);
    }
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;

    void tick() {
        const auto now = Clock::now();
        if (now >= _nextLook) {
            _nextLook = now + 100ms;
            noticeCuts();
            _openSum += open();
            ++_looks;
        }
        for (auto& client : _clients) {
            if (now < client.next)
                continue;
            client.next = now + SLOW_BYTE;
            if (client.socket < 0)
                connect(client);
            else if (::send(client.socket, &HEAD[client.sent++ % HEAD.size()], 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0)
                hangUp(client);
        }
    }

    [[nodiscard]] long cuts() const { return _cuts; }
    [[nodiscard]] double meanOpen() const { return _looks == 0 ? 0 : static_cast<double>(_openSum) / _looks; }

private:
    struct Client {
        std::string from;
        Clock::time_point next;
        int socket = -1;
        std::size_t sent = 0;
    };

    /// Long enough never to end at one byte every two seconds.
    static constexpr std::string_view HEAD = "GET /minigame/house_icon_log.php?gid=M1&c_type=icon HTTP/1.1\r\n"
                                             "Host: 127.0.0.1\r\nUser-Agent: a very slow client indeed\r\n";

    void connect(Client& client) {
        client.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, client.from.c_str(), &source.sin_addr);
        const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(_port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (::bind(client.socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            (::connect(client.socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
             errno != EINPROGRESS))
            hangUp(client);
        client.sent = 0;
    }

    void hangUp(Client& client) {
        if (client.socket >= 0)
            ::close(client.socket);
        client.socket = -1;
    }

    /// A client whose connection the server ended connects again at its next byte.
    void noticeCuts() {
        std::vector<pollfd> watched;
        for (const auto& client : _clients)
            watched.push_back({.fd = client.socket, .events = POLLRDHUP});
        if (poll(watched.data(), watched.size(), 0) <= 0)
            return;
        for (std::size_t at = 0; at < watched.size(); ++at)
            if (watched[at].fd >= 0 && (watched[at].revents & (POLLRDHUP | POLLERR | POLLHUP)) != 0) {
                hangUp(_clients[at]);
                ++_cuts;
            }
    }

    [[nodiscard]] long open() const {
        return std::ranges::count_if(_clients, [](const Client& client) { return client.socket >= 0; });
    }

    int _port;
    std::vector<Client> _clients;
    Clock::time_point _nextLook;
    long _cuts = 0;
    long _openSum = 0;
    long _looks = 0;
};

/// One player of the crowd: it asks again as soon as an answer comes, and keeps count of what was confirmed.
struct Crowd {
    engine::Http http{{.silence = 5s, .whole = 10s}};
    engine::Scope scope;
    std::string address;
    std::string photo = engine::encodeJpeg(engine::Bitmap{400, 354, {200, 120, 90, 255}}, 90);
    std::map<std::string, int> confirmedUploads;
    std::vector<Clock::duration> waits;
    long answered = 0;
    long failed = 0;

    void ask(int player) {
        const auto id = "load" + std::to_string(player);
        const auto next = [this, player, asked = Clock::now()](bool ok) {
            ++(ok ? answered : failed);
            // A player whose request fails waited too, most of all one whom the server never answered.
            waits.push_back(Clock::now() - asked);
            ask(player);
        };
        switch (std::rand() % 4) {
        case 0:
            return http.postMultipart(scope, address + "/android/tl/contest_upload.php",
                                      {{"id", id}, {"gcode", "M5817"}, {"fcode", "K0413"}, {"nick", id}},
                                      {"img", "img", "image/jpeg", photo}, [this, id, next](auto body) {
                                          const bool taken = body && Json::parse(*body, nullptr, false)["info"].value(
                                                                         "errcode", "") == "TRUE";
                                          confirmedUploads[id] += taken ? 1 : 0;
                                          next(body.has_value());
                                      });
        case 1: return act({{"flag", "list_cook"}, {"id", id}, {"lType", 3}, {"sidx", std::rand() % 50}}, next);
        case 2: return act({{"flag", "vote"}, {"idx", 1 + std::rand() % 40}}, next);
        default: return act({{"flag", "game_info"}, {"id", id}, {"fcode", "K0413"}, {"platform", "android"}}, next);
        }
    }

    void act(const Json& object, const std::function<void(bool)>& next) {
        http.postForm(scope, address + ACT, {{"myObject", object.dump()}},
                      [next](const std::optional<std::string>& body) { next(body.has_value()); });
    }

    /// The entries that the server keeps of a player.
    int kept(const std::string& id) {
        std::optional<std::string> reply;
        http.postForm(scope, address + ACT,
                      {{"myObject", Json{{"flag", "list_cook"}, {"id", id}, {"lType", 0}, {"sidx", 0}}.dump()}},
                      [&reply](std::optional<std::string> body) { reply = std::move(body); });
        http.awaitReplies(10s);
        engine::Scheduler::current().tick();
        return Json::parse(reply.value())["result"]["cnt"];
    }
};

/// The slowest hundredth of the waits begins there.
double p99Of(std::vector<Clock::duration> waits) {
    if (waits.empty())
        return 0;
    const auto at = waits.begin() + static_cast<long>(waits.size() * 99 / 100);
    std::nth_element(waits.begin(), at, waits.end());
    return std::chrono::duration<double, std::milli>(*at).count();
}

struct Round {
    double p99 = 0;
    int lost = 0;
};

/// How far a round has come: on a terminal one line that is rewritten, otherwise a line every quarter of a round.
class Progress {
public:
    explicit Progress(const char* round) : _round(round) {}

    void show(Clock::duration spent, long answered, long failed) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(spent);
        if (_terminal ? seconds == _shown : seconds - _shown < RUN / 4)
            return;
        _shown = seconds;
        std::printf("%s%s, %lld of %lld s: %ld answered, %ld failed%s", _terminal ? "\r" : "", _round,
                    static_cast<long long>(seconds.count()), static_cast<long long>(RUN / 1s), answered, failed,
                    _terminal ? "\033[K" : "\n");
        std::fflush(stdout);
    }

    void clear() const {
        if (_terminal)
            std::printf("\r\033[K");
        std::fflush(stdout);
    }

private:
    const char* _round;
    bool _terminal = isatty(STDOUT_FILENO) != 0;
    std::chrono::seconds _shown{0};
};

Round play(const std::string& program, const std::string& folder, bool slowClients) {
    Progress progress{slowClients ? "Beside the slow clients" : "Alone"};
    std::filesystem::create_directories(folder);
    ServerProcess server{program, folder};
    Crowd crowd;
    crowd.address = server.start();
    std::optional<SlowClients> slow;
    if (slowClients)
        slow.emplace(server.port());
    for (int player = 0; player < PLAYERS; ++player)
        crowd.ask(player);

    const auto start = Clock::now();
    auto kills = std::vector(KILLS);
    while (Clock::now() - start < RUN) {
        if (!kills.empty() && Clock::now() - start >= kills.front()) {
            kills.erase(kills.begin());
            server.kill(SIGKILL);
            server.start();
        }
        crowd.http.awaitReplies(5ms, PLAYERS);
        engine::Scheduler::current().tick();
        if (slow)
            slow->tick();
        progress.show(Clock::now() - start, crowd.answered, crowd.failed);
    }
    progress.clear();
    const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
    crowd.scope.clear();
    if (slow)
        std::printf("%.0f slow connections open on average, %ld cut off by the server\n", slow->meanOpen(),
                    slow->cuts());
    slow.reset();
    server.kill(SIGKILL);
    server.start();

    int confirmed = 0;
    Round round{.p99 = p99Of(crowd.waits)};
    for (const auto& [id, uploads] : crowd.confirmedUploads) {
        confirmed += uploads;
        round.lost += std::max(0, uploads - crowd.kept(id));
    }
    // Each kill cuts off the requests that are under way, one a player; only those beyond them are faults.
    const long cutOff = std::min<long>(crowd.failed, PLAYERS * static_cast<long>(KILLS.size()));
    std::printf("%d players for %.0f s with %zu kills: %ld answered (%.0f a second), %ld cut off by the kills, %ld "
                "failed otherwise, %d uploads confirmed, %d lost; 99%% of the requests ended within %.1f ms\n",
                PLAYERS, seconds, KILLS.size(), crowd.answered, crowd.answered / seconds, cutOff, crowd.failed - cutOff,
                confirmed, round.lost, round.p99);
    return round;
}

/// The slow clients' sockets and the players' own, as many as the server may take.
void raiseOpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: dorva-load SERVER-PROGRAM EMPTY-FOLDER\n";
        return 2;
    }
    raiseOpenFileLimit();
    engine::Scheduler scheduler;
    const std::string folder = argv[2];
    const auto alone = play(argv[1], folder + "/alone", false);
    std::printf("The same beside %d clients that send a byte every %lld s:\n", SLOW_CLIENTS,
                static_cast<long long>(SLOW_BYTE.count()));
    const auto beside = play(argv[1], folder + "/beside", true);
    const bool kept = alone.lost == 0 && beside.lost == 0;
    const bool quick = beside.p99 <= 2 * alone.p99;
    if (!quick)
        std::printf("the slow clients more than doubled the players' waits\n");
    return kept && quick ? 0 : 1;
}
