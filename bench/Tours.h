#pragma once

namespace bench {

class Report;

/// Goes round all the screens twenty times with real sound, watching the loading on the first round and the memory
/// throughout. The peak is that of the process, so this comes before anything else that is played in it.
void measureTours(double emptyMegabytes, Report& report);

} // namespace bench
