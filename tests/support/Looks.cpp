/*
 * Turns a display tree into lines of text that tests can compare. describe walks down in child
 * order and passes over hidden branches, while leftRunning and listeningForTouches go into those
 * as well. lookOf and stillLookOf share describe and differ only in whether it writes the pose of
 * an armature that is on the clock.
 */
#include "support/Looks.h"

#include "engine/display/Clip.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Armature.h"

#include <sstream>

namespace test {

namespace {

void describe(const engine::DisplayObject& object, Look& look, bool poses) {
    // Nothing below a hidden or fully transparent object can be seen, so the whole branch is left
    // out.
    if (!object.visible() || object.alpha() == 0)
        return;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
        for (const auto& child : sprite->children())
            describe(*child, look, poses);
    } else if (const auto* rig = dynamic_cast<const engine::Armature*>(&object)) {
        std::ostringstream line;
        line << "armature " << rig->name() << " \"" << rig->take() << '"';
        // With its pose, a line ends in "at", the frame, four numbers for the box and the opacity;
        // without it, the opacity follows the take directly. An armature off the clock keeps its
        // pose in both looks.
        if (poses || !rig->onClock()) {
            const engine::Rect box = rig->stageBounds();
            line << " at " << rig->frame();
            for (const float value : {box.x, box.y, box.width, box.height})
                line << ' ' << std::lround(value);
        }
        line << ' ' << std::lround(rig->alpha() * 100);
        look.push_back(line.str());
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&object)) {
        const engine::Rect box = image->stageBounds();
        std::ostringstream line;
        line << image->texture().name();
        // Rounding keeps tiny differences between floats from counting as a change: an alpha of
        // 0.996 is written as 100.
        for (const float value : {box.x, box.y, box.width, box.height, image->alpha() * 100})
            line << ' ' << std::lround(value);
        look.push_back(line.str());
    }
}

} // namespace

std::vector<std::string> leftRunning(const engine::DisplayObject& object) {
    std::vector<std::string> running;
    if (const auto* rig = dynamic_cast<const engine::Armature*>(&object); rig && rig->onClock())
        running.emplace_back("an armature");
    if (const auto* clip = dynamic_cast<const engine::Clip*>(&object); clip && clip->playing())
        running.push_back("a playing clip " + std::string{clip->texture().name()});
    // A system that has stopped emitting still counts until its last particle is gone.
    if (const auto* system = dynamic_cast<const engine::ParticleSystem*>(&object);
        system && (system->emitting() || system->particleCount() > 0))
        running.emplace_back("particles");
    // What the children report joins one flat list, an object's own entries before those of its
    // children.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object))
        for (const auto& child : sprite->children())
            for (std::string& inside : leftRunning(*child))
                running.push_back(std::move(inside));
    return running;
}

std::vector<std::string> listeningForTouches(const engine::DisplayObject& object) {
    std::vector<std::string> listening;
    if (object.touched.heard()) {
        const auto* image = dynamic_cast<const engine::Image*>(&object);
        listening.emplace_back(image ? image->texture().name() : "a container");
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object))
        for (const auto& child : sprite->children())
            for (std::string& inside : listeningForTouches(*child))
                listening.push_back(std::move(inside));
    return listening;
}

Look lookOf(const engine::DisplayObject& object) {
    Look look;
    describe(object, look, true);
    return look;
}

Look stillLookOf(const engine::DisplayObject& object) {
    Look look;
    describe(object, look, false);
    return look;
}

} // namespace test
