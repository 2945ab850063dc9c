/*
 * Reads the command line, raises the limit of open files and runs the server until SIGINT or
 * SIGTERM arrives. Mistakes in the options and exceptions from the start of the server end in
 * `main` as a message on standard error and exit status 1.
 */
#include "server/Database.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <iostream>

namespace {

/// A thousand connections at once need as many files, which is more than the usual soft limit.
void raiseOpenFileLimit() {
    constexpr rlim_t WANTED = 4096 + 64;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= WANTED || files.rlim_cur == files.rlim_max)
        return;
    const auto before = files.rlim_cur;
    // Goes straight to the hard limit, as far as a process may go without privileges. A soft limit
    // of 1024 under a hard one of 2048 becomes 2048, short of `WANTED` but better than before.
    files.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files) == 0)
        std::cerr << "dorva-server: raised the limit of open files from " << before << " to " << files.rlim_cur << '\n';
}

void serveUntilStopped(server::Settings settings) {
    // Blocked before the server's threads exist, so that they inherit the mask and the signal reaches only us.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const server::Server server{std::move(settings)};
    // Flushed, so that a program reading through a pipe learns at once which port was taken for 0.
    std::cout << "Listening on " << server.address() << '\n' << std::flush;
    int signal = 0;
    // A stop that came while the server was starting is still pending and ends the wait at once.
    // Returning then destroys `server`, which ends its listening.
    sigwait(&stops, &signal);
}

} // namespace

int main(int argc, char** argv) {
    server::Settings settings;
    CLI::App app{"The game server and upload server of Dorva's Kitchen, for players who want to share one.",
                 "dorva-server"};
    app.add_option("--data-dir", settings.dataDir, "The folder of the database")->type_name("DIR")->required();
    app.add_option("--port", settings.port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535))->required();
    app.add_option("--bind", settings.bind, "The address to listen on")->type_name("ADDRESS")->capture_default_str();
    app.add_option("--content", settings.contentFile, "Version, ads, notices and games, as JSON")->type_name("FILE");
    try {
        app.parse(argc, argv);
        // Looks beside the program itself, so the working directory does not matter.
        settings.assetDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
        raiseOpenFileLimit();
        serveUntilStopped(std::move(settings));
    } catch (const CLI::Success& help) {
        // CLI11 reports `--help` as an exception too. `Success` derives from `ParseError`, so it
        // must be caught first, or help would count as a mistake.
        return app.exit(help);
    } catch (const CLI::ParseError& mistake) {
        std::cerr << "dorva-server: " << mistake.what() << "; dorva-server --help lists the options\n";
        return 1;
    } catch (const server::UnusableDatabase& damage) {
        std::cerr << "dorva-server: " << damage.what() << ". It is left as it is: mend it, or move it away with its"
                  << " -wal and -shm files to start on an empty one.\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "dorva-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
