#pragma once

namespace bench {

class Report;

/// Starts the real game and an empty program by turns, and times each to its first frame. Returns the empty program's
/// peak memory in megabytes.
double measureLaunches(Report& report);

/// Starts the real game, and minimises it at the title.
void measureMinimised(Report& report);

} // namespace bench
