/*
 * Passes captures and chance on to the engine's runtime, so that every draw made here comes from
 * its one random source.
 */
#include "game/util/ZarnUtil.h"

#include "engine/Runtime.h"
#include "engine/render/Bitmap.h"

namespace game {

engine::Random& dice() {
    return engine::runtime().random();
}

std::size_t ZarnUtil::randomIndex(std::size_t size) {
    // The size is narrowed to int for below(), so it must fit one.
    return static_cast<std::size_t>(dice().below(static_cast<int>(size)));
}

engine::Bitmap ZarnUtil::StageCapture(const engine::Rect& area) {
    return engine::runtime().captureStage(area);
}

engine::Bitmap ZarnUtil::ObjectCapture(const engine::DisplayObject& object, const engine::Rect& area) {
    return engine::runtime().captureObject(object, area);
}

} // namespace game
