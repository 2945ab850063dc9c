#pragma once

namespace engine {

/// How a picture meets what lies under it.
enum class BlendMode {
    Inherit, ///< As the parent does.
    Normal,
    Add,    ///< Light: it can only brighten.
    Screen, ///< Steam: it brightens without burning out.
    Erase,  ///< Cuts its own shape out of a render texture.
};

} // namespace engine
