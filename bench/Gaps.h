#pragma once

namespace bench {

class Report;

/// The longest wait for a frame that should show something new, from the start through every change of screen, beside
/// that of a window that draws one picture every frame.
void measureFrameGaps(Report& report);

} // namespace bench
