#include "support/Looks.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <sstream>

namespace test {

namespace {

void describe(const engine::DisplayObject& object, Look& look) {
    if (!object.visible() || object.alpha() == 0)
        return;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            describe(*child, look);
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&object)) {
        const engine::Rect box = image->stageBounds();
        std::ostringstream line;
        line << image->texture().name();
        for (const float value : {box.x, box.y, box.width, box.height, image->alpha() * 100})
            line << ' ' << std::lround(value);
        look.push_back(line.str());
    }
}

} // namespace

Look lookOf(const engine::DisplayObject& object) {
    Look look;
    describe(object, look);
    return look;
}

} // namespace test
