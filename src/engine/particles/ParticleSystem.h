#pragma once

#include "engine/core/Random.h"
#include "engine/core/Scope.h"
#include "engine/display/DisplayObject.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/render/Texture.h"

namespace engine {

/// An emitter and the particles it has thrown. It has no extent and takes no touches, and it is on the clock only
/// while it emits or has particles left. Its chance is its own, so effects never change what else happens in a run.
class ParticleSystem : public DisplayObject {
public:
    ParticleSystem(const ParticleConfig& config, Texture texture);

    /// Changes hold for the particles thrown from then on.
    [[nodiscard]] ParticleConfig& config() {
        changed(); // Some of it is how the particles in flight are drawn.
        return _config;
    }
    /// Where particles start, in the system's own coordinates. Those in flight do not follow it.
    void setEmitter(Point at) { _emitter = at; }
    [[nodiscard]] Point emitter() const { return _emitter; }
    /// For the whole of a particle's life.
    void setColour(Colour colour) { _config.colour = _config.endColour = colour; }

    /// Until it is stopped.
    void start();
    /// A running system stops that much later.
    void start(Seconds duration);
    /// Lets the particles in flight live out their time.
    void stop() { _ticksLeft = 0; }
    /// Takes them away as well.
    void clear();

    [[nodiscard]] bool emitting() const { return _ticksLeft > 0; }
    [[nodiscard]] std::size_t particleCount() const { return _particles.size(); }

    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override { return transform.apply(Rect{}); }

protected:
    void draw(Painter& painter, const DrawState& state) const override;

private:
    struct Particle {
        Point at;
        Point velocity;
        float age = 0;
        float lifespan = 0;
        float size = 0;
        float endSize = 0;
        float turn = 0;
        float spin = 0;
        Colour colour;
        Colour endColour;
    };

    enum class Coat { Rim, Body, Glow, Gloss };

    void drawCoat(Painter& painter, const DrawState& state, Coat coat) const;
    void run(int ticks);
    void advance();
    void emit(float earlier);
    void move(Particle& particle, float seconds) const;
    float vary(ParticleConfig::Varied varied);

    ParticleConfig _config;
    Texture _texture;
    Point _emitter;
    std::vector<Particle> _particles;
    Random _random;
    int _ticksLeft = 0;
    float _owed = 0; ///< Particles that are due but not yet thrown.
    Scope _clock;
};

} // namespace engine
