#pragma once

#include "engine/display/Sprite.h"
#include "game/base/Effect.h"
#include "game/base/Text.h"
#include "game/cook/DishChoices.h"
#include "game/cook/Guide.h"

namespace game {

class BubbleObj;
class CookServices;
class FoodObj;
class MatMenuObj;
class ProgressObj;

/// The sparkle of one piece of work done, that of a cleared step, and the fireworks of the served dish.
enum class ClearKind { Mat, Scene, Food };

/// The layer's one child of a type. It is made when first asked for, with the services if it takes them.
template <typename T>
T& soleChild(engine::Sprite& layer, CookServices& cook) {
    for (const auto& child : layer.children())
        if (auto* found = dynamic_cast<T*>(child.get()))
            return *found;
    if constexpr (std::is_constructible_v<T, CookServices&>)
        return *layer.add<T>(cook);
    else
        return *layer.add<T>();
}

/// What the cooking controller offers to its scenes, tools and materials. They all stand at the stage's origin, so
/// every place is in stage points.
class CookServices {
public:
    CookServices() = default;
    CookServices(const CookServices&) = delete;
    CookServices& operator=(const CookServices&) = delete;
    virtual ~CookServices() = default;

    [[nodiscard]] virtual DishChoices& choices() = 0;
    /// Puts the steps that make this candy at the front of the queue.
    virtual void addRecipe(int kind) = 0;

    /// Forgets the last dish and asks what the next one shall be.
    virtual void startCook() = 0;
    /// Ends the scene with a sparkle and a cheer; the next one follows.
    virtual void clearScene() = 0;
    /// Ends the scene at once.
    virtual void nextScene() = 0;

    /// There is one hint of each kind, and every scene begins with none shown. The straight arrow points down at 0
    /// degrees; the hands travel and tap as Guide.h says. Showing a hint again moves it, and starts a hand afresh.
    void showDirGuide(GuidePlace place) { showGuide(GuideKind::Dir, place); }
    void hideDirGuide() { hideGuide(GuideKind::Dir); }
    void showShakeGuide(GuidePlace place) { showGuide(GuideKind::Shake, place); }
    void hideShakeGuide() { hideGuide(GuideKind::Shake); }
    void showRotGuide(engine::Point at) { showGuide(GuideKind::Rot, {at}); }
    void hideRotGuide() { hideGuide(GuideKind::Rot); }
    void showDragGuide(GuidePlace place) { showGuide(GuideKind::Drag, place); }
    void hideDragGuide() { hideGuide(GuideKind::Drag); }
    void showTouchGuide(GuidePlace place) { showGuide(GuideKind::Touch, place); }
    void hideTouchGuide() { hideGuide(GuideKind::Touch); }

    /// Plays a sound that lasts while the work does. Asking again for the one that is playing does nothing, and the
    /// end of the scene stops them all.
    virtual void playSound(Effect effect, int loops = 1) = 0;
    /// Stops the latest such sound, or all of them.
    virtual void stopSound(bool all = false) = 0;
    /// One of the two swishes of stirring.
    virtual void soundWhisk() = 0;

    virtual void showBubble(const Text& line) = 0;
    virtual void hideBubble() = 0;
    virtual void showClear(ClearKind kind) = 0;
    virtual void setBackBtn(bool visible) = 0;
    /// 0 is the counter, 1 the whisking mat, and the tables for sale follow.
    virtual void setTable(int frame) = 0;
    /// The kind of drink that the drink step pours, 0 to 5. It stays from dish to dish.
    [[nodiscard]] virtual int drink() const = 0;

    [[nodiscard]] virtual ProgressObj& progressObj() = 0;
    [[nodiscard]] virtual BubbleObj& bubbleObj() = 0;
    [[nodiscard]] virtual MatMenuObj& menuObj() = 0;
    [[nodiscard]] virtual FoodObj& foodObj() = 0;

    /// A range or a vessel that steps share. They lie below all scenes, in the order in which they were first asked
    /// for.
    template <typename T>
    T& cookware() {
        return soleChild<T>(cookwareLayer(), *this);
    }

private:
    virtual void showGuide(GuideKind kind, GuidePlace place) = 0;
    virtual void hideGuide(GuideKind kind) = 0;
    [[nodiscard]] virtual engine::Sprite& cookwareLayer() = 0;
};

} // namespace game
