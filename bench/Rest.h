#pragma once

namespace bench {

class Report;

/// The share of a core that the game's own loop takes on screens at rest, each beside a window of its own that does
/// as little as such a screen should.
void measureRest(Report& report);

} // namespace bench
