#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace engine {
class GlWindow;
class Runtime;
} // namespace engine

namespace desktop {

/// Where the phone's screen lies in the window: the largest box of the stage's shape, centred on whole pixels, with
/// a quiet colour around it, so that the art keeps its shape however the window is drawn out. What is drawn, where
/// the mouse points and where the input method puts its candidates all go through this one box.
class Letterbox {
public:
    /// The window's size in the units of mouse positions, and in pixels.
    Letterbox(engine::Size window, engine::Size pixels);
    explicit Letterbox(const engine::GlWindow& window);

    static constexpr engine::Colour AROUND = engine::Colour::rgb(0x2B1613);

    /// Lays the engine's layers on the box: the game's and the device's stretched over it evenly, the classic one
    /// as large as the box.
    void place(engine::Runtime& runtime) const;

    /// The box, in pixels.
    [[nodiscard]] const engine::Rect& pixels() const { return _pixels; }
    /// The box's size in the window's units, which is the size of the phone's screen.
    [[nodiscard]] engine::Size screen() const;

    [[nodiscard]] bool covers(engine::Point inWindow) const;
    /// From the window's units to stage points; a point outside the box lies beyond the stage's edge.
    [[nodiscard]] engine::Point toStage(engine::Point inWindow) const;
    [[nodiscard]] engine::Rect toWindow(const engine::Rect& onStage) const;

private:
    /// Stage points to the window's units.
    [[nodiscard]] engine::Matrix stageToWindow() const;

    engine::Rect _pixels;
    float _unitsX; ///< The window's units to a pixel: less than one on a HiDPI screen.
    float _unitsY;
};

} // namespace desktop
