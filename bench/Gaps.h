#pragma once

namespace bench {

class Report;

/// The longest wait for a frame that should show something new, from the start through every change of screen, beside
/// that of a window that draws one picture every frame.
void measureFrameGaps(Report& report);

/// The same on a small machine: measured by the bench run again in a process of its own held to that many of this
/// one's cores, with the driver's threads, from its start. Its figures are named for the cores.
void measurePinnedFrameGaps(Report& report, int cores, double limit);

/// Holds this process, and every thread it starts from now on, to the first `cores` of the cores that it may use.
/// Gives how many it now has, fewer where it had fewer.
int pinTo(int cores);

/// The option that has the bench do no more than measure the gaps so held, into its report's file.
inline constexpr const char* PINNED_OPTION = "--pinned-gaps";

} // namespace bench
