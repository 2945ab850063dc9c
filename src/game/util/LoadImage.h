#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Image.h"
#include "game/util/Pictures.h"

namespace game {

/// A picture that shows a placeholder until another arrives, which is then stretched to the placeholder's size.
class LoadImage : public engine::Image {
public:
    LoadImage(const engine::Texture& placeholder, PicturePlace place)
        : Image(placeholder), _placeholder(placeholder), _place(place) {}

    /// From a web address or a path on the device, in place of any load under way. A failure changes nothing.
    void load(const std::string& address);
    /// Drops the picture and any load under way.
    void showPlaceholder();

private:
    engine::Texture _placeholder;
    PicturePlace _place;
    engine::Scope _loading;
};

} // namespace game
