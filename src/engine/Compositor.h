#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

#include <functional>

namespace engine {

class Renderer;
class Runtime;

/// Lays the three layers over each other, each stretched to the target, for the window or for a picture.
class Compositor {
public:
    Compositor(Runtime& runtime, std::function<Renderer&()> renderer)
        : _runtime(runtime), _renderer(std::move(renderer)) {}

    /// Into the window's back buffer.
    void show(Size pixels);
    /// What `show` would show.
    [[nodiscard]] Bitmap captureScreen(Size pixels);
    [[nodiscard]] Bitmap captureStage(const Rect& area);

private:
    void record(Size pixels);

    Runtime& _runtime;
    std::function<Renderer&()> _renderer;
    Painter _painter;
    DrawList _list;
};

} // namespace engine
