// Lets 32 players at once loose on the server for a minute, kills it twice on the way, and then counts that every
// upload that it confirmed is still there. Prints the requests answered per second.

#include "engine/core/Scheduler.h"
#include "engine/net/Http.h"
#include "engine/render/Codec.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int PLAYERS = 32;
constexpr auto RUN = 60s;
constexpr auto KILLS = {20s, 40s};
const std::string ACT = "/android/tl/contest_action_v1.13.php";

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

/// One player of the crowd: it asks again as soon as an answer comes, and keeps count of what was confirmed.
struct Crowd {
    engine::Http http{{.silence = 5s, .whole = 10s}};
    engine::Scope scope;
    std::string address;
    std::string photo = engine::encodeJpeg(engine::Bitmap{400, 354, {200, 120, 90, 255}}, 90);
    std::map<std::string, int> confirmedUploads;
    long answered = 0;
    long failed = 0;

    void ask(int player) {
        const auto id = "load" + std::to_string(player);
        const auto next = [this, player](bool ok) {
            ++(ok ? answered : failed);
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: dorva-load SERVER-PROGRAM EMPTY-FOLDER\n";
        return 2;
    }
    engine::Scheduler scheduler;
    ServerProcess server{argv[1], argv[2]};
    Crowd crowd;
    crowd.address = server.start();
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
        scheduler.tick();
    }
    const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
    crowd.scope.clear();
    server.kill(SIGKILL);
    server.start();

    int confirmed = 0;
    int lost = 0;
    for (const auto& [id, uploads] : crowd.confirmedUploads) {
        confirmed += uploads;
        lost += std::max(0, uploads - crowd.kept(id));
    }
    // Each kill cuts off the requests that are under way, one a player; only those beyond them are faults.
    const long cutOff = std::min<long>(crowd.failed, PLAYERS * static_cast<long>(KILLS.size()));
    std::printf("%d players for %.0f s with %zu kills: %ld answered (%.0f a second), %ld cut off by the kills, %ld "
                "failed otherwise, %d uploads confirmed, %d lost\n",
                PLAYERS, seconds, KILLS.size(), crowd.answered, crowd.answered / seconds, cutOff, crowd.failed - cutOff,
                confirmed, lost);
    return lost == 0 ? 0 : 1;
}
