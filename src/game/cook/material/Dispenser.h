#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"
#include "game/cook/CallBackFunc.h"
#include "game/cook/Guide.h"

namespace engine {
class ParticleSystem;
class TextureAtlas;
} // namespace engine

namespace game {

class CookServices;

/// Something that an ingredient comes out of. It slides in where its step has placed it, shows an arrow, takes the
/// touches itself, counts units on the progress bar and reports them, and fades away when it is empty. It is built
/// once, hidden; each kind's `init` arms it again as if it were new.
class Dispenser : public engine::Sprite {
public:
    /// Hides it and ends all that it has pending, reports included. It may come at any moment.
    virtual void destroy();

protected:
    static constexpr engine::Seconds FADE_TIME = 0.5s;

    explicit Dispenser(CookServices& cook);

    /// Adds a sequence to the body, which turns about the given fractions of its width and height.
    engine::Clip* addToBody(std::string_view sequence, engine::Point pivot);
    engine::Clip* addToBody(const engine::TextureAtlas& atlas, std::string_view sequence, engine::Point pivot);
    engine::Clip* addArrow(std::string_view sequence, GuidePlace place);
    engine::ParticleSystem* addParticles(std::string_view description, std::string_view picture);

    /// Drops what the last use left, and shows the body in its place, turned by so many degrees.
    void reset(float degrees);
    /// Empties the bar, unless it counts no units, and slides the body in. The arrow shows and touches count once it
    /// has arrived.
    void enter(CallBackFunc report, int units, engine::Seconds slideTime);
    /// Fades the body, and destroys the dispenser after a while.
    void leave(engine::Seconds destroyAfter = FADE_TIME);

    void showGuide() { _arrow->setVisible(true); }
    void ignoreTouches() { _touches.clear(); }
    /// Puts the unit on the bar, and says whether it was the last.
    bool count(int unit);
    void reportUnit(int unit) const;
    void reportFinished() const;

    CookServices& _cook;
    engine::Sprite* _body;
    /// Lasts until the dispenser is destroyed or used again.
    engine::Scope _scope;

private:
    virtual void onTouch(const engine::Touch& touch) = 0;
    virtual void onFrame() = 0;

    void listen();
    void stopWork();

    engine::Clip* _arrow = nullptr;
    std::vector<engine::ParticleSystem*> _particles;
    CallBackFunc _report;
    int _units = 0;
    engine::Scope _touches;
};

} // namespace game
