/*
 * Finds the box of the stage's shape inside the window and converts points and rectangles through
 * it. The constructor settles the box in pixels and the window's units to a pixel; `stageToWindow`
 * builds one matrix from both, which `toWindow` applies and `toStage` inverts. An object does not
 * follow later resizes, so a new one has to be made from the window after its size changes.
 */
#include "desktop/Letterbox.h"

#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/Runtime.h"
#include "engine/render/GlWindow.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using namespace engine;

Letterbox::Letterbox(Size window, Size pixels)
    : _unitsX(window.width / pixels.width), _unitsY(window.height / pixels.height) {
    const float scale = std::min(pixels.width / STAGE_SIZE.width, pixels.height / STAGE_SIZE.height);
    // Both sides are whole pixels, so the edges of the box are sharp and the bars on either side even.
    const float width = std::min(pixels.width, std::round(STAGE_SIZE.width * scale));
    const float height = std::min(pixels.height, std::round(STAGE_SIZE.height * scale));
    _pixels = {std::floor((pixels.width - width) / 2), std::floor((pixels.height - height) / 2), width, height};
}

Letterbox::Letterbox(const GlWindow& window) : Letterbox(window.size(), window.pixelSize()) {}

void Letterbox::place(Runtime& runtime) const {
    runtime.host().resizeScreen(screen());
    runtime.host().compositor().placeScreen(_pixels, AROUND);
}

Size Letterbox::screen() const {
    return {_pixels.width * _unitsX, _pixels.height * _unitsY};
}

bool Letterbox::covers(Point inWindow) const {
    return Rect{0, 0, STAGE_SIZE.width, STAGE_SIZE.height}.contains(toStage(inWindow));
}

Point Letterbox::toStage(Point inWindow) const {
    // Where the matrix has no inverse, the point comes back unchanged.
    return stageToWindow().inverse().value_or(Matrix{}).apply(inWindow);
}

Rect Letterbox::toWindow(const Rect& onStage) const {
    return stageToWindow().apply(onStage);
}

Matrix Letterbox::stageToWindow() const {
    // Read from right to left: stage points to the box's pixels, then the box's corner, then
    // pixels to units.
    return Matrix::scaling(_unitsX, _unitsY) * Matrix::translation(_pixels.topLeft()) *
           Matrix::scaling(_pixels.width / STAGE_SIZE.width, _pixels.height / STAGE_SIZE.height);
}

} // namespace desktop
