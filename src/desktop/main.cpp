/*
 * Reads the command line into `Options`, runs a `Host` with them and turns every outcome into an
 * exit code. Mistakes in the options are told on standard error alone, while a failure of the host
 * is also shown in a window.
 */
#include "desktop/DataFolder.h"
#include "desktop/Heap.h"
#include "desktop/Host.h"
#include "desktop/StartFailure.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

/// Accepts an http or https address, and takes the slash off its end.
std::string checkAddress(std::string& address) {
    while (address.ends_with('/'))
        address.pop_back();
    return address.starts_with("http://") || address.starts_with("https://") ? "" : "not an http or https address";
}

void declareOptions(CLI::App& app, desktop::Options& options) {
    const CLI::Validator address{checkAddress, ""};
    app.set_version_flag("--version", "Dorva's Kitchen " DORVA_VERSION);
    app.add_option("--data-dir", options.dataDir, "Where saves and photos are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--game-server", options.gameServer, "A game server in place of the built-in one")
        ->type_name("URL")
        ->transform(address);
    app.add_option("--upload-server", options.uploadServer, "An upload server in place of the built-in one")
        ->type_name("URL")
        ->transform(address);
    app.add_option("--server-content", options.serverContent,
                   "Ads, notices and promotions for the built-in server to hand out, as JSON; "
                   "assets/server/showcase.json switches them all on")
        ->type_name("FILE");
}

} // namespace

int main(int argc, char** argv) {
    desktop::tuneHeap();
    // Filled in before the options are declared, as `capture_default_str` copies the value of that
    // moment into the help.
    desktop::Options options{.dataDir = desktop::DataFolder::standardPath()};
    CLI::App app{"Dorva's Kitchen. The mouse is your finger and Escape is the back key; LANG chooses the language.",
                 "dorva"};
    try {
        declareOptions(app, options);
        app.parse(argc, argv);
        // The host is a temporary, so an exception destroys it before a handler runs, and its
        // window and engine are gone before the failure window makes new ones.
        desktop::Host{options}.run();
    } catch (const CLI::Success& request) {
        // `--help` and `--version` end here. `Success` is itself a `ParseError`, so this handler
        // must stay ahead of the next.
        return app.exit(request);
    } catch (const CLI::ParseError& mistake) {
        // The name that the player typed, which is not on the PATH before installing or when a script starts it.
        const std::string typed = argc > 0 && argv[0][0] != '\0' ? argv[0] : "dorva";
        std::cerr << "dorva: " << mistake.what() << "; " << typed << " --help lists the options\n";
        return 1;
    } catch (const std::exception& error) {
        // Written before the window is tried, as that returns without a word where there is no
        // display.
        std::cerr << "dorva: " << error.what() << '\n';
        desktop::showStartFailure(error);
        return 1;
    }
    return 0;
}
