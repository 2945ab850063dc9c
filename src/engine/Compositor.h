#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

#include <functional>

namespace engine {

class DisplayObject;
class Renderer;
class Runtime;

/// Lays the three layers over each other, each stretched to the target, for the window or for a picture.
class Compositor {
public:
    Compositor(Runtime& runtime, std::function<Renderer&()> renderer)
        : _runtime(runtime), _renderer(std::move(renderer)) {}

    /// Has the picture's page decoded with the next frame, and not with the first that shows it.
    void preload(const Texture& picture);

    /// Into the window's back buffer.
    void show(Size pixels);
    /// What `show` would show.
    [[nodiscard]] Bitmap captureScreen(Size pixels);
    [[nodiscard]] Bitmap captureStage(const Rect& area);
    [[nodiscard]] Bitmap captureObject(const DisplayObject& object, const Rect& area);

private:
    void record(Size pixels);
    [[nodiscard]] Bitmap capture(const DisplayObject& object, const Matrix& place, const Rect& area);

    Runtime& _runtime;
    std::function<Renderer&()> _renderer;
    Painter _painter;
    DrawList _list;
    std::vector<std::weak_ptr<const TexturePage>> _toPreload;
};

} // namespace engine
