#pragma once

namespace bench {

class Report;

/// Plays to each of the busiest scenes, and races its frames against the floor.
void measureScreens(Report& report);

} // namespace bench
