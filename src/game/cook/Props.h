#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"
#include "engine/motion/Ease.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
class Button;
}

/// How the things on the cooking table are set out, come in and go away.
namespace game {

inline constexpr engine::Seconds ENTRANCE_TIME = 0.3s;

/// Adds a sequence as a clip, centred at the place. A prop takes no touches until an act listens to it.
engine::Clip* addProp(engine::Sprite& parent, const engine::TextureAtlas& atlas, std::string_view sequence,
                      engine::Point at = {});

/// Shows the prop, opaque and at rest, at the place.
void showAt(engine::DisplayObject& prop, engine::Point at);
/// Shows it arriving from 300 points to the right.
void slideIn(engine::Scope& scope, engine::DisplayObject& prop, engine::Point to,
             engine::Ease ease = engine::Ease::QuadOut);
/// Shows it falling from so many points above, with a small bounce.
void dropIn(engine::Scope& scope, engine::DisplayObject& prop, engine::Point to, engine::Seconds time = ENTRANCE_TIME,
            float height = 100);
/// Lifts it 100 points away as it fades: a lid that comes off.
void liftAway(engine::Scope& scope, engine::DisplayObject& prop);
/// Shows it, touchable, growing from a fraction of its size where it stands.
void growIn(engine::Scope& scope, engine::DisplayObject& prop, float fromScale);

/// The button that lights a burner, hidden until its act.
engine::Button* addFireBtn(engine::Sprite& parent, engine::Point at);

/// Makes the prop untouchable and fades it.
void fadeOut(engine::Scope& scope, engine::DisplayObject& prop, engine::Seconds time, engine::Seconds delay = {});
/// Glides it to the side of the table, where it fades.
void putAside(engine::Scope& scope, engine::DisplayObject& prop, engine::Point to, engine::Seconds fadeAfter = 0.3s);

/// Runs a clip's frames from the one it shows to another, as a door swings.
void runFrames(engine::Scope& scope, engine::Clip& clip, int to, engine::Seconds time = 0.2s);

} // namespace game
