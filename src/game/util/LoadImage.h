#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"

namespace game {

/// A picture that shows a placeholder until another arrives, which is then stretched to the placeholder's size.
class LoadImage : public engine::Image {
public:
    explicit LoadImage(const engine::Texture& placeholder) : Image(placeholder), _placeholder(placeholder) {}

    /// From a web address or a path on the device, in place of any load under way. A failure changes nothing.
    void load(const std::string& address);
    /// Drops the picture and any load under way.
    void showPlaceholder();

private:
    engine::Texture _placeholder;
    engine::Scope _loading;
};

} // namespace game
