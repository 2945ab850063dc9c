#include "bench/Gaps.h"
#include "bench/Launches.h"
#include "bench/ReferenceScene.h"
#include "bench/Report.h"
#include "bench/Rest.h"
#include "bench/Screens.h"
#include "bench/Tours.h"
#include "desktop/Heap.h"
#include "engine/render/Renderer.h"
#include "support/Harness.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

using namespace bench;

/// In the order in which they are measured.
const std::vector<std::pair<std::string, void (*)(Report&)>> GROUPS{
    {"memory", [](Report& report) { measureTours(measureLaunches(report), report); }},
    {"minimised", measureMinimised},
    {"rest", measureRest},
    {"screens", measureScreens},
    {"reference", measureReferenceScene},
    {"gaps", measureFrameGaps},
};

Report measure(const std::string& only) {
    test::Harness::window();
    std::puts(engine::Renderer::driverDescription().c_str());
    Report report;
    for (const auto& [name, measureGroup] : GROUPS)
        if (only.empty() || only == name)
            measureGroup(report);
    return report;
}

} // namespace

int main(int argc, char** argv) {
    desktop::tuneHeap();
    std::string json;
    std::string only;
    CLI::App app{"Measures the game's speed and memory, each figure beside its base."};
    try {
        app.add_option("--json", json, "Also write the figures here")->type_name("FILE");
        app.add_option("--only", only, "One group of figures")->check(CLI::IsMember(GROUPS));
        app.parse(argc, argv);
        const Report report = measure(only);
        report.print();
        if (!json.empty())
            report.writeJson(json);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorva-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
